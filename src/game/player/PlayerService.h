#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/framework_layer/Singletons.h"
#include "game/online/Backoff.h"
#include "game/player/GMUserData.h"
#include "game/player/GameMode.h"

namespace Tarvok {

struct AllUserData;
struct DRPlayerLevelupInfo;
struct UserInfoData;

enum class SkillID {
    OUTPUT = 100,
    INCOME,    // income multiplier, raised by cards
    SPEED_UP,  // payout speed, raised by cards
    INCOME2,   // the flying bonus, added to INCOME
    INCOME3,   // a timed prize that multiplies the two; 0 means none
};
// While a speed-up runs, SPEED_UP counts this many times over.
inline constexpr float kSpeedUpFactor = 2;

// Server switches: 1 the device log and the debugger, 2 the debug panel, 6 the festival.
enum class SwitchID { SID_1 = 1, SID_2, SID_3, SID_4, SID_5, SID_6 };

enum class GMLoginStatus { None = 0, GM_GUEST = 1000, GM_DOUYIN = 1001 };

// The one way to the player's economy, progress and skills, and to their copy on the game server. Every change is
// saved.
class PlayerService : public TKInstance<PlayerService> {
public:
    static constexpr int kTouristLogin = 1;
    // What the flying bonus adds to INCOME2, and for how long.
    static constexpr float kUfoIncomeBonus = 5;
    static constexpr float kUfoIncomeSeconds = 60;

    void InitData() override;
    // Whoever changes the record directly calls SaveUserData.
    GMUserData& UserData() { return m_userData; }
    void SaveUserData() const;
    // Brings every number of a record that was read or downloaded within what can be played. Needs the tables.
    void MendUserData();
    void LoadLocalInfoData() { m_isLoadFnishData = true; }
    bool IsLoadFnishData() const { return m_isLoadFnishData; }

    // A negative amount is a cost, which the caller has checked. Given as text, it also plays the sound of gold.
    void AddGold(double value);
    void AddGold(std::string_view value);
    void AddDiamond(int64_t diamond);
    void AddDiamond(std::floating_point auto diamond) { AddDiamond(WholeDiamonds(diamond)); }
    struct Gain {
        double gold = 0;
        int64_t diamonds = 0;
    };
    // A stage's prize, granted before its screen is collected or left: it is paid and saved at once, and the counters
    // show the balance without it until ShowHeldGain, which plays the sound of the gain and gives what it shows. A
    // level's reward is held in the same way, on its own (ShowLevelupReward). What is held is not saved, so a new run
    // shows the whole balance, and a download that replaces the record drops it with the record it was paid into.
    void AddHeldGain(double gold, int64_t diamonds);
    Gain ShowHeldGain();
    // Gold that is paid and saved, and flies to the counters as a coin for that long: they show it once it lands.
    void HoldFlyingGold(double gold, float seconds);
    // What the counters show: the balance without what is held or flying, and never below 0.
    double ShownGold() const;
    int64_t ShownDiamonds() const;
    // Whether the balance covers the amount. With `isTip` the player hears the answer, and is told of a refusal.
    bool isMoreGold(double gold, bool isTip) const;
    bool isMoreGold(std::string_view gold, bool isTip) const;
    bool isMoreDiamond(int64_t diamond, bool isTip) const;
    bool isMoreDiamond(std::floating_point auto diamond, bool isTip) const {
        return isMoreDiamond(WholeDiamonds(diamond), isTip);
    }

    // The gold that the board earns in a second, before skills. The setter adds its argument.
    double CurrentGoldIncome() const { return m_currentGoldRate; }
    void SetCurrentGoldIncome(double value);

    // With `isRest` the experience is set rather than added to.
    void AddExperience(int value, bool isRest = false);
    // The row of the next level; null at the highest. With `isRest` it is looked up again.
    const DRPlayerLevelupInfo* GetLevelupInfo(bool isRest = false);
    // The lowest level whose reward is held for its dialog, one level at a time.
    std::optional<int> CelebratedLevel() const;
    // Brings the held reward of that level to `times` its row and shows it (see AddHeldGain). Gives what it shows:
    // nothing when the level's reward is no longer held.
    Gain ShowLevelupReward(int level, int times);
    // A merge has made this ball.
    void SetBallLevel(int ballId);
    int GetCurrentBallId() const { return m_userData.CurrentBallId; }
    void SetCurrentBallId(int ballId);
    bool HasSkin(int ballId) const;
    // Gives the skin to the player.
    void GetSkin(int ballId);
    // Adds revive props, or with `reset` sets their number.
    void SetResurgenceCount(int value, bool reset = false);
    int GetResurgenceCount() const;

    int GetGameLevel(GameMode mode) const;
    void SetGameLevel(int value, GameMode mode, bool isAdd = false);
    int64_t GetCurScore(GameMode mode) const { return m_userData.GetCurScore(mode); }
    int64_t GetBestScore(GameMode mode) const { return m_userData.GetBestScore(mode); }
    // Neither compares; the caller does.
    void SetCurScore(int64_t score, GameMode mode);
    void SetBestScore(int64_t maxScore, GameMode mode);
    // Takes over better scores from the platform's leaderboards, once in a run.
    void CheckBestScore();

    // Notes from the native layer, by key. Getting takes the oldest; it is empty when there is none.
    void AddPushNotification(const std::string& key, std::string value);
    std::string GetPushNotification(const std::string& key);

    void resetSkillData();
    // The value with every bonus that applies to it, and the bare one.
    float GetSkillProperty(SkillID sId) const;
    float GetBaseSkillProperty(SkillID sId) const;
    // INCOME3 is set to the value and the others are raised by it. Only INCOME2 and INCOME3 take `time`, in seconds.
    void SetSkillProperty(SkillID sId, float value, int time = 0);
    // Counts the timed skills down. Call it every frame.
    void SetSkillTime();
    // Takes the flying bonus off again and clears the setting that says it is on.
    void EndUfoSkill();
    // The player's records are wiped: a flying bonus that is on goes with them, whenever the next start comes.
    void ForgetUfoSkill();

    void RequestUserLogin(const UserInfoData& userInfoData);
    void RequestUserLogin(int type);
    // Downloads the server's copy, which replaces the local stores.
    void RequesFindUserData();
    bool IsCanUpData() const;
    void SendUpodataUserData(int type = 0);

    // Both ask again every ten seconds until the server has answered.
    void initSwitchs();
    // `onComplete` runs after every reply up to the first good one. An owner has one at a time.
    void initConfiguration(bool force, Owner owner = {}, std::function<void()> onComplete = {});
    void RereshConfiguration(Owner owner, std::function<void()> onComplete);
    int GetSwitch(SwitchID sId) const;
    bool HasConfiguration(const std::string& key) const { return m_configurationList.contains(key); }
    std::string GetConfiguration(const std::string& key) const;
    // A new server day refills the endless plays.
    void SendTimeRequeset();

    // How the player is logged in, once the login has answered.
    GMLoginStatus LoginStatus() const { return m_loginStatus; }

private:
    bool m_isLoadFnishData = false;
    GMLoginStatus m_loginStatus = GMLoginStatus::None;

    // The switches and the configuration are asked for again after this, then less and less often.
    static constexpr float kSettingsRetrySeconds = 10;

    struct Completion {
        Owner owner;
        std::function<void()> action;
    };

    static int64_t WholeDiamonds(double amount);
    // The balance alone, saved; the callers tell the counters.
    void ChangeGold(double value);
    void ChangeDiamond(int64_t diamond);
    void AnnounceDiamond(bool isGain);
    void ShowGain(const Gain& gain);
    // Goes with the record that a download replaces.
    void DropHeldGains();
    void Notify(const char* key) const;

    void ConvertOldLayout();
    void LevelUp();
    void Celebrate(int level);
    void ReportBallCount() const;

    void StoreSkill(SkillID sId, float value);
    void StoreSkillTime(SkillID sId, int seconds);
    void CountDown(SkillID sId);
    void CheckUfoSkill();
    void ResumeUfoSkill(const std::string& end);
    void DropStrayUfoSkill();

    void OnDownload(const AllUserData* reply);
    void Merge(const AllUserData& copy);
    void PlayOnMergedData();
    void ApplyDebugSwitch() const;
    void RunConfigurationCompletions();

    GMUserData m_userData;
    std::map<SkillID, float> m_skillProperty;
    std::map<SkillID, int32_t> m_skillTime;
    std::map<int32_t, int32_t> m_switchList;
    std::map<std::string, std::string> m_configurationList;
    double m_currentGoldRate = 0;
    Gain m_heldGain;
    std::map<int, Gain> m_heldLevelRewards;  // by level
    std::map<int, double> m_flyingGold;      // by flight
    int m_lastFlight = 0;
    const DRPlayerLevelupInfo* m_levelupInfo = nullptr;
    int64_t m_tempTime = 0;  // device milliseconds of the last countdown step
    bool m_isGetSwitch = false;
    bool m_isGetingConfiguration = false;
    Backoff m_switchRetries{kSettingsRetrySeconds};
    Backoff m_configurationRetries{kSettingsRetrySeconds};
    bool m_isCheckMyScore = false;
    // The user whose copy the saves hold, while a login has changed to another whose copy has not come down yet. An
    // upload then, in this run or after a restart, would replace that copy with another's.
    std::optional<std::string> m_confirmedUserId;
    std::map<std::string, std::deque<std::string>> m_pushNotification;
    std::vector<Completion> OnInitConfigurationComplete;
};

}  // namespace Tarvok
