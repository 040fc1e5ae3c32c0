/*
 * Keeps the whole encoded file in memory and opens a decoder on it just long enough to learn its
 * channels and length.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Assets.h"

namespace Tarvok {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::string file = Assets::ReadBytes(path);
    try {
        return std::make_shared<AudioClip>(std::move(file));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Asset '{}' is not a sound: {}", path, error.what()));
    }
}

AudioClip::AudioClip(std::string file) : m_file(std::move(file)) {
    // The decoder looks at the member, since the parameter has been moved from.
    const AudioDecoder decoder(m_file);
    m_channels = decoder.Channels();
    m_seconds = static_cast<double>(decoder.Frames()) / decoder.SampleRate();
}

}  // namespace Tarvok
