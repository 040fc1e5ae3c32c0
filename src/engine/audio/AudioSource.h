#pragma once

#include <AL/al.h>

#include <memory>
#include <span>

#include "engine/core/Math.h"

namespace Tarvok {

class AudioClip;
class AudioDecoder;
class AudioDevice;

ALuint MakeAudioBuffer(const AudioDecoder& format, std::span<const float> samples);

// One clip sounding on a device. A long clip is streamed: decoded a little every frame, just ahead of the ear.
// It is made paused. Only this folder includes it.
class AudioSource {
public:
    AudioSource(AudioDevice& device, std::shared_ptr<const AudioClip> clip, float pitch, bool loop);
    ~AudioSource();

    void SetGain(float gain);
    void SetPosition(Vec3 position);
    void SetPaused(bool paused);
    // Keeps a stream supplied; call it every frame while not paused.
    void Feed();
    bool HasEnded() const;

private:
    ALint Get(ALenum property) const;
    void QueueChunk();
    void DeletePlayedChunks();

    std::shared_ptr<const AudioClip> m_clip;
    std::unique_ptr<AudioDecoder> m_stream;  // null for a short clip, and once a long one is read to its end
    ALuint m_source = 0;
    float m_centreGain = 1;
    bool m_loop;
    bool m_streamed;
};

}  // namespace Tarvok
