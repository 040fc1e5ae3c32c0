/*
 * Plays one clip through one OpenAL source. A short clip uses a whole buffer shared through the
 * device, while a longer one queues small buffers of its own, which Feed tops up and clears away.
 * The stream becomes null once its last chunk is queued, but m_streamed stays set so that the
 * destructor knows whose buffers they are.
 */
#include "engine/audio/AudioSource.h"

#include <AL/alext.h>

#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioDevice.h"

namespace Tarvok {
namespace {

constexpr double kLongestUnstreamedSeconds = 3;
constexpr int64_t kChunkFrames = 8192;
constexpr int kChunksAhead = 10;  // nearly two seconds, so that a stalled frame is not heard
// Limits the decoding done in one frame. The constructor queues 2 chunks, so if none has finished,
// four calls of Feed bring the queue to 10.
constexpr int kChunksPerFeed = 2;
// One channel is shared out between the two speakers. This brings it back to the level of a clip with two.
constexpr float kMonoGain = std::numbers::sqrt2_v<float>;

}  // namespace

// The caller owns the buffer. The decoder refuses more than two channels, so whatever is not mono
// here is stereo.
ALuint MakeAudioBuffer(const AudioDecoder& format, std::span<const float> samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.SampleRate());
    return buffer;
}

AudioSource::AudioSource(AudioDevice& device, std::shared_ptr<const AudioClip> clip, float pitch, bool loop)
    : m_clip(std::move(clip)), m_loop(loop), m_streamed(m_clip->Seconds() > kLongestUnstreamedSeconds) {
    alGenSources(1, &m_source);
    alSourcef(m_source, AL_PITCH, pitch);
    // The limit is 1 by default, which would cut off the extra gain of a mono clip.
    alSourcef(m_source, AL_MAX_GAIN, kMonoGain);
    if (m_clip->Channels() == 1) {
        m_centreGain = kMonoGain;
    } else {
        alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    if (m_streamed) {
        m_stream = std::make_unique<AudioDecoder>(m_clip->File());
        for (int chunk = 0; chunk < kChunksPerFeed && m_stream; ++chunk) QueueChunk();
    } else {
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(device.BufferOf(m_clip)));
        // Only the whole buffer loops this way. On a stream it would repeat the queued chunks, so
        // QueueChunk starts the file again instead.
        alSourcei(m_source, AL_LOOPING, loop);
    }
}

AudioSource::~AudioSource() {
    if (m_streamed) {
        // Silenced first, so that the short play below is not heard.
        alSourcef(m_source, AL_GAIN, 0);
        alSourcePlay(m_source);  // only a source that has played gives its chunks back
        alSourceStop(m_source);
        DeletePlayedChunks();
    }
    alDeleteSources(1, &m_source);
}

void AudioSource::SetGain(float gain) {
    alSourcef(m_source, AL_GAIN, gain * m_centreGain);
}

void AudioSource::SetPosition(Vec3 position) {
    alSource3f(m_source, AL_POSITION, position.x, position.y, -position.z);  // OpenAL's space is right-handed
}

void AudioSource::SetPaused(bool paused) {
    const ALint state = Get(AL_SOURCE_STATE);
    if (paused) {
        alSourcePause(m_source);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(m_source);
    }
}

void AudioSource::Feed() {
    if (!m_stream) return;
    // A stopped source with a stream left has run out of chunks, not ended. The played ones must
    // be removed before it is started again, or it would repeat them.
    const bool ranDry = Get(AL_SOURCE_STATE) == AL_STOPPED;
    DeletePlayedChunks();
    for (int chunk = 0; chunk < kChunksPerFeed && m_stream && Get(AL_BUFFERS_QUEUED) < kChunksAhead; ++chunk)
        QueueChunk();
    if (ranDry) alSourcePlay(m_source);
}

bool AudioSource::HasEnded() const {
    // The stream must be gone too, since a late Feed also leaves the source stopped. A looping
    // stream is reopened and so never ends.
    return !m_stream && Get(AL_SOURCE_STATE) == AL_STOPPED;
}

ALint AudioSource::Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(m_source, property, &value);
    return value;
}

void AudioSource::QueueChunk() {
    const std::vector<float> samples = m_stream->Read(kChunkFrames);
    if (!samples.empty()) {
        const ALuint buffer = MakeAudioBuffer(*m_stream, samples);
        alSourceQueueBuffers(m_source, 1, &buffer);
    }
    // A short read marks the end of the file: 140000 frames make 17 full chunks and one of 736. If
    // the length is an exact multiple, the last read is empty and queues nothing. For a loop, a
    // new decoder makes the next chunk start at the beginning.
    if (std::ssize(samples) < kChunkFrames * m_stream->Channels())
        m_stream = m_loop ? std::make_unique<AudioDecoder>(m_clip->File()) : nullptr;
}

void AudioSource::DeletePlayedChunks() {
    for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

}  // namespace Tarvok
