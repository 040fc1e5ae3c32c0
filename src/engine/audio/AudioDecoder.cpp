/*
 * Lets libsndfile read a sound from memory by giving it callbacks that act on a view of the bytes
 * and a position. The constructor opens the sound and checks it, and each Read carries on where
 * the last one stopped.
 */
#include "engine/audio/AudioDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace Tarvok {

// libsndfile keeps this object's address for its callbacks, so it stays in one place on the heap.
// The handle is declared last and so is closed first, while the rest still exists.
struct AudioDecoder::Reader {
    std::string_view file;
    sf_count_t position = 0;
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle{nullptr, sf_close};

    static Reader& From(void* self) { return *static_cast<Reader*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(From(self).file); }
    static sf_count_t Tell(void* self) { return From(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        // In a file of 100 bytes, -20 from the end gives 80, and 50 further gives 100. Staying
        // within the file also keeps copy in Read from throwing; at the end it copies nothing.
        return From(self).position = std::clamp<sf_count_t>(origin + offset, 0, Length(self));
    }

    static sf_count_t Read(void* to, sf_count_t count, void* self) {
        const auto copied = static_cast<sf_count_t>(
            From(self).file.copy(static_cast<char*>(to), static_cast<size_t>(count), static_cast<size_t>(Tell(self))));
        From(self).position += copied;
        return copied;
    }
};

AudioDecoder::AudioDecoder(std::string_view file) : m_reader(std::make_unique<Reader>()) {
    m_reader->file = file;
    SF_VIRTUAL_IO access{Reader::Length, Reader::Seek, Reader::Read, nullptr, Reader::Tell};
    // Opening fills in info, which the checks below read.
    m_reader->handle.reset(sf_open_virtual(&access, SFM_READ, &m_reader->info, m_reader.get()));
    if (!m_reader->handle) throw std::runtime_error(sf_strerror(nullptr));
    if (Channels() > 2) throw std::runtime_error("The sound has more than two channels.");
    if (Frames() <= 0) throw std::runtime_error("The sound is empty.");
}

AudioDecoder::~AudioDecoder() = default;

int AudioDecoder::Channels() const {
    return m_reader->info.channels;
}
int AudioDecoder::SampleRate() const {
    return m_reader->info.samplerate;
}
int64_t AudioDecoder::Frames() const {
    return m_reader->info.frames;
}

std::vector<float> AudioDecoder::Read(int64_t frames) {
    std::vector<float> samples(static_cast<size_t>(frames * Channels()));
    const sf_count_t read = sf_readf_float(m_reader->handle.get(), samples.data(), frames);
    // The count is in frames: if 100 remain of a stereo sound, 200 samples are kept. An error
    // gives an empty result.
    samples.resize(static_cast<size_t>(std::max<sf_count_t>(read, 0) * Channels()));
    return samples;
}

}  // namespace Tarvok
