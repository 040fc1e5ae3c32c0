/*
 * Owns an OpenAL device, its one context, the buffers of decoded clips and the sources waiting to
 * be deleted. Both ways of opening end in Adopt, which either hands device and context to an
 * AudioDevice or closes the device and gives null.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSource.h"

namespace Tarvok {
namespace {

constexpr float kRetireSeconds = 0.1f;

// Every sound system that is tried and found missing complains on the terminal, at length.
class QuietTerminal {
public:
    // Keeps a copy of the error stream and points the stream at /dev/null until the destructor
    // puts it back. If no copy could be made, the stream is left alone, as it could not be
    // restored.
    QuietTerminal() : m_terminal(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        if (m_terminal >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~QuietTerminal() {
        if (m_terminal < 0) return;
        dup2(m_terminal, STDERR_FILENO);
        close(m_terminal);
    }

private:
    int m_terminal;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSoundCard() {
    const QuietTerminal quiet;
    return Adopt(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                      ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

// The attributes are pairs of name and value, and the last 0 added here ends the list, so callers
// pass theirs without an end mark.
std::unique_ptr<AudioDevice> AudioDevice::Adopt(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // A model of the head would colour flat sounds; the limiter keeps a heap of them from clipping. With no effects,
    // no source needs room to send to one.
    attributes.insert(attributes.end(),
                      {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (context) return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
    alcCloseDevice(device);
    return nullptr;
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context) {
    alcMakeContextCurrent(context);
}

// Sources go first, because OpenAL refuses to delete a buffer that a source still uses. Deleting
// either needs the context to be current, so it is released only afterwards, then destroyed, and
// the device is closed last.
AudioDevice::~AudioDevice() {
    m_retired.clear();
    for (const auto& [clip, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

ALuint AudioDevice::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    // A new entry is 0, which OpenAL never gives to a buffer, so it means not decoded yet. If
    // decoding throws, it stays 0 and the next call tries again. The key shares ownership, so the
    // clip lives as long as its buffer.
    ALuint& buffer = m_buffers[clip];
    if (buffer == 0) {
        AudioDecoder decoder(clip->File());
        buffer = MakeAudioBuffer(decoder, decoder.Read(decoder.Frames()));
    }
    return buffer;
}

void AudioDevice::Retire(std::unique_ptr<AudioSource> source) {
    source->SetGain(0);
    m_retired.push_back({std::move(source), kRetireSeconds});
}

void AudioDevice::Update(float seconds) {
    // Erasing comes before counting down, so a source outlasts at least one call even when a frame
    // is longer than its wait: after a frame of 0.5 seconds it stands at -0.4 and goes on the next
    // call.
    std::erase_if(m_retired, [](const RetiredSource& retired) { return retired.secondsLeft <= 0; });
    for (RetiredSource& retired : m_retired) retired.secondsLeft -= seconds;
}

std::vector<float> AudioDevice::Render(int frames) {
    // Two floats a frame, to match the stereo float format that OpenLoopback asks for.
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(m_device, samples.data(), frames);
    return samples;
}

}  // namespace Tarvok
