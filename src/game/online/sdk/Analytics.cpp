/*
 * Forwards analytics events and player figures to the native service, which receives them through
 * JniService::TryCall, so a failed report does not interrupt the game. Events are named either by
 * an AnalyticsEvent number or by a string; both forms reach the same native method, onEvent, with
 * different argument lists. Only OnEventOnce keeps state, as a flag in the settings.
 */
#include "engine/core/Strings.h"
#include "framework/SettingComponent.h"
#include "game/online/SDKComponent.h"
#include "game/online/sdk/JniService.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

void SDKComponent::OnEvent(AnalyticsEvent id) {
    JniService::TryCall("onEvent", {static_cast<int32_t>(id)});
}

void SDKComponent::OnEvent(AnalyticsEvent id, const std::string& valueString) {
    JniService::TryCall("onEvent", {static_cast<int32_t>(id), valueString});
}

void SDKComponent::OnEvent(AnalyticsEvent id, const std::string& valueKey, const std::string& valueString) {
    // The native side gets one value here, not two: the key ShowAD with the value 7 travels as
    // ShowAD|7.
    OnEvent(id, valueKey + "|" + valueString);
}

void SDKComponent::OnEventOnce(AnalyticsEvent id) {
    // The settings key is the bare event number, so renumbering an AnalyticsEvent detaches it from
    // the flag that players have already saved.
    const std::string sentKey = std::to_string(static_cast<int>(id));
    if (GameEntry::Setting().GetBool(sentKey)) return;
    OnEvent(id);
    // TryCall reports no failure, so the flag records that the event was attempted, not that it
    // was delivered.
    GameEntry::Setting().SetBool(sentKey, true);
}

void SDKComponent::OnEvent(const std::string& id) {
    JniService::TryCall("onEvent", {id});
}

void SDKComponent::OnEvent(const std::string& id, const std::string& valueString) {
    JniService::TryCall("onEvent", {id, valueString});
}

void SDKComponent::OnEvent(const std::string& id, const std::string& key1, const std::string& value1,
                           const std::string& key2, const std::string& value2) {
    JniService::TryCall("onEvent", {id, key1, value1, key2, value2});
}

void SDKComponent::AppLogEvent(const std::string& eventName, const KeyValues& keyValues) {
    std::vector<std::string> pieces;
    for (const auto& [key, value] : keyValues) {
        pieces.push_back(key);
        // Each pair must fill two places in the joined text, so an empty value gets a marker: a=1
        // and an empty b become a|1|b|be_null.
        pieces.push_back(value.empty() ? "be_null" : value);
    }
    JniService::TryCall("sentTeaEventUtilsAndroid", {eventName, Join(pieces, "|")});
}

void SDKComponent::SetPlayerLevel(int level) {
    JniService::TryCall("setPlayerLevel", {level});
}

void SDKComponent::SetUserLevel(int level) {
    JniService::TryCall("setUserLevelAndroid", {level});
}

void SDKComponent::Bonus(int num, int type) {
    JniService::TryCall("bonus", {num, type});
}

void SDKComponent::Buy(const std::string& id, float num) {
    JniService::TryCall("buy", {id, num});
}

void SDKComponent::CrossEvent(int crossId, int type) {
    JniService::TryCall("crossEvent", {crossId, type});
}

}  // namespace Tarvok
