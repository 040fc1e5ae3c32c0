#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace Tarvok {

class Node;

struct SoundGroupSettings {
    std::string Name;
    int VoiceCount = 1;
    bool AvoidBeingReplacedBySamePriority = false;
    bool Mute = false;
    float Volume = 1;
};

struct PlaySoundParams {
    int Priority = 0;  // the higher keeps its voice
    bool Loop = false;
    float VolumeInSoundGroup = 1;
    float FadeInSeconds = 0;
    float Pitch = 1;
    float SpatialBlend = 0;  // from flat (0) to coming from the binding node (1)
    Ref<Node> BindingNode;   // the sound ends when this is switched off
};

// Sounds that share a volume, a mute switch and a fixed number of voices. A muted sound plays on unheard.
class SoundGroup {
public:
    explicit SoundGroup(SoundGroupSettings settings) : m_settings(std::move(settings)) {}

    const std::string& Name() const { return m_settings.Name; }
    bool Mute() const { return m_settings.Mute; }
    void SetMute(bool mute);
    float Volume() const { return m_settings.Volume; }
    void SetVolume(float volume);

    // With every voice taken it replaces the least important sound; false when that would be the new one.
    bool Play(int serialId, std::shared_ptr<const AudioClip> clip, const PlaySoundParams& params, const Node* listener);
    bool Stop(int serialId, float fadeOutSeconds);
    bool IsPlaying(int serialId) const;
    void FollowBindings(const Node* listener);

private:
    struct Sound {
        int serialId;
        VoiceId voice;
        PlaySoundParams params;
        bool bound;
    };

    bool MakeRoom(int priority);
    float VolumeOf(const PlaySoundParams& params) const;
    void ApplyVolume();

    SoundGroupSettings m_settings;
    std::vector<Sound> m_sounds;  // oldest first
};

}  // namespace Tarvok
