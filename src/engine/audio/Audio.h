#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Tarvok {

class AudioClip;
class AudioDevice;

// Names one playing of a clip. An id is never used twice, and one that has ended is ignored.
enum class VoiceId : int64_t { None };

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float fadeInSeconds = 0;
    Vec3 position{0};  // as seen by the listener; at the origin the sound is flat
};

// Plays clips. Until a device is opened it is silent, decodes nothing, and voices end by the clock alone.
class Audio : public Object {
public:
    static constexpr int kLoopbackRate = 44100;

    static Audio& Instance();
    Audio();
    ~Audio() override;

    // Plays through the sound card from now on. Without one it logs a line and stays silent.
    void OpenDevice();
    // Plays into memory instead. RenderLoopback gives the next frames, left and right interleaved.
    void OpenLoopback();
    std::vector<float> RenderLoopback(int frames);

    // In the background every voice holds its place.
    void SetPaused(bool paused);

    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings = {});
    void Stop(VoiceId id, float fadeOutSeconds = 0);
    bool IsPlaying(VoiceId id) const { return m_voices.contains(id); }
    void SetVolume(VoiceId id, float volume);
    void SetPosition(VoiceId id, Vec3 position);

private:
    struct Voice;

    Voice* Find(VoiceId id);
    void Update();

    std::unique_ptr<AudioDevice> m_device;
    std::map<VoiceId, std::unique_ptr<Voice>> m_voices;
    int64_t m_lastId = 0;
    bool m_paused = false;
};

}  // namespace Tarvok
