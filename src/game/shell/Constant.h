/*
 * Groups compile-time constants into nested namespaces by where they are used: the notification
 * bus, the stores, the server, the loader and the tower mode. Being inline, they need no source
 * file, and all who include the header share one definition. A changed key in DataKey, Setting or
 * UI leaves the value saved under the old text unfound, and a changed NetKey no longer matches
 * what the server expects. Where a name and its text differ, the text is what counts. The strings
 * are plain pointers, so compare them by content and not with ==.
 */
#pragma once

// Keys, ids and tuning values shared across the game. The odd spellings are those of saves and the server protocol.
namespace Tarvok::Constant {

// Ids and keys on the notification bus.
namespace Notification {
// PlayerService::Notify pushes under this one id, and the key sent along tells what has changed.
inline constexpr int EventId_Home = 100;
inline constexpr int EventId_TowerReady = 1001;
inline constexpr int EventId_DataReady = 1002;
inline constexpr int EventId_SETTING = 3001;
inline constexpr const char* HideLoading = "HideLoading";
// The text lacks the second "e" of the name, so senders and listeners should both use the constant
// and not type the string.
inline constexpr const char* UpdateGold = "UpdatGold";
inline constexpr const char* UpdateExperience = "UpdateExperience";
// Pushed at the end of SetSkillProperty, and by CountDown when a timed skill runs out.
inline constexpr const char* UpdateAttributes = "UpdateAttributes";
inline constexpr const char* UpdateQuickPurchase = "UpdateQuickPurchase";
inline constexpr const char* UpdateDiamond = "UpdateDiamond";
// Sent for the two timed income skills only, with the skill's distance from SkillID::INCOME and
// the value that was passed in, not the resulting total.
inline constexpr const char* SKillEffect = "SKillEffect";
inline constexpr const char* UpDataAllData = "UpDataAllData";
inline constexpr const char* CloseGuide = "CloseGuide";
// Differs from NetKey::CheckMail in its first letter: this one is a key on the bus, that one a
// server command.
inline constexpr const char* CheckMail = "CheckMail";
inline constexpr const char* LoginStatus = "LoginStatus";
inline constexpr const char* LoginFial = "LoginFial";
}  // namespace Notification

// Keys of saved values and of data nodes.
namespace DataKey {
// When this is missing from the preferences, InitData takes the save for one of the old layout and
// converts it.
inline constexpr const char* DataVersion = "DataVersion";
// InitData loads and SaveUserData writes the player's record under this key.
inline constexpr const char* UsetData = "UsetData";
inline constexpr const char* BallDataList = "BallDataList";
inline constexpr const char* GridDataList = "GridDataList";
inline constexpr const char* CardDataList = "CardDataList";
inline constexpr const char* GMDictionaryData = "GMDictionaryData";
inline constexpr const char* TempBuyCount = "TempBuyCount";
// The four keys hold the values of INCOME, SPEED_UP, INCOME2 and INCOME3 in this order. The first
// two default to 1 and the timed ones to 0, so that a new player has plain income: 1 * (1 + 0) =
// 1.
inline constexpr const char* Skill_101 = "Skill_101";
inline constexpr const char* Skill_102 = "Skill_102";
inline constexpr const char* Skill_103 = "Skill_103";
inline constexpr const char* Skill_104 = "Skill_104";
// Written with a capital T, unlike the two below. GetSkillProperty reads it directly, and the
// speed factor applies while it is above 0; it is not among the times that CountDown lowers.
inline constexpr const char* Skill_102_Time = "Skill_102_Time";
// Seconds left, saved anew at each step of the countdown, so a closed game goes on from the last
// step. When it reaches 0, the skill's value is set to 0 as well.
inline constexpr const char* Skill_103_time = "Skill_103_time";
inline constexpr const char* Skill_104_time = "Skill_104_time";
inline constexpr const char* PassDiamondShowVideoTimes = "PassDiamondShowVideoTimes";
inline constexpr const char* MainDataDiamondShowVideoTimes = "MainDataDiamondShowVideoTimes";
inline constexpr const char* SetIsGotoAppStore = "SetIsGotoAppStore";
inline constexpr const char* ShakeFlag = "ShakeFlag";
inline constexpr const char* IsMusice = "IsMusice";
inline constexpr const char* IsBgm = "IsBgm";
inline constexpr const char* IsSuggestion = "IsSuggestion";
inline constexpr const char* OfflineTimestampReward = "OfflineTimestampReward";
inline constexpr const char* BallShopTimeStamp = "BallShopTimeStamp";
inline constexpr const char* QuickBuyCount = "QuickBuyCount";
inline constexpr const char* guideIndex = "guideIndex";
inline constexpr const char* EndlessGuide = "endlessGuide";
inline constexpr const char* ResurgenceCount = "play.resurgence";
inline constexpr const char* OfflineTime = "play.offlineTime";
inline constexpr const char* LoginGame = "play.loginGame";
inline constexpr const char* MegerOrBallABTest = "dovrin_ab_test";
inline constexpr const char* PlayBackMergeABTest = "play_ball_back_merge";
// Set to ConfigComponent's EndlessCount when the server's time shows a new day.
inline constexpr const char* EndlessPlayables = "Endless_playables";
// Lacks a "t" that Notification::LoginStatus has; the two are separate strings, this one for a
// stored value and the other for the bus.
inline constexpr const char* LoginStaus = "LoginStaus";
}  // namespace DataKey

// Commands of the game server.
namespace NetKey {
inline constexpr const char* Command_Time = "time";
inline constexpr const char* AdviceKeslin = "adviceKeslin";
inline constexpr const char* FindMail = "findMail";
inline constexpr const char* ComfirmMail = "comfirmMail";
inline constexpr const char* CheckMail = "checkMail";
inline constexpr const char* Lottery = "nationalDayLottery";
inline constexpr const char* FindSwitchs = "findSwitchs";
inline constexpr const char* FindNotice = "findNotice";
inline constexpr const char* ReceiveNotice = "receiveNotice";
inline constexpr const char* UserLogin = "userLogin";
inline constexpr const char* UserData = "findUserData";
inline constexpr const char* UpdataUserData = "upDataUserData";
inline constexpr const char* FindConfiguration = "findConfiguration";
}  // namespace NetKey

// Keys of the A/B test dictionary.
namespace ABTestKey {
inline constexpr const char* UI_Button_Test = "ui_button_test";
}  // namespace ABTestKey

// Names of the platform leaderboards.
namespace Leaderboard {
inline constexpr const char* BestLevel = "BestLevel";
inline constexpr const char* BestScore = "BestScore";
inline constexpr const char* InfiniteScore = "InfiniteScore";
inline constexpr const char* HardScore = "HardScore";
inline constexpr const char* BestStage = "BestStage";
inline constexpr const char* BallCount = "BallCount";
}  // namespace Leaderboard

// Keys of the settings store; {0} is the name of a sound group.
namespace Setting {
inline constexpr const char* Language = "Setting.Language";
// For the group "Music" this gives "Setting.MusicMuted", the same text as MusicMuted below, so the
// pattern and the fixed keys must change together.
inline constexpr const char* SoundGroupMuted = "Setting.{0}Muted";
inline constexpr const char* SoundGroupVolume = "Setting.{0}Volume";
inline constexpr const char* MusicMuted = "Setting.MusicMuted";
inline constexpr const char* MusicVolume = "Setting.MusicVolume";
inline constexpr const char* UISoundMuted = "Setting.UISoundMuted";
inline constexpr const char* UISoundVolume = "Setting.UISoundVolume";
inline constexpr const char* Vibrate = "Vibrate";
inline constexpr const char* IsIphoneX = "IsIphoneX";
}  // namespace Setting

// Keys of the flying bonus and the tutorial, and the diamond rewards of the result screen.
namespace UI {
// True while the flying bonus is on. CheckUfoSkill reads it at the start of a run to find a bonus
// that was cut off by closing the game, and EndUfoSkill sets it to false.
inline constexpr const char* UFOSkill = "UFOSkill";
// The end as text in server time, so it must stay in the form that DateTime::Format writes and
// DateTime::Parse reads. If it does not parse, the bonus counts as having no time left.
inline constexpr const char* UFOSkillEndTime = "UFOSkillEndTime";
inline constexpr const char* IsGuide = "IsGuide";
inline constexpr int NormalDiamondNum1 = 1;
inline constexpr int NormalDiamondNum2 = 2;
inline constexpr int VideoDiamondMultiple = 5;
inline constexpr int VideoDiamondNum = 20;
}  // namespace UI

// Entities that keep one id for the whole run.
namespace EntitySerialId {
inline constexpr int NewSceneObject = -1;
inline constexpr int Ball = -2;
}  // namespace EntitySerialId

// Load priorities; the highest loads first.
namespace AssetPriority {
// Above the sound and music values, so tables that are waiting along with them load first.
inline constexpr int DataTableAsset = 100;
inline constexpr int MusicAsset = 20;
inline constexpr int SoundAsset = 30;
inline constexpr int UISoundAsset = 30;
}  // namespace AssetPriority

// Tuning of the tower mode.
namespace Player {
inline constexpr const char* BattleBallName = "BattleBall";
inline constexpr float BattleBallOriginalPosY = 0.3f;
inline constexpr float BattleBallEnterDieTime = 0.15f;
inline constexpr float BallMoveSpeed = 6.55f;
inline constexpr int NumberOfBreakRoadToStartTimer = 5;
inline constexpr float FillAmountAddPerBreakRoad = 0.05f;
// One second of this takes off as much as six broken roads add: 6 * 0.05 = 0.3.
inline constexpr float FillAmountReducePerSecond = 0.3f;
inline constexpr float InvincibleTimeClamp = 2.0f;
inline constexpr float InvincibleExclamationTime = 0.2f;
inline constexpr int EnterDieDelayRoadCount = 1;
inline constexpr int CloseCallRoadCount = 10;
inline constexpr int InvincibleParticleSortingOrder = 20000;
inline constexpr float SpaceBetweenRoadGroup = 0.33f;
inline constexpr float OriginalAngleOffsetOfRoad = 2.8f;
inline constexpr float RotateAnglePerSecond = 60.0f;
inline constexpr int TipQianJunYiFa = 1;
inline constexpr int TipSuoXiangPiMi = 2;
inline constexpr int TipZhiChaYiDian = 3;
}  // namespace Player

}  // namespace Tarvok::Constant
