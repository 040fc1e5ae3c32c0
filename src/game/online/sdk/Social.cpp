/*
 * Connects login, sharing, push messages, rating and leaderboards to the native layer. Login and
 * Share register a callback under a fixed key before they call out; ShareSuccess is the entry
 * point through which the native side answers a share, and UserLoginData takes the account data of
 * a login. LocalUserAuthenticate works differently: it gets its answer as the result of the call
 * and runs its callback directly. Login state is not held here but read from GMDictionaryData on
 * each query.
 */
#include <exception>
#include <optional>

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "game/common/GMDebug.h"
#include "game/online/AsyncImageDownload.h"
#include "game/online/SDKComponent.h"
#include "game/online/UserInfoData.h"
#include "game/online/sdk/JniService.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"

namespace Tarvok {
namespace {

constexpr const char* kLoginKey = "login";
constexpr const char* kShareKey = "share";

GMLoginStatus StoredLoginStatus() {
    // A player with no stored status counts as status 0.
    return static_cast<GMLoginStatus>(GMDictionaryData::Instance().GetInt(Constant::DataKey::LoginStaus, 0));
}

// The leaderboards' player; no name means that the service refused.
struct LocalUser {
    std::string userName;
    std::string id;
    bool underage = false;
    TARVOK_FIELDS(userName, id, underage)
};

std::optional<LocalUser> AuthenticateLocalUser() {
    try {
        // Three failures end in the handler below: the call throws, the result is not a string, or
        // the text cannot be parsed. An empty name is a refusal and is logged separately.
        const LocalUser user = FromJson<LocalUser>(std::get<std::string>(JniService::Call("authenticateLocalUser")));
        if (!user.userName.empty()) return user;
        GMDebug::Log("game center Authentication failed");
    } catch (const std::exception&) {
        GMDebug::Log("game center Authentication error");
    }
    return std::nullopt;
}

}  // namespace

void SDKComponent::Login(int type) {
    // Unlike the callback overload, this one lets a failed native call throw to its caller.
    JniService::Call("onLogin", {type});
}

void SDKComponent::Login(Owner owner, Action action) {
    Register(kLoginKey, owner, std::move(action));
    OnEvent(AnalyticsEvent::LoginRequested);
    JniService::TryCall("login");
}

void SDKComponent::UserLoginData(const std::string& text) {
    PlayerService::Instance().RequestUserLogin(FromJson<UserInfoData>(text));
}

bool SDKComponent::IsLoginStatus() const {
    // This test and IsVisitor rely on the numeric order of GMLoginStatus. GM_GUEST lies on the
    // boundary of both, so a guest is logged in and a visitor at once.
    return StoredLoginStatus() >= GMLoginStatus::GM_GUEST;
}

bool SDKComponent::IsVisitor() const {
    return StoredLoginStatus() <= GMLoginStatus::GM_GUEST;
}

void SDKComponent::SendFacebookUserIcon(const std::string& url) {
    StartRoutine(AsyncImageDownload::Instance().DownloadImage(url));
}

void SDKComponent::Share(Owner owner, Action action) {
    Register(kShareKey, owner, std::move(action));
    OnEvent(AnalyticsEvent::ShareRequested);
    JniService::TryCall("share", {"ttt", "ttt2", "ttt3"});
}

void SDKComponent::ShareSuccess(const std::string& text) {
    // Together with the erase below, this lets one registered share be rewarded once; a repeated
    // report finds no key and is ignored.
    if (!IsRegistered(kShareKey)) return;
    Invoke(kShareKey);
    OnEvent(AnalyticsEvent::Shared, text);
    callBacks.erase(kShareKey);
}

void SDKComponent::OCPushNotification(const std::string& text) {
    const std::vector<std::string> parts = Split(text, '|');
    // Parts after the second are ignored: a|b|c passes on a and b, while a alone is dropped.
    if (parts.size() < 2) return;
    PlayerService::Instance().AddPushNotification(parts[0], parts[1]);
}

void SDKComponent::Rate() {
    JniService::TryCall("rate");
}

bool SDKComponent::JoinQQGroup(const std::string& key) {
    // A result that is not a bool counts as false, but a failed call throws.
    return JniService::ResultOr(JniService::Call("joinQQGroup", {key}), false);
}

void SDKComponent::LocalUserAuthenticate(Owner owner, Action callback) {
    if (Device::GetPlatform() != Platform::IPhone) return;
    const std::optional<LocalUser> user = AuthenticateLocalUser();
    if (!user) return;
    GMDebug::Log("game center Authentication successful");
    GMDebug::Log("Username: {}, User ID: {}, IsUnderage: {}", user->userName, user->id, user->underage);
    // The callback runs before this method returns, and only after a successful authentication
    // with an owner that is still valid.
    if (owner && callback) callback();
}

void SDKComponent::SubmitScoreToGP(int type, int score) {
    JniService::TryCall("submitScoreToGP", {type, score});
}

void SDKComponent::OpenGPLeaderboards() {
    JniService::TryCall("openGPLeaderboards");
}

}  // namespace Tarvok
