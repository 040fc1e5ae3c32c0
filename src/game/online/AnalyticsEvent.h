#pragma once

namespace Tarvok {

// The numbered analytics events, by the part of the game that sends them. Those named First… go through OnEventOnce.
enum class AnalyticsEvent {
    // Start-up and the shell
    Launch = 10000,
    HomeShown = 10001,
    HomeEntered = 10005,  // always with HomeShown
    MinutePlayed = 10010,
    FirstLaunch = 20001,
    FirstPreload = 20007,
    FirstHome = 20008,

    // The player and the native layer
    AdRequested = 20000,
    FirstRewardedAd = 20004,
    LoginRequested = 21000,
    ShareRequested = 21100,
    Shared = 21101,
    BallLevelReached = 52000,  // + the new level
    AdProgress = 110001,

    // The home screen
    PlayButton = 10009,
    TaskCentreButton = 10015,
    GashaponButton = 10016,
    FirstRankingButton = 73000,
    EndlessFreePlay = 110030,
    EndlessPlayByAd = 110031,
    HardPlayButton = 110050,
    SkinLotteryButton = 240000,

    // The dialogs of the home screen
    OfflineDialogOpened = 10014,
    LevelUpDialogOpened = 10018,
    NewBallDialogOpened = 10019,
    FirstBallSelection = 20005,
    BallChosen = 101000,  // see BallChosenEvent
    FreeUpgradeByAd = 110005,
    FreeUpgradeByDiamonds = 110006,
    SpeedUpByDiamonds = 110009,
    SpeedUpByAd = 110010,
    OfflineIncomeByDiamonds = 110012,
    OfflineIncomeByAd = 110013,

    // The merge board
    UnlockTaggedBallButton = 110000,  // + the ball's level
    BallBoughtByDiamonds = 110007,
    BallBoughtByAd = 110008,
    UfoIncomeByAd = 110014,
    UfoBallsByAd = 110015,
    UfoIncomePlain = 110016,
    UfoBallsPlain = 110017,
    CapsuleGiftPlain = 110018,
    CapsuleGiftByAd = 110019,

    // The tower
    PlayScreenOpened = 10002,
    ResultScreenOpened = 10003,
    ReviveScreenOpened = 10004,
    FirstFloorBroken = 20002,
    FirstReviveScreen = 20003,
    BallReset = 31000,
    EndlessRevived = 32000,
    ReviveOffered = 33000,  // always with ReviveScreenOpened
    InvincibleStarted = 34001,
    BestScore200 = 50002,
    BestScore500 = 51000,
    BestScore1000 = 51001,
    BestScore2000 = 51002,
    BestScore3000 = 51003,
    BestScore5000 = 51004,
    ResultByAd = 110003,
    ResultPlain = 110004,
    RevivePropByAd = 110020,
    Revived = 110032,  // outside endless play
    EndlessResultByAd = 110033,
    HardRevivePropByAd = 110051,
    HardResultByAd = 110053,

    // Settings, mail and suggestions
    SettingsOpened = 10006,
    FirstSettings = 20006,
    MusicOn = 40000,
    MusicOff = 40001,
    VibrationOn = 41000,
    VibrationOff = 41001,
    UISoundOn = 42000,
    UISoundOff = 42001,
    FirstMailDialog = 72000,
    FirstMailReceived = 72001,
    FirstSuggestionForm = 72002,
    FirstSuggestionSent = 72003,

    // The shop, the task centre and the capsule machine
    ShopOpened = 10007,
    DailyTaskCollected = 70000,
    AchievementCollected = 71000,
    GashaponFreeTurn = 110021,
    GashaponDiamondTurn = 110022,
    GashaponAdButton = 110023,
    SignInSingle = 110024,
    SignInTripled = 110025,
    DailyTaskAdButton = 110025,  // told apart from SignInTripled by carrying a value

    // Live events
    PuzzlePieceByAd = 220006,
    FestivalOpened = 230000,
    FestivalSignInPlain = 230001,
    FestivalSignInByAd = 230002,
    FestivalWheelPlain = 230003,
    FestivalWheelByAd = 230004,
    SkinLotteryOpened = 240001,
    SkinLotteryTurn = 240002,
    SkinLotteryResult = 240003,
};

// For the events that take up a range of numbers.
constexpr AnalyticsEvent operator+(AnalyticsEvent first, int offset) {
    return static_cast<AnalyticsEvent>(static_cast<int>(first) + offset);
}

constexpr AnalyticsEvent BallChosenEvent(int ballLevel, int typeMark) {
    return AnalyticsEvent::BallChosen + (10 * (ballLevel % 100) + typeMark);
}

}  // namespace Tarvok
