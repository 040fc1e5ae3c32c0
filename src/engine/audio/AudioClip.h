#pragma once

#include <memory>
#include <string>

namespace Tarvok {

// A sound as it lies on disk. It is decoded only when a device plays it.
class AudioClip {
public:
    // Throws when the asset is missing or is not a sound.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    explicit AudioClip(std::string file);

    const std::string& File() const { return m_file; }
    int Channels() const { return m_channels; }
    double Seconds() const { return m_seconds; }

private:
    std::string m_file;
    int m_channels;
    double m_seconds;
};

}  // namespace Tarvok
