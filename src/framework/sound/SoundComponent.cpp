/*
 * Loads clips asynchronously and hands each one to the group that the request named. A serial id
 * stays in m_loading while its load is wanted; StopSound takes it out, and OnLoaded then drops the
 * clip. Once a sound plays, only its group knows the id, so stopping and asking go through the
 * groups.
 */
#include "framework/sound/SoundComponent.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/Framework.h"
#include "framework/ResourceComponent.h"

namespace Tarvok {

SoundComponent::SoundComponent() {
    Frame::On(Phase::EndOfFrame, this, [this] {
        for (SoundGroup& group : m_groups) group.FollowBindings(Listener);
    });
}

bool SoundComponent::AddSoundGroup(const SoundGroupSettings& settings) {
    if (GetSoundGroup(settings.Name)) return false;
    // A deque leaves its elements in place when it grows at the end, so pointers from
    // GetSoundGroup stay valid.
    m_groups.emplace_back(settings);
    return true;
}

SoundGroup* SoundComponent::GetSoundGroup(std::string_view name) {
    const auto found = std::ranges::find(m_groups, name, &SoundGroup::Name);
    return found == m_groups.end() ? nullptr : &*found;
}

int SoundComponent::PlaySound(const std::string& assetName, const std::string& soundGroupName, int loadPriority,
                              const PlaySoundParams& params, std::any userData) {
    const Request request{++m_lastSerialId, assetName, soundGroupName, params, std::move(userData)};
    // The id must be in before the load can end, or OnLoaded would take the sound for a stopped
    // one.
    m_loading.insert(request.SerialId);
    Framework::Resource().LoadAsset<AudioClip>(
        this, assetName, [this, request](const auto& clip) { OnLoaded(request, clip); },
        [this, request](const std::string& reason) { OnLoadFailed(request, reason); }, loadPriority);
    return request.SerialId;
}

bool SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
    // Erasing the id does not cancel the load. The groups are asked only when the id was not
    // loading.
    return m_loading.erase(serialId) > 0 ||
           std::ranges::any_of(m_groups, [&](SoundGroup& group) { return group.Stop(serialId, fadeOutSeconds); });
}

bool SoundComponent::IsPlaying(int serialId) const {
    return std::ranges::any_of(m_groups, [&](const SoundGroup& group) { return group.IsPlaying(serialId); });
}

void SoundComponent::OnLoaded(const Request& request, std::shared_ptr<const AudioClip> clip) {
    // Looked up only now, so a group added during the load still counts.
    SoundGroup* group = GetSoundGroup(request.SoundGroupName);
    if (!group) return OnLoadFailed(request, fmt::format("There is no sound group '{}'.", request.SoundGroupName));
    if (m_loading.erase(request.SerialId) == 0) return;
    if (group->Play(request.SerialId, std::move(clip), request.Params, Listener)) {
        PlaySoundSuccess.Emit(request);
    } else {
        PlaySoundFailure.Emit(request, "Every voice of the group plays something more important.");
    }
}

void SoundComponent::OnLoadFailed(const Request& request, const std::string& reason) {
    m_loading.erase(request.SerialId);
    Log::Warning("Can not play sound '{}': {}", request.AssetName, reason);
    PlaySoundFailure.Emit(request, reason);
}

}  // namespace Tarvok
