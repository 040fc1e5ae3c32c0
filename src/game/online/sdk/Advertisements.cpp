/*
 * Requests advertisements from the native layer and settles how they ended. ShowAD registers the
 * caller's callbacks under keys built from the place number, then asks for the advertisement. The
 * answer arrives as text in onVideoAdReward, which passes it to OnAdWatched or OnAdMissed. The
 * place number, written as text, is what links an answer to its callbacks, so both directions must
 * spell it the same way.
 */
#include "engine/core/Strings.h"
#include "framework/EventComponent.h"
#include "game/common/GMDebug.h"
#include "game/common/UiManager.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/online/sdk/JniService.h"
#include "game/player/TaskManager.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

std::string SuccessKey(const std::string& place) {
    return "AD_success_" + place;
}

std::string FailKey(const std::string& place) {
    return "AD_fail_" + place;
}

}  // namespace

void SDKComponent::ShowAD(Owner owner, AdPlace place, Action successAction, Action failAction, int type) {
    const std::string cpPlaceId = std::to_string(static_cast<int>(place));
    // Registration comes before the native call because OnAdWatched ignores a place whose success
    // key is not registered. Place 7 gets the key AD_success_7.
    if (successAction) Register(SuccessKey(cpPlaceId), owner, std::move(successAction));
    if (failAction) Register(FailKey(cpPlaceId), owner, std::move(failAction));
    try {
        StatisticsManager::TeaAdEvent(StatisticsManager::kAdButtonClick, place);
        OnEvent(AnalyticsEvent::AdProgress, "ShowAD", cpPlaceId);
        if (type == kRewardedVideo) OnEventOnce(AnalyticsEvent::FirstRewardedAd);
        GMDebug::LogWarning("ShowAD Android");
        OnEvent(AnalyticsEvent::AdRequested, cpPlaceId);
        // Call is used here and not TryCall, since the handler below depends on the exception: a
        // request that throws is settled as watched.
        JniService::Call("showAD", {type, cpPlaceId});
    } catch (const std::exception&) {
        OnAdWatched(cpPlaceId);
    }
}

void SDKComponent::HideAdBanner() {
    JniService::TryCall("hideAdBanner");
}

void SDKComponent::SetAdState(const std::string& text) {
    adReady = text == "1";
}

// The text is "status#kind#place".
void SDKComponent::onVideoAdReward(const std::string& text) {
    // For example, 1#2#7 reports status 1, Watched, for place 7. The middle part is not used.
    const std::vector<std::string> parts = Split(text, '#');
    if (parts.size() != 3) return;
    const std::string& place = parts[2];
    // A status that does not parse becomes 0, which matches no case, so the answer is dropped
    // without a callback or a toast.
    switch (static_cast<AdStatus>(ParseNumber<int>(parts[0]).value_or(0))) {
        case AdStatus::Watched: return OnAdWatched(place);
        case AdStatus::Failed: return OnAdMissed(place, "播放失败", "AD_fail");
        case AdStatus::Cancelled: return OnAdMissed(place, "取消播放", "AD_cancel");
    }
}

void SDKComponent::OnAdWatched(const std::string& place) {
    // With no success callback registered for the place, the answer adds nothing to the statistics
    // or to the watch task.
    if (!IsRegistered(SuccessKey(place))) return;
    StatisticsManager::TeaAdEvent(StatisticsManager::kAdShow, static_cast<AdPlace>(RequireNumber<int>(place)));
    Invoke(SuccessKey(place));
    TaskManager::Count(this, TaskEventArgs{1, TaskType::WatchAd});
    OnEvent(AnalyticsEvent::AdProgress, "AD_success", place);
    GMDebug::LogWarning("AD_success: the advertisement of place {} was watched", place);
}

void SDKComponent::OnAdMissed(const std::string& place, const std::string& toast, const std::string& eventKey) {
    UiManager::Instance().ShowMsgForm(toast);
    OnEvent(AnalyticsEvent::AdProgress, eventKey, place);
    Invoke(FailKey(place));
    GMDebug::LogWarning("{}: the advertisement of place {} was not watched", eventKey, place);
}

}  // namespace Tarvok
