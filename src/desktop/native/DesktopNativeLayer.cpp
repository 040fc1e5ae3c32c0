/*
 * Answers native calls by the name of their method. Some get their value straight back from Call;
 * logins, shares and advertisements are answered by a message to the SDK's node instead, and the
 * rest are logged, carried out or ignored. An advertisement is the one call that stays open, held
 * in m_ad until it ends and its result is sent.
 */
#include "desktop/native/DesktopNativeLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "desktop/native/CrashReport.h"
#include "desktop/native/PlaceholderAd.h"
#include "engine/core/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "game/online/SDKComponent.h"
#include "game/online/UserInfoData.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

// Calls that are only logged; the game gets an empty value back.
constexpr auto kAnalyticsCalls =
    std::to_array<std::string_view>({"onEvent", "sentTeaEventUtilsAndroid", "setPlayerLevel", "setUserLevelAndroid",
                                     "bonus", "buy", "crossEvent", "submitScoreToGP"});
// A desktop has no motor, store page, banner or leaderboards.
constexpr auto kIdleCalls =
    std::to_array<std::string_view>({"vibrate", "rate", "hideLogo", "hideAdBanner", "openGPLeaderboards", "login"});

template <class T>
const T& Argument(const NativeCall& call, size_t index) {
    // A missing argument and one of another type both end as null here, and so in the same error.
    // The reference returned points into the call and lives no longer than it does.
    const T* value = index < call.arguments.size() ? std::get_if<T>(&call.arguments[index]) : nullptr;
    if (!value) throw std::runtime_error(fmt::format("Argument {} of '{}' is wrong.", index + 1, call.method));
    return *value;
}

void Answer(std::string method, std::string text) {
    NativeLayer::SendMessage(GameEntry::SDK().GetNode()->Path(), std::move(method), std::move(text));
}

void AnswerAd(AdStatus status, int kind, const std::string& place) {
    // The parts are joined by '#', so kind 2 at the place "shop" gives the status number followed
    // by "#2#shop".
    Answer("onVideoAdReward", fmt::format("{}#{}#{}", static_cast<int>(status), kind, place));
}

// The account is this installation's own, so that players who share a server do not share their progress.
std::string LocalAccount(int loginType) {
    UserInfoData user;
    user.openid = "local-" + Device::UniqueIdentifier();
    user.name = "本地玩家";
    user.platform = "desktop";
    user.type = loginType;
    return ToJson(user);
}

void StartCrashReporter(const std::string& applicationId) {
    // The heading is put together now, because the handler that writes it can not allocate. The
    // time in it is therefore that of this call, not of the crash.
    CrashReport::Start(Device::DataFolder() / DesktopNativeLayer::kCrashFile,
                       fmt::format("{} {} ({}), started {}", Device::kProductName, Device::Version(), applicationId,
                                   Clock::Now().Format()));
}

}  // namespace

DesktopNativeLayer::DesktopNativeLayer() : m_analytics(Device::DataFolder() / kAnalyticsFile) {}

DesktopNativeLayer::~DesktopNativeLayer() {
    // Does nothing if the game never asked for the reporter.
    CrashReport::Stop();
}

NativeValue DesktopNativeLayer::Call(const NativeCall& call) {
    const std::string& method = call.method;
    if (method == "getChannel") return std::string("desktop");
    if (method == "GetDeviceIdAS") return Device::UniqueIdentifier();
    if (method == "getNetState") return Device::IsNetworkReachable();
    // Gives the caller its own second argument back.
    if (method == "getABTestKeyValueAndroid") return Argument<std::string>(call, 1);
    if (method == "joinQQGroup") return false;

    // The idle calls come last in this chain and fall through to the empty value. A new method
    // must be handled here or put in one of the two lists, or it throws.
    if (std::ranges::count(kAnalyticsCalls, method) != 0)
        m_analytics.Append(call);
    else if (method == "showAD")
        ShowAd(Argument<int32_t>(call, 0), Argument<std::string>(call, 1));
    else if (method == "onLogin")
        Answer("UserLoginData", LocalAccount(Argument<int32_t>(call, 0)));
    else if (method == "share")
        Answer("ShareSuccess", "desktop");
    else if (method == "copyTextToClipboard")
        Input::SetClipboard(Argument<std::string>(call, 0));
    else if (method == "startCrashReporter")
        StartCrashReporter(Argument<std::string>(call, 0));
    else if (std::ranges::count(kIdleCalls, method) == 0)
        throw std::runtime_error(fmt::format("The native layer has no method '{}'.", method));
    return {};
}

void DesktopNativeLayer::ShowAd(int kind, const std::string& place) {
    // One advertisement at a time: a second request fails at once, and the first plays on.
    if (m_ad) return AnswerAd(AdStatus::Failed, kind, place);
    m_ad = std::make_unique<PlaceholderAd>([this, kind, place](AdStatus status) {
        // Destroyed before the answer goes out, so the game's clock is running again and m_ad is
        // free for another. Update has moved this function into a local of its own, so `kind` and
        // `place` outlive the advertisement.
        m_ad.reset();
        AnswerAd(status, kind, place);
    });
}

}  // namespace Tarvok
