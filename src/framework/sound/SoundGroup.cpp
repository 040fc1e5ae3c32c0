/*
 * Keeps a list of started sounds, each tied to a voice of the audio engine, and never lets it
 * outgrow the group's voice count. Play first makes room, then starts the voice and records it.
 * Sounds that end by themselves stay listed until the next MakeRoom, so a listed sound is not
 * always a playing one.
 */
#include "framework/sound/SoundGroup.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace Tarvok {
namespace {

// The place relative to the listener, or in the world without one, drawn towards the origin by the
// blend. At (4, 0, 0) from the listener, a blend of 0.5 gives (2, 0, 0) and 0 gives the origin.
Vec3 PositionOf(const PlaySoundParams& params, const Node* listener) {
    if (!params.BindingNode) return Vec3{0};
    const Vec3 position = params.BindingNode->Position();
    return Clamp01(params.SpatialBlend) * (listener ? listener->InverseTransformPoint(position) : position);
}

}  // namespace

void SoundGroup::SetMute(bool mute) {
    m_settings.Mute = mute;
    ApplyVolume();
}

void SoundGroup::SetVolume(float volume) {
    m_settings.Volume = volume;
    ApplyVolume();
}

bool SoundGroup::Play(int serialId, std::shared_ptr<const AudioClip> clip, const PlaySoundParams& params,
                      const Node* listener) {
    if (!MakeRoom(params.Priority)) return false;
    const VoiceId voice = Audio::Instance().Play(std::move(clip), {.volume = VolumeOf(params),
                                                                   .pitch = params.Pitch,
                                                                   .loop = params.Loop,
                                                                   .fadeInSeconds = params.FadeInSeconds,
                                                                   .position = PositionOf(params, listener)});
    // The flag remembers that there was a node. If the Ref is empty later, FollowBindings can tell
    // a lost node from a sound that never had one.
    m_sounds.push_back({serialId, voice, params, params.BindingNode != nullptr});
    return true;
}

bool SoundGroup::Stop(int serialId, float fadeOutSeconds) {
    if (!IsPlaying(serialId)) return false;
    // IsPlaying has found the entry, so the search can not reach the end.
    Audio::Instance().Stop(std::ranges::find(m_sounds, serialId, &Sound::serialId)->voice, fadeOutSeconds);
    return true;
}

bool SoundGroup::IsPlaying(int serialId) const {
    const auto sound = std::ranges::find(m_sounds, serialId, &Sound::serialId);
    return sound != m_sounds.end() && Audio::Instance().IsPlaying(sound->voice);
}

void SoundGroup::FollowBindings(const Node* listener) {
    for (const Sound& sound : m_sounds) {
        if (!sound.bound) continue;
        if (sound.params.BindingNode && sound.params.BindingNode->IsActive()) {
            Audio::Instance().SetPosition(sound.voice, PositionOf(sound.params, listener));
        } else {
            Audio::Instance().Stop(sound.voice);
        }
    }
}

bool SoundGroup::MakeRoom(int priority) {
    // Ended sounds must go before the count, or they would hold voices that are free.
    std::erase_if(m_sounds, [](const Sound& sound) { return !Audio::Instance().IsPlaying(sound.voice); });
    if (std::ssize(m_sounds) < m_settings.VoiceCount) return true;

    // Among equals the oldest goes, but loops go last: they are always old, and nobody would start them again.
    const auto weakest = std::ranges::min_element(
        m_sounds, {}, [](const Sound& sound) { return std::pair(sound.params.Priority, sound.params.Loop); });
    // The list can be empty here only with a voice count of 0 or less. If the weakest has priority
    // 2, a new sound of 1 is refused and one of 3 replaces it.
    if (weakest == m_sounds.end() || weakest->params.Priority > priority) return false;
    if (weakest->params.Priority == priority && m_settings.AvoidBeingReplacedBySamePriority) return false;
    Audio::Instance().Stop(weakest->voice);
    m_sounds.erase(weakest);
    return true;
}

float SoundGroup::VolumeOf(const PlaySoundParams& params) const {
    return Mute() ? 0 : Volume() * params.VolumeInSoundGroup;
}

void SoundGroup::ApplyVolume() {
    for (const Sound& sound : m_sounds) Audio::Instance().SetVolume(sound.voice, VolumeOf(sound.params));
}

}  // namespace Tarvok
