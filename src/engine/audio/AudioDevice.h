#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

namespace Tarvok {

class AudioClip;
class AudioSource;

// An open OpenAL device with the clips it has decoded. Only this folder includes it.
class AudioDevice {
public:
    // Both give null when there is no such device.
    static std::unique_ptr<AudioDevice> OpenSoundCard();
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);
    ~AudioDevice();

    // The whole clip, decoded when first asked for.
    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip);
    // A source cut off in mid-wave clicks, so it is silenced, which the mixer does smoothly, and deleted a little
    // later.
    void Retire(std::unique_ptr<AudioSource> source);
    void Update(float seconds);
    std::vector<float> Render(int frames);

private:
    struct RetiredSource {
        std::unique_ptr<AudioSource> source;
        float secondsLeft;
    };

    AudioDevice(ALCdevice* device, ALCcontext* context);
    static std::unique_ptr<AudioDevice> Adopt(ALCdevice* device, std::vector<ALCint> attributes);

    ALCdevice* m_device;
    ALCcontext* m_context;
    std::map<std::shared_ptr<const AudioClip>, ALuint> m_buffers;
    std::vector<RetiredSource> m_retired;
};

}  // namespace Tarvok
