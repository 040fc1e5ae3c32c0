/*
 * Plays stages of the tower game through its real screens and checks what they pay, show and leave
 * behind. A test usually configures and starts the game, enters a stage from the home screen, lets
 * TowerPlayer finish it or kill the ball, then collects on the result screen. Two diamond totals
 * run through many tests: the one in the user data, which rises as a stage ends, and the shown
 * one, which catches up when the player collects. Game state sits in singletons, so settings such
 * as the endless time are made before the stage that should use them is entered.
 */
#include "desktop/server/LocalServer.h"
#include "drive/TowerPlayer.h"
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "framework/EventComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/sound/SoundComponent.h"
#include "game/common/MathUtils.h"
#include "game/features/tasks/TweetForm.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/UIExtension.h"
#include "game/player/AllUserData.h"
#include "game/player/PlayerService.h"
#include "game/player/SkinRetroData.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UIFormId.h"
#include "game/tower/FinishStageTrigger.h"
#include "game/tower/GameHelper.h"
#include "game/tower/PropEntity.h"
#include "game/tower/StageForms.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/screens/BattleFlyEvents.h"
#include "game/tower/screens/BattleSceneForm.h"
#include "game/tower/screens/Spotlight.h"
#include "game/tower/screens/StageRewards.h"
#include "support/BoardTest.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A spot on the tower rather than on a button. Pressing here starts a stage's play or moves the
// endless tutorial on.
constexpr Vec2 kPressPoint{540, 700};
constexpr const char* kLevelButton = "OnPlayGame";
constexpr const char* kHardButton = "OnPlayHardGame";
constexpr const char* kEndlessButton = "OnEndlessGame";
constexpr const char* kCollect = "OnBtnClick";
constexpr const char* kMultiply = "OnADBtnClick";

// Stages as a player meets them: begun from the home screen and played with the pointer.
class StageTest : public BoardTest {
protected:
    // A stored 0 means the endless tutorial has been seen. Tests that want the tutorial delete the
    // key before they start.
    void SetUp() override { Preferences().SetInt(Constant::DataKey::EndlessGuide, 0); }

    // Every mode is open at any level, and no lottery piece brings up a prize of its own.
    void StartAt(int level) {
        Configure(R"({"EndlessLevelLimit": 0, "HardModeLimit": 0, "SkinRetroPercent": 0})");
        StartWith({0, kEmpty, kEmpty, kEmpty}, 10);
        // Sets the level for Survival alone. Hard and endless stages keep levels of their own,
        // which GetGameLevel reads by mode.
        Player().SetGameLevel(level, GameMode::Survival);
    }
    // The extra steps let the screen settle after it opens, so that the next tap or lookup meets a
    // stage that is ready.
    void Enter(const char* button) {
        Tap(button);
        AwaitOpen(UIFormId::BattleSceneForm);
        Step(40);
    }
    // A failed ASSERT returns from this helper alone and the calling test runs on, so one failure
    // here can bring others after it.
    void PlayToResult() {
        ASSERT_TRUE(TowerPlayer(Drive()).Play());
        AwaitOpen(UIFormId::BattleResultForm);
        StepSeconds(1);
    }
    // Expects the revive offer to follow the death. A second death in one endless stage skips the
    // offer, so such a test must call TowerPlayer itself and await the result screen.
    void Die() {
        ASSERT_TRUE(TowerPlayer(Drive()).Die());
        AwaitOpen(UIFormId::BlackMaskForm);
    }
    // Gives the diamonds that it shows arriving. They were paid as the stage ended.
    int64_t Collect(const char* button) {
        // Works for any button that leads home, the back button included, where the gain is 0. The
        // tap must come after this reading, because the shown total moves as soon as the button is
        // pressed.
        const int64_t before = Player().ShownDiamonds();
        Tap(button);
        AwaitOpen(UIFormId::HomeLayer);
        EXPECT_FALSE(IsOpen(UIFormId::BattleResultForm) || IsOpen(UIFormId::BattleSceneForm));
        // Once home is open nothing may still be owed: the shown total has caught up with the
        // recorded one.
        EXPECT_EQ(Player().ShownDiamonds(), Player().UserData().Diamond);
        return Player().ShownDiamonds() - before;
    }
    // The second argument of the native call names the place that asked for the advertisement. If
    // that argument is absent or not a string, at() or get() throws and the test fails instead of
    // passing with a place left out.
    std::vector<std::string> TakeAdPlaces() {
        std::vector<std::string> places;
        for (const NativeCall& call : Drive().TakeNativeCalls())
            if (call.method == "showAD") places.push_back(std::get<std::string>(call.arguments.at(1)));
        return places;
    }

    // Throws when the target is not found or carries no text, so a missing label fails the test on
    // the spot.
    static std::string TextOf(std::string_view target) { return Find(target).value().text.value(); }
    // Static, so that it can be handed to StepUntil as a plain function.
    static bool IsInvincible() { return Game().BallBattleState() == BallBattleState::Invincible; }
    static PlayerService& Player() { return PlayerService::Instance(); }
    static ConfigComponent& Config() { return GameEntry::Config(); }
    static GameHelper& Game() { return GameHelper::Instance(); }
    static RoadHelper& Road() { return *RoadHelper::Instance(); }
};

// Level 1 pays 1 diamond and the first skin adds 3, which makes 4. The second skin raises the
// endless score by a quarter, rounded down: 21 broken floors give 21 * 5 / 4 = 26.
TEST_F(StageTest, TheWornSkinsSkillsReachTheScoreAndTheResult) {
    constexpr int kQuarterMoreEndlessScore = 106;
    constexpr int kThreeMoreDiamonds = 117;
    StartAt(1);
    Player().SetCurrentBallId(kThreeMoreDiamonds);
    Enter(kLevelButton);
    PlayToResult();
    EXPECT_EQ(Collect(kCollect), 1 + 3);

    Config().IsDebugNoObstacle = true;
    Player().SetCurrentBallId(kQuarterMoreEndlessScore);
    Enter(kEndlessButton);
    // Whether the run finished is not asked here. The floor count below shows that it went far
    // enough for the extra quarter to stand out from the plain score.
    TowerPlayer(Drive()).Play(200);
    ASSERT_GT(Road().BreakTotalRoad(), 20);
    EXPECT_EQ(Player().GetCurScore(GameMode::Time), Road().BreakTotalRoad() * 5 / 4);
}

// A level pays 1 and a hard stage 2, and the advertisement multiplies by five, hence 1, 5, 2 and
// 10. The layouts are crossed with the modes and buttons, so that both modes and both buttons meet
// both layouts.
TEST_F(StageTest, LevelsAndHardStagesPayDiamondsPlainlyOrFivefold) {
    const struct {
        const char *modeButton, *resultButton, *layout;
        int diamonds;
    } cases[] = {{kLevelButton, kCollect, "1", 1},
                 {kLevelButton, kMultiply, "2", 5},
                 {kHardButton, kCollect, "2", 2},
                 {kHardButton, kMultiply, "1", 10}};
    StartAt(1);
    for (const auto& [modeButton, resultButton, layout, diamonds] : cases) {
        SCOPED_TRACE(diamonds);
        // Chosen before the stage is entered, so that the result screen finds it when it opens.
        Config().AbTestDic()[Constant::ABTestKey::UI_Button_Test] = layout;
        Enter(modeButton);
        // Read before play, because finishing the stage moves the level on by one. The mode is
        // known only once the stage has been entered.
        const int level = Player().GetGameLevel(RoadHelper::Mode());
        EXPECT_EQ(TextOf("ThisLevel/Number"), std::to_string(level));
        PlayToResult();
        Shot("result-" + std::to_string(diamonds));
        EXPECT_EQ(Player().GetGameLevel(RoadHelper::Mode()), level + 1);
        EXPECT_EQ(Find("CollectDiamondsA").has_value(), *layout == '1');
        EXPECT_EQ(Find("CollectDiamondsB").has_value(), *layout == '2');
        EXPECT_TRUE(std::ranges::count(VisibleTexts(), std::to_string(diamonds)));
        EXPECT_EQ(Collect(resultButton), diamonds);
    }
    // Two of the four rounds press the multiplying button, so two requests are expected.
    EXPECT_THAT(TakeAdPlaces(), ElementsAre("13", "13"));
}

TEST_F(StageTest, AResultIsPaidOnceAndSurvivesAFailedAdvertisement) {
    StartAt(1);
    Enter(kLevelButton);
    const int64_t before = Player().UserData().Diamond;
    PlayToResult();
    EXPECT_EQ(Player().UserData().Diamond, before + 1) << "paid as the stage ends";
    EXPECT_EQ(Player().ShownDiamonds(), before) << "and shown when collected";
    // The failed advertisement must leave the result open with nothing shown as collected, so that
    // the plain button still works afterwards.
    Drive().SetAdOutcome(AdOutcome::Fail);
    Tap(kMultiply);
    Step(5);
    EXPECT_EQ(Player().ShownDiamonds(), before);

    // The position is looked up while the button can still be found. The later tap lands there
    // after collecting has begun, to prove that a second press neither pays again nor asks for
    // another advertisement.
    const Vec2 multiply = FindPressPoint(kMultiply);
    Tap(kCollect);
    EXPECT_EQ(Player().ShownDiamonds(), before + 1) << "shown before the diamonds have flown";
    Drive().TapAt(multiply);
    AwaitOpen(UIFormId::HomeLayer);
    EXPECT_EQ(Player().UserData().Diamond, before + 1);
    // The single entry comes from the failed attempt.
    EXPECT_THAT(TakeAdPlaces(), ElementsAre("13"));
}

TEST_F(StageTest, AStagesPrizeIsKeptWhenTheGameIsKilledAfterItEnds) {
    StartAt(1);
    int64_t diamonds = Player().UserData().Diamond;
    Enter(kLevelButton);
    PlayToResult();
    // Killed with the result open and uncollected: both the level and the diamond must already
    // have been saved.
    KillAndReopen();
    Start();
    EXPECT_EQ(Player().GetGameLevel(GameMode::Survival), 2);
    EXPECT_EQ(Player().UserData().Diamond, diamonds + 1);

    // The result of endless play shows once the floors have burst.
    diamonds = Player().UserData().Diamond;
    Config().EndlessTime = 1;
    Enter(kEndlessButton);
    Drive().TapAt(kPressPoint);
    // Set while the stage runs, since the prize has to be in place before the time is up.
    StagePrize::Current().PrizeDiamond = 1;
    // Success is reached before the result screen opens. The kill must fall into that gap, and the
    // assertion below confirms that it does.
    StepUntil([] { return Game().PlayState() == PlayState::Success; });
    StepSeconds(0.2);
    ASSERT_FALSE(IsOpen(UIFormId::BattleResultForm));
    KillAndReopen();
    Start();
    EXPECT_EQ(Player().UserData().Diamond, diamonds + 3);
}

// The account's copy, from another installation, has 7 diamonds; the first stage pays 1.
TEST_F(StageTest, ADownloadThatReplacesTheRecordTakesBackAPrizeThatHasNotFlownIn) {
    constexpr const char* kAccount = "account-wanderer";
    AllUserData copy;
    copy.mUserData = {.Diamond = 7, .Level = 9, .GameLevel = 1};
    ServerState server;
    server.accounts.push_back(kAccount);
    server.uploads.push_back({kAccount, "other", JsonValue::Parse(ToJson(copy))});
    // The server's state has to be on disk before the game starts.
    WriteFile(Home() / LocalServer::kStateFile, ToJson(server));
    StartAt(1);
    int flights = 0;
    // Counts the diamond flights, to show that collecting a withdrawn prize sets none off.
    GameEntry::Event().Subscribe<FlyDiamondBattleEventArgs>(&Drive(), [&](const auto&) { ++flights; });
    Enter(kLevelButton);
    PlayToResult();
    // The account is attached only after the stage has paid, so that the download replaces a
    // record which already holds the prize.
    Player().UserData().UserId = kAccount;
    Player().RequesFindUserData();
    Step(10);
    // The total is 7 and not 8: the downloaded record wins, and the stage's diamond is not added
    // on top of it.
    EXPECT_EQ(Player().ShownDiamonds(), 7);
    EXPECT_EQ(Collect(kCollect), 0);
    EXPECT_EQ(flights, 0);
    EXPECT_EQ(Player().UserData().Diamond, 7);
}

TEST_F(StageTest, APrizeLevelPaysForItsPropsPlainlyOrTwice) {
    StartAt(5);
    for (const int factor : {1, 2}) {
        // Finishing the first round moves the level on, so it is put back to 5, the level that
        // opens as a prize stage.
        Player().SetGameLevel(5, GameMode::Survival);
        Enter(kLevelButton);
        ASSERT_EQ(RoadHelper::Mode(), GameMode::Prize);
        PlayToResult();
        Shot("result-prize");
        // A prop counts double. Three gold props at an income of 10 give 2 * 3 * 10 = 60, and the
        // advertisement makes that 120.
        const double gold = 2 * Road().GetPropCount(PropType::Gold) * Player().CurrentGoldIncome();
        const int diamonds = 2 * Road().GetPropCount(PropType::Diamond);
        ASSERT_GT(gold, 0);
        EXPECT_EQ(TextOf("Gold/Number"), "+" + MathUtils::GetFormattedData(gold, 2));
        EXPECT_FALSE(Find("Eggs"));
        // The well closes up under the last row that shows, and the panel under the well.
        EXPECT_NEAR(Find("MiddleRoot/Rows")->rect.min.y, Find("Rows/Diamonds")->rect.min.y, 30);
        EXPECT_NEAR(Find("MiddleRoot")->rect.min.y, Find("MiddleRoot/Rows")->rect.min.y, 70);

        // The tolerance is half the plain prize, which leaves room for what the board earns and
        // still tells the payments apart: with 60 gold, the doubled round accepts 90 to 150, and a
        // plain 60 would fail.
        const double before = Player().ShownGold();
        EXPECT_EQ(Collect(factor == 1 ? kCollect : kMultiply), diamonds * factor);
        // The board goes on earning meanwhile.
        EXPECT_NEAR(Player().ShownGold() - before, gold * factor, gold / 2);
    }
    EXPECT_THAT(TakeAdPlaces(), ElementsAre("14"));
}

TEST_F(StageTest, APrizeLevelWithNothingFoundOnlyLeadsHome) {
    StartAt(5);
    Enter(kLevelButton);
    // Each floor breaks as it shows, its props hidden first, so that none is found.
    while (Road().BreakTotalRoad() < Road().CurrentCount()) {
        // Floors break from the top, so the number broken so far is also the index of the floor
        // now on top.
        const int top = Road().BreakTotalRoad();
        const auto isShown = [top] { return std::ssize(Road().PiecesOf(top)) == Road().RoadNeedRoadEntityCount(); };
        StepUntil(isShown);
        // A floor may have no entry in the list, in which case there is nothing to hide.
        if (const auto props = Road().PropEntityIDList().find(top); props != Road().PropEntityIDList().end())
            for (const int id : *props->second) GameEntry::Entity().HideEntity(id);
        Road().BreakFloor(top);
    }
    // The floors were broken by hand and not by the ball, so the finish is triggered by hand as
    // well.
    Road().FinishTrigger()->Finish();
    StepSeconds(1);
    Shot("prize-empty");
    EXPECT_FALSE(Find(kMultiply));
    // This button is found by its visible label, not by a handler's name.
    EXPECT_EQ(Collect("返回主页"), 0);
}

// The hole in the veil stays over the bomb, then over the clock on the first floor.
TEST_F(StageTest, TheEndlessTutorialKeepsItsHoleOnWhatItShowsWhenTheWindowChangesShape) {
    // The spotlight's centre is relative to the veil, so the veil's own centre is added before
    // comparing it with other positions.
    const auto hole = [] {
        const Node* veil = Find("NoticeHole").value().node;
        return veil->WorldRect().Center() + veil->GetComponent<Spotlight>()->Center();
    };
    const auto bomb = [] { return Vec2(Find("TimeProcess/Bomb").value().node->Position()); };
    // The prop stands in the 3D scene. Its viewport position, a fraction of the screen, is scaled
    // to pixels and then converted to the canvas units in which the hole is measured.
    const auto clock = [this] {
        const Vec3 seen = GameEntry::MainCamera()->WorldToViewportPoint(Road().FirstPropOf(1)->GetNode()->Position());
        return CanvasScaler::ScreenToCanvas(Vec2(seen) * Screen::Size());
    };
    Preferences().DeleteKey(Constant::DataKey::EndlessGuide);
    StartAt(2);
    Enter(kEndlessButton);
    // The two lambdas have different types, so both are wrapped in std::function to share one
    // list.
    for (const auto& shown : {std::function<Vec2()>(bomb), std::function<Vec2()>(clock)}) {
        // The default size comes last, which also restores the window for the next panel.
        for (const PixelSize size : {PixelSize(400, 900), Screen::kDefaultSize}) {
            Screen::SetWindowSize(size);
            Step(2);
            EXPECT_LT(glm::distance(hole(), shown()), 1) << size.x << "x" << size.y;
        }
        Drive().TapAt(kPressPoint);
        Step(2);
    }
}

TEST_F(StageTest, AnEndlessStageRunsFromItsTutorialToItsResult) {
    Preferences().DeleteKey(Constant::DataKey::EndlessGuide);
    StartAt(2);
    Config().EndlessTime = 12;
    Config().EndlessGetPrizeScore = 10;
    // The first round meets the tutorial and collects plainly. The second finds the tutorial
    // recorded as seen and takes the doubled prize.
    for (const int factor : {1, 2}) {
        Enter(kEndlessButton);
        for (const char* panel : {"BombGuide", "PropGuide"}) {
            ASSERT_EQ(Find(panel).has_value(), factor == 1);
            if (factor == 1) Drive().TapAt(kPressPoint);
            StepSeconds(1);
        }
        EXPECT_FALSE(Find("NoticeHole"));
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(Preferences().GetInt(Constant::DataKey::EndlessGuide, -1), 0);
        // The taps that dismissed the panels must not have counted as play: no floor is broken and
        // the clock still stands at its full 12 seconds.
        EXPECT_EQ(Road().BreakTotalRoad(), 0);
        EXPECT_EQ(TextOf("LeftTimeText"), "12");
        EXPECT_EQ(TextOf("Score"), "0");

        PlayToResult();
        Shot("result-endless");
        EXPECT_THAT(Road().RoadEntityIDList(), IsEmpty());
        // A copy taken before collecting, so that later changes to the current prize cannot alter
        // the expected amounts.
        const StagePrize prize = StagePrize::Current();
        ASSERT_GT(prize.PrizeGold, 0);
        ASSERT_GT(prize.PrizeDiamond, 0);
        const double goldBefore = Player().ShownGold();
        EXPECT_EQ(Collect(factor == 1 ? kCollect : kMultiply), prize.PrizeDiamond * factor);
        EXPECT_NEAR(Player().ShownGold() - goldBefore, prize.PrizeGold * factor, prize.PrizeGold / 10);
    }
    EXPECT_THAT(TakeAdPlaces(), ElementsAre("20"));
}

// A completion banner rests at the top of the home screen; in a stage, and at its end, it keeps off the bar or the
// bomb, the score and the clock there.
TEST_F(StageTest, ABannerNeverHidesTheTopOfAStage) {
    StartAt(2);
    Config().EndlessTime = 1;
    // Adds a completed task, measures the banner while it rests and returns once it has gone,
    // about 2.8 seconds later. That leaves the screen clear for the next call.
    const auto bannerRests = [this] {
        UIExtension::GetUIForm<TweetForm>(UIFormId::TweetForm)->AddTask(1);
        StepSeconds(0.8);
        const Rect rest = Find("TaskItem").value().rect;
        StepSeconds(2);
        EXPECT_FALSE(Find("TaskItem"));
        return rest;
    };
    // Two rectangles are apart when one lies wholly to one side of the other along either axis,
    // and touching edges count as apart. Parts that are not on screen are skipped, which lets one
    // check serve both the stage and its result.
    const auto hidesNothingAtTheTop = [](const Rect& banner) {
        for (const char* part : {"LevelProcess", "TimeProcess", "Score", "PlayTime", "Best"})
            if (const auto found = Find(part)) {
                const Rect& rect = found->rect;
                EXPECT_TRUE(banner.max.x <= rect.min.x || rect.max.x <= banner.min.x || banner.max.y <= rect.min.y ||
                            rect.max.y <= banner.min.y)
                    << part;
            }
    };

    // The canvas y grows upwards, so the banner's lower edge must lie above 1920 * 0.75 = 1440.
    EXPECT_GT(bannerRests().min.y, 1920 * 0.75f);
    Enter(kEndlessButton);
    // The check below skips missing parts and would pass on an empty screen, so the clock's
    // presence is asserted first.
    ASSERT_TRUE(Find("LeftTimeText"));
    // The tower has not been pressed yet, so the banner's 2.8 seconds do not use up the single
    // second of play.
    hidesNothingAtTheTop(bannerRests());
    Drive().TapAt(kPressPoint);
    AwaitOpen(UIFormId::BattleResultForm);
    StepSeconds(1);
    ASSERT_TRUE(Find("PlayTime"));
    hidesNothingAtTheTop(bannerRests());
}

TEST_F(StageTest, EggsHatchOnTheBoardAndLotteryPiecesWaitAtHome) {
    StartAt(2);
    Config().EndlessTime = 1;
    Enter(kEndlessButton);
    Drive().TapAt(kPressPoint);
    StagePrize::Current().PrizeEgg = 1;
    SkinRetroData::Instance().TempPiece = 3;
    AwaitOpen(UIFormId::BattleResultForm);
    // The pieces have left the temporary count by the time the result opens, though their prize
    // appears later, at home.
    EXPECT_EQ(SkinRetroData::Instance().TempPiece, 0);
    Collect(kMultiply);
    // One egg doubled by the advertisement makes two. They are recognised on the saved board as
    // balls valued 2 to 4, which the starting board does not have.
    EXPECT_EQ(std::ranges::count_if(SavedBoard(), [](int ball) { return ball >= 2 && ball <= 4; }), 2);
    AwaitOpen(UIFormId::GetPrizeForm);
}

TEST_F(StageTest, TheCountdownWaitsForAReviveAndASecondDeathEndsTheStage) {
    StartAt(2);
    Enter(kEndlessButton);
    Die();
    // Both clocks are read at the moment of death. Three seconds is short enough for the offer to
    // be still open, and neither clock may move meanwhile.
    const std::string secondsLeft = TextOf("LeftTimeText");
    const std::string clock = TextOf("PlayTime/Number");
    StepSeconds(3);
    EXPECT_FALSE(Find("ContinueButton"));
    EXPECT_EQ(TextOf("PlayTime/Number"), clock);
    Tap("OnReviveBtnClick");
    Step(2);
    // The countdown shows whole seconds and may tick over during the two steps, hence a tolerance
    // of 1.
    EXPECT_NEAR(std::stoi(TextOf("LeftTimeText")), std::stoi(secondsLeft), 1);
    EXPECT_NEAR(std::stod(TextOf("PlayTime/Number")), std::stod(clock), 0.1);

    // The revived ball cannot be killed while it is invincible, so the second death has to wait.
    StepUntil([] { return !IsInvincible(); });
    // Called directly because Die() would wait for an offer that this death does not bring.
    ASSERT_TRUE(TowerPlayer(Drive()).Die());
    AwaitOpen(UIFormId::BattleResultForm);
    EXPECT_FALSE(IsOpen(UIFormId::BlackMaskForm));
    Collect(kCollect);

    Enter(kEndlessButton);
    Die();
    AwaitOpen(UIFormId::BattleResultForm);  // nobody took the offer
}

TEST_F(StageTest, TheLastTenSecondsTickAndTheLastThreeUrgently) {
    StartAt(2);
    Config().EndlessTime = 12;
    Enter(kEndlessButton);
    // Collects the clock's text at each countdown sound, followed by "! " when the asset's name
    // contains "urgent" and by a space otherwise.
    std::string ticks;
    const Object listener;
    GameEntry::Sound().PlaySoundSuccess.Connect(&listener, [&](const SoundComponent::Request& sound) {
        if (sound.AssetName.find("countdown") == std::string::npos) return;
        ticks += TextOf("LeftTimeText") + (sound.AssetName.find("urgent") == std::string::npos ? " " : "! ");
    });
    Drive().TapAt(kPressPoint);
    // One second more than the clock holds, so that the last tick is heard too.
    StepSeconds(13);
    // Seconds 12 and 11 pass in silence. Ten sounds follow, the last three urgent.
    EXPECT_EQ(ticks, "10 9 8 7 6 5 4 3! 2! 1! ");
}

TEST_F(StageTest, AStageRevivedWithNoTimeLeftEnds) {
    StartAt(2);
    Config().EndlessTime = 2;
    Enter(kEndlessButton);
    Drive().TapAt(kPressPoint);
    // The clock reads 0 but the result has not opened yet. The death is forced directly, since
    // playing on to an obstacle could miss this short gap.
    StepUntil([] { return TextOf("LeftTimeText") == "0"; });
    Game().FailStage();
    BallEntity::Instance()->OnDie();
    Tap("OnReviveBtnClick");
    AwaitOpen(UIFormId::BattleResultForm);
    Step(10);
    // Reviving must not give the ball its invincible run when no time is left to play.
    EXPECT_FALSE(IsOpen(UIFormId::InvincibleForm));
}

TEST_F(StageTest, ATimeGainKeepsTheFusesLengthEvenAtZero) {
    StartAt(2);
    Config().EndlessTime = 2;
    Enter(kEndlessButton);
    Drive().TapAt(kPressPoint);
    const Ref<Image> fuse = Find("Fuse")->node->GetComponent<Image>();
    StepSeconds(1);
    const float before = fuse->FillAmount();
    StageForms::PlayScreen()->GetTimeProp(2);
    Step(20);
    Shot("time-gain");
    EXPECT_EQ(TextOf("LeftTimeText"), "3");
    EXPECT_EQ(TextOf("MainText"), "+2");
    // The gain leaves the fuse where it stood and spreads the longer time over that length. From 3
    // seconds left, 20 steps of a third of a second in all leave 8/3, and 8/3 / 3 = 8/9 of the
    // earlier fill.
    EXPECT_NEAR(fuse->FillAmount(), before * 8 / 9, 0.02);

    StepUntil([] { return TextOf("LeftTimeText") == "0"; });
    EXPECT_FALSE(Find("MainText"));
    // At zero there is no remaining length to spread the time over, so the fuse has to be given
    // some again. Otherwise it would stay empty while the two new seconds run.
    StageForms::PlayScreen()->GetTimeProp(2);
    StepSeconds(1);
    EXPECT_GT(fuse->FillAmount(), 0.1f);
    AwaitOpen(UIFormId::BattleResultForm);
}

TEST_F(StageTest, APropOrAnAdvertisementRevivesTheBallInvincible) {
    StartAt(12);
    // One prop in stock: the first death uses it up, and the second has to fall back on the
    // advertisement.
    Player().SetResurgenceCount(1, true);
    Enter(kLevelButton);
    // The tower's turn tells whether the stage is running. It must hold still during the offer and
    // move again one step after the revival.
    const auto yaw = [] { return Road().GetNode()->LocalEulerAngles().y; };
    for (const bool byAd : {false, true}) {
        Die();
        const float yawAtDeath = yaw();
        StepSeconds(1);
        EXPECT_EQ(yaw(), yawAtDeath);
        EXPECT_EQ(Find("VideoIcon").has_value(), byAd);
        EXPECT_EQ(Find("PropIcon").has_value(), !byAd);
        const int broken = Road().BreakTotalRoad();
        Tap("OnReviveBtnClick");
        AwaitOpen(UIFormId::InvincibleForm);
        EXPECT_FALSE(IsOpen(UIFormId::BlackMaskForm) || BallEntity::Instance()->Dead());
        EXPECT_EQ(Player().GetResurgenceCount(), 0);
        EXPECT_EQ(TakeAdPlaces(), byAd ? std::vector<std::string>{"12"} : std::vector<std::string>{});
        Step();
        EXPECT_NE(yaw(), yawAtDeath);

        Drive().TapAt(kPressPoint);
        // Invincibility outlasts the press by about two seconds: at 1.7 it still holds and the
        // warning shows, and at 2.1 it is over and its forms are closed.
        StepSeconds(1.7);
        EXPECT_GT(Road().BreakTotalRoad(), broken);
        EXPECT_TRUE(IsInvincible() && Find("Warning"));
        StepSeconds(0.4);
        EXPECT_FALSE(IsInvincible() || IsOpen(UIFormId::InvincibleForm) || IsOpen(UIFormId::TimerForm));
    }
}

TEST_F(StageTest, AnOfferThatRunsOutRestartsTheSameTowerButAFailedAdvertisementWaits) {
    StartAt(12);
    Player().SetResurgenceCount(0, true);
    Enter(kLevelButton);
    // Brick, floor count and the red part of the first colour together stand for the tower's
    // identity, so equal values mean that the same tower was built again.
    const auto layout = [] { return std::tuple(Road().BrickID(), Road().CurrentCount(), Road().GetColor(0).r); };
    const auto first = layout();
    // A score high enough to become the best one, so that the restart can be seen to clear the
    // score and keep the record.
    Player().SetCurScore(12'345'678, GameMode::Survival);
    Die();
    // Read after the death, because floors broken on the way there may have added to the score.
    const int64_t score = Player().GetCurScore(GameMode::Survival);
    // The offer must still be open after 4.9 seconds and be gone by 5.4.
    StepSeconds(4.9);
    EXPECT_TRUE(IsOpen(UIFormId::BlackMaskForm));
    StepSeconds(0.5);
    EXPECT_FALSE(IsOpen(UIFormId::BlackMaskForm));
    EXPECT_EQ(layout(), first);
    EXPECT_EQ(Road().BreakTotalRoad(), 0);
    EXPECT_EQ(TextOf("Score"), "0");
    EXPECT_EQ(TextOf("Best/Number"), std::to_string(score));

    Die();
    Drive().SetAdOutcome(AdOutcome::Fail);
    Tap("OnReviveBtnClick");
    // Well past the time in which an untouched offer runs out. After a failed advertisement it
    // must stay until the player chooses.
    StepSeconds(8);
    Tap("回到主页");
    AwaitOpen(UIFormId::HomeLayer);
    EXPECT_FALSE(IsOpen(UIFormId::BlackMaskForm) || IsOpen(UIFormId::BattleResultForm));
}

TEST_F(StageTest, AStreakFillsTheGaugeAndOneThatFallsShortIsTold) {
    StartAt(12);
    Config().IsDebugNoObstacle = true;
    Enter(kLevelButton);
    Drive().Down(kPressPoint);
    // Released with the gauge nearly full but short of the top, which should bring the message for
    // a near miss and set the streak's floor count back to 0.
    StepUntil([] { return Game().PowerFillAmount() > 0.91f; });
    Step();
    Drive().Up();
    StepUntil([] { return Shows("只差一点"); });
    AwaitClosed(UIFormId::TimerForm);
    EXPECT_EQ(DataNodeHelper::Instance().GetDataNodeBreakRoadCount(), 0);

    // The second hold goes on until the gauge fills and the ball turns invincible.
    Drive().Down(kPressPoint);
    StepUntil(IsInvincible);
    StepUntil([] { return Shows("所向披靡"); });
    AwaitOpen(UIFormId::InvincibleForm);
}

TEST_F(StageTest, BeforeTheFirstPressThePlayerCanBuyPropsRecolourOrLeave) {
    StartAt(2);
    Player().SetResurgenceCount(0, true);
    for (const int visit : {1, 2}) {
        Enter(kLevelButton);
        Tap("GetResurgencePropBtnClick");
        Step(5);
        // A purchase adds two and nothing is spent between the visits, so the count reads 2 and
        // then 4.
        EXPECT_EQ(TextOf("ReviveProps/Number"), std::to_string(2 * visit));

        const std::string swatch = "Color" + std::to_string(visit);
        Tap(swatch);
        const Vec3 chosen = Find(swatch)->node->GetComponent<Image>()->GetColor();
        EXPECT_LT(glm::distance(Vec3(Road().GetColor(0)), chosen), 0.01f);
        // Buying and recolouring must not count as a press on the tower.
        EXPECT_EQ(Road().BreakTotalRoad(), 0);
        EXPECT_EQ(Collect("OnBackBtnClick"), 0);
    }
}

TEST_F(StageTest, ATimeLabelFollowsItsPointAndNoLabelOutlivesTheScreen) {
    StartAt(2);
    Enter(kLevelButton);
    StageForms::PlayScreen()->ShowTimePropUI({0, 0, -1});
    Step(10);
    // Finds the label by the end of its object path and gives its rectangle, or nothing when no
    // such object is visible.
    const auto label = [] {
        const std::vector<VisibleObject> all = ListVisibleObjects();
        const auto found = std::ranges::find_if(all, [](const auto& it) { return it.path.ends_with("]/Icon"); });
        return found == all.end() ? std::nullopt : std::optional(found->rect);
    };
    const float height = label().value().min.y;
    Drive().TapAt(kPressPoint);
    Step(20);
    // The label is tied to a point in the world, so it rises on the screen as the camera follows
    // the ball down.
    EXPECT_GT(label().value().min.y, height + 10) << "the camera has gone down";

    StageForms::PlayScreen()->EndlessGetPrize();
    // Leaves at once, while labels may still be showing. The next stage must start without them.
    Game().BackToHomeFromBattle();
    Enter(kLevelButton);
    EXPECT_FALSE(label());
}

TEST_F(StageTest, TheFirstStageEndsTheTutorial) {
    StartAt(1);
    // Set after the start and before entering, so that the stage opens with the guide still
    // unfinished.
    Preferences().SetInt(Constant::DataKey::guideIndex, 8);
    Enter(kLevelButton);
    EXPECT_TRUE(IsOpen(UIFormId::GuideForm));
    Drive().TapAt(kPressPoint);
    AwaitClosed(UIFormId::GuideForm);
    PlayToResult();
    Collect(kCollect);
    Enter(kLevelButton);
    EXPECT_FALSE(IsOpen(UIFormId::GuideForm));
}

TEST_F(StageTest, WithoutTheBoardTestGroupAGetsPastLoadingToo) {
    Configure(R"({"IsNoSynthesis": true, "AbTestDic": {"dovrin_ab_test": "A"}})");
    Start();
    // Home gives way to a stage by itself, so play begins here without Enter().
    AwaitClosed(UIFormId::HomeLayer);
    PlayToResult();
}

TEST_F(StageTest, WithoutTheBoardOneStageLeadsToTheNext) {
    Configure(R"({"IsNoSynthesis": true})");
    Start();
    StepSeconds(2);
    Shot("no-board");
    EXPECT_FALSE(IsOpen(UIFormId::HomeLayer) || IsOpen(UIFormId::GuideForm));
    // These parts belong to play with the board and must be absent when a stage follows directly
    // on another.
    for (const char* hidden : {"BackBtn", "GetResurgencePropBtn", "Diamonds"}) EXPECT_FALSE(Find(hidden)) << hidden;
    PlayToResult();
    EXPECT_FALSE(Find(kMultiply));
    Tap("下一关");
    Step(40);
    // Without the board a finished stage pays no diamonds, and the next one starts with a fresh
    // clock.
    EXPECT_EQ(Player().UserData().Diamond, 0);
    EXPECT_EQ(TextOf("ThisLevel/Number"), "2");
    EXPECT_EQ(TextOf("PlayTime/Number"), "00.00");

    Die();
    StepSeconds(1);
    Shot("no-board-failed");
    EXPECT_FALSE(Find("OnReviveBtnClick") || Find("OnBackMergeBtnClick"));
    // With neither a revival nor a way back on offer, a tap on the background starts play again.
    // The stage played to its result below proves it.
    Tap("OnBgBtnClick");
    Step(40);
    PlayToResult();
}

}  // namespace
}  // namespace Tarvok
