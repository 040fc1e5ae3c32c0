/*
 * Links the scene to the native layer. Calls go out through JniService, mostly with a fallback for
 * when no result comes back, and the native answers arrive at the handlers named in Bind. Actions
 * that wait for an answer are kept in `callBacks`, one for each key, and Invoke runs them while
 * their owner lives. A/B values live in the ConfigComponent, where CheckABTest overwrites them and
 * GetABValue reads them.
 */
#include "game/online/SDKComponent.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Binder.h"
#include "game/common/GMDebug.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/online/Backoff.h"
#include "game/online/sdk/JniService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/SceneComponent.h"

namespace Tarvok {
namespace {

constexpr int kVibrationFactor = 3;

}  // namespace

SDKComponent& GameEntry::SDK() {
    return SceneComponent<SDKComponent>();
}

TARVOK_COMPONENT(SDKComponent)

void SDKComponent::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_HANDLER(binder, onVideoAdReward);
    TARVOK_HANDLER(binder, SetAdState);
    TARVOK_HANDLER(binder, UserLoginData);
    TARVOK_HANDLER(binder, ShareSuccess);
    TARVOK_HANDLER(binder, OCPushNotification);
    TARVOK_HANDLER(binder, SendFacebookUserIcon);
    // The message is accepted and ignored.
    binder.Handle("SendFacebookUserName", [] {});
}

void SDKComponent::Start() {
    JniService::StartCrashReporter(GameEntry::Config().CrashReporterId);
}

void SDKComponent::OnApplicationPause(bool paused) {
    if (!paused) Backoff::AskAllNow();
}

// A second registration under the same key replaces the first, whose action then no longer runs.
void SDKComponent::Register(const std::string& key, Owner owner, Action action) {
    callBacks[key] = {owner, std::move(action)};
}

// An entry outlives its owner in the map, so finding the key is not enough. An empty action, such
// as an omitted `failAction`, counts as not registered.
bool SDKComponent::IsRegistered(const std::string& key) const {
    const auto found = callBacks.find(key);
    return found != callBacks.end() && found->second.owner && found->second.action;
}

// The entry stays after the call, so a later Invoke with the same key runs the action again.
void SDKComponent::Invoke(const std::string& key) {
    // A copy, since the action may register another in its place.
    if (IsRegistered(key)) Guarded(Action(callBacks[key].action));
}

// Writes into the configuration's own map through the reference. The present value is passed as
// the default, so a failed native call leaves it unchanged.
void SDKComponent::CheckABTest() {
    for (auto& [key, value] : GameEntry::Config().AbTestDic()) {
        value = GetABTestKeyValue(key, value);
        GMDebug::LogWarning("{} value is : {}", key, value);
    }
}

// A value that is present but empty is treated like a missing key: both log an error and give the
// empty text.
std::string SDKComponent::GetABValue(const std::string& key) const {
    const auto& values = GameEntry::Config().AbTestDic();
    const auto found = values.find(key);
    if (found != values.end() && !found->second.empty()) return found->second;
    GMDebug::LogError("{} in ab test is not found!", key);
    return {};
}

std::string SDKComponent::GetABTestKeyValue(const std::string& key, const std::string& defaultValue) {
    return JniService::ResultOr(JniService::TryCall("getABTestKeyValueAndroid", {key, defaultValue}), defaultValue);
}

std::string SDKComponent::GetNetConfig(const std::string& name) const {
    const auto& configs = GameEntry::Config().NetConfigs;
    const auto found = configs.find(name);
    if (found == configs.end()) throw std::out_of_range(fmt::format("NetConfigs has no '{}'.", name));
    return found->second;
}

void SDKComponent::HideLogo() {
    JniService::TryCall("hideLogo");
}

// An unset preference counts as on. The time is scaled before it is sent: 20 goes out as 60. The
// battle flag has no effect.
void SDKComponent::Vibrate(int time, bool /*isBattle*/) {
    if (DataNodeHelper::Instance().GetValue(Constant::Setting::Vibrate, true))
        JniService::TryCall("vibrate", {time * kVibrationFactor});
}

void SDKComponent::CopyToClipboard(const std::string& text) {
    JniService::Call("copyTextToClipboard", {text});
}

// Without an answer from the native layer the device counts as online.
bool SDKComponent::GetNetState() {
    return JniService::ResultOr(JniService::TryCall("getNetState"), true);
}

// Uses Call, not TryCall, so a failing native call reaches the caller; the empty text only stands
// in for a missing result.
std::string SDKComponent::GetDeviceId() {
    return JniService::ResultOr(JniService::Call("GetDeviceIdAS"), std::string());
}

std::string SDKComponent::GetChannel() {
    return JniService::ResultOr(JniService::Call("getChannel"), std::string());
}

void SDKComponent::IsIphoneX() {
    DataNodeHelper::Instance().SetValue(Constant::Setting::IsIphoneX, false);
}

bool SDKComponent::IsIpad() const {
    std::string model(Trim(Device::Model()));
    // Taking the letter as unsigned char matters, since std::tolower is undefined for negative
    // values. " iPad13,4" becomes "ipad13,4" and matches, while "iPhone14,2" does not.
    std::ranges::transform(model, model.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return model.starts_with("ipa");
}

}  // namespace Tarvok
