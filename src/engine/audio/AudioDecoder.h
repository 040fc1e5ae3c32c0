#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Tarvok {

// Reads a sound file held in memory, which must outlive it, from start to end.
class AudioDecoder {
public:
    // Throws when the bytes are not a sound of one or two channels.
    explicit AudioDecoder(std::string_view file);
    ~AudioDecoder();

    int Channels() const;
    int SampleRate() const;
    int64_t Frames() const;

    // The next `frames` frames, channels interleaved; fewer at the end of the sound.
    std::vector<float> Read(int64_t frames);

private:
    struct Reader;

    std::unique_ptr<Reader> m_reader;
};

}  // namespace Tarvok
