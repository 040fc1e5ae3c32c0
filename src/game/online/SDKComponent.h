#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/online/AdPlace.h"
#include "game/online/AnalyticsEvent.h"

namespace Tarvok {

// The bridge to the native layer: advertisements, analytics, login, A/B values and the device's small services.
// The scene has one, GameEntry::SDK(), and the native layer's answers are its handlers. A failing native call is
// swallowed, except where an operation says it throws.
class SDKComponent : public Component {
public:
    using Action = std::function<void()>;
    using KeyValues = std::vector<std::pair<std::string, std::string>>;
    static constexpr int kRewardedVideo = 2;

    void Bind(Binder& binder) override;

    // A cancelled advertisement runs `failAction` too. The actions stay with the place until they are replaced or
    // their owner is gone. Without a working native layer the advertisement counts as watched.
    void ShowAD(Owner owner, AdPlace place, Action successAction, Action failAction = {}, int type = kRewardedVideo);
    bool GetADStatus(int /*type*/ = kRewardedVideo) const { return true; }
    void HideAdBanner();

    void OnEvent(AnalyticsEvent id);
    void OnEvent(AnalyticsEvent id, const std::string& valueString);
    void OnEvent(AnalyticsEvent id, const std::string& valueKey, const std::string& valueString);
    // Once for each installation.
    void OnEventOnce(AnalyticsEvent id);
    void OnEvent(const std::string& id);
    void OnEvent(const std::string& id, const std::string& valueString);
    void OnEvent(const std::string& id, const std::string& key1, const std::string& value1, const std::string& key2,
                 const std::string& value2);
    // A named event; StatisticsManager builds most of them.
    void AppLogEvent(const std::string& eventName, const KeyValues& keyValues = {});
    void SetPlayerLevel(int level);
    void SetUserLevel(int level);
    void Bonus(int num, int type);
    void Buy(const std::string& id, float num);
    void CrossEvent(int crossId, int type);

    // Lets the native layer override the configured A/B values.
    void CheckABTest();
    std::string GetABValue(const std::string& key) const;
    std::string GetABTestKeyValue(const std::string& key, const std::string& defaultValue);
    // Throws for an unknown name.
    std::string GetNetConfig(const std::string& name) const;

    // The answer goes to the player service. Throws.
    void Login(int type);
    void Login(Owner owner, Action action);
    // Whether this device has logged in before, and whether that was not with an account.
    bool IsLoginStatus() const;
    bool IsVisitor() const;
    void Share(Owner owner, Action action);
    void Rate();
    bool JoinQQGroup(const std::string& key);  // throws

    // Signs in to the leaderboards of an iPhone; elsewhere the callback never runs.
    void LocalUserAuthenticate(Owner owner, Action callback);
    void SubmitScoreToGP(int type, int score);
    void OpenGPLeaderboards();
    void ReportScore(int64_t /*score*/, const std::string& /*leaderboardId*/) {}
    void GetMyScore(Owner, const std::string& /*leaderboardId*/, const std::function<void(int64_t)>& /*callback*/) {}
    void ShowLeaderboard() {}
    void CheckVersion() {}

    void HideLogo();
    // Silent when the player has switched vibration off.
    void Vibrate(int time, bool isBattle = false);
    void CopyToClipboard(const std::string& text);  // throws
    bool GetNetState();
    std::string GetDeviceId();  // throws
    std::string GetChannel();   // throws
    // Records in the data node "IsIphoneX" that the screen has no notch.
    void IsIphoneX();
    bool IsIpad() const;

private:
    bool adReady = false;
    struct Callback {
        Owner owner;
        Action action;
    };

    void Start() override;
    // Back from the background, where the network may have come and gone.
    void OnApplicationPause(bool paused) override;

    void Register(const std::string& key, Owner owner, Action action);
    bool IsRegistered(const std::string& key) const;
    void Invoke(const std::string& key);

    void SetAdState(const std::string& text);
    void onVideoAdReward(const std::string& text);
    void OnAdWatched(const std::string& place);
    void OnAdMissed(const std::string& place, const std::string& toast, const std::string& eventKey);
    void UserLoginData(const std::string& text);
    void ShareSuccess(const std::string& text);
    void OCPushNotification(const std::string& text);
    void SendFacebookUserIcon(const std::string& url);

    std::map<std::string, Callback> callBacks;
};

}  // namespace Tarvok
