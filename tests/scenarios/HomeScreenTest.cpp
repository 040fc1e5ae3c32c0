/*
 * Plays the running game and checks what its home screen shows and stores: play buttons,
 * speed-ups, offline income, queued messages, hints and the counters in the top bar. A test sets
 * up a board or a configuration, starts the game, acts by taps or direct calls, lets frames pass,
 * and then reads texts, open forms and stored values. The player's state lives in singletons that
 * outlast the form, so a value has to be set before the screen that reads it opens. ReturnAtStage
 * keeps to that order when it replaces the home screen with a fresh one.
 */
#include "engine/core/Clock.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "framework/EventComponent.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/CurrencyView.h"
#include "game/merge/FlyEvents.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/home/HomeLayer.h"
#include "game/online/TimeUtils.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/HintEvents.h"
#include "game/player/PlayerService.h"
#include "game/player/TaskData.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/tower/GameHelper.h"
#include "game/tower/road/RoadHelper.h"
#include "support/BoardTest.h"
#include "support/LateClock.h"

namespace Tarvok {
namespace {

class HomeScreenTest : public BoardTest {
protected:
    // Looked up again at each call, because ReturnAtStage closes the form that an earlier
    // reference would point to. The home screen must be open.
    static HomeLayer& Screen() { return *UIExtension::GetUIForm<HomeLayer>(UIFormId::HomeLayer); }
    static std::string TextOf(std::string_view name) { return Find(name).value().text.value(); }
    static int Stored(const char* key) { return GMDictionaryData::Instance().GetInt(key, 0); }

    // Comes home as from a stage, having reached that one.
    void ReturnAtStage(int stage) {
        // Some tests come here while still at home. Without this close the old form would satisfy
        // AwaitOpen below, and the new stage would not have been read by a fresh screen.
        UIExtension::CloseUIForm(UIExtension::GetUIForm(UIFormId::HomeLayer));
        PlayerService::Instance().SetGameLevel(stage, GameMode::Survival);
        GameHelper::Instance().BackToHomeFromBattle();
        AwaitOpen(UIFormId::HomeLayer);
        Step(2);
    }
};

TEST_F(HomeScreenTest, EachPlayButtonStartsItsModeOnceItIsUnlocked) {
    struct Case {
        int stage;
        const char* button;
        std::optional<GameMode> mode;
    };
    StartWith({0, kEmpty, kEmpty, kEmpty});
    // Stages 4 and 5 share a button but differ in mode; 30 and 31, and 70 and 71, lie on either
    // side of an unlock. An empty mode means that the tap must leave the player at home.
    for (const Case& c : {Case{4, "PlayButton", GameMode::Survival},
                          {5, "PlayButton", GameMode::Prize},
                          {30, "EndlessButton", {}},
                          {31, "EndlessButton", GameMode::Time},
                          {70, "PlayHardButton", {}},
                          {71, "PlayHardButton", GameMode::Hard}}) {
        SCOPED_TRACE(c.stage);
        ReturnAtStage(c.stage);
        Drive().TapAt(Find(c.button)->rect.Center());
        Step(10);
        EXPECT_EQ(IsOpen(UIFormId::BattleSceneForm), c.mode.has_value());
        EXPECT_NE(IsOpen(UIFormId::HomeLayer), c.mode.has_value());
        // For a locked button value_or yields the current mode, which then equals itself, so this
        // line tests the mode of unlocked buttons alone.
        EXPECT_EQ(RoadHelper::Mode(), c.mode.value_or(RoadHelper::Mode()));
    }
}

TEST_F(HomeScreenTest, AStageStartedWhileTheButtonsLeaveCallsOffTheBallSelection) {
    StartWith({0, kEmpty, kEmpty, kEmpty});
    const Vec2 cell = At(1);
    Tap("ChangeBallButton");
    // Follows at once, without waiting for the ball selection to open, so that both requests are
    // under way together.
    Tap("PlayButton");
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(UIFormId::TagSelectBallForm));
    ReturnAtStage(1);
    EXPECT_EQ(At(1), cell);
    DragBall(1, 2);
    // Cells count from 1 and this list from 0: the drag from cell 1 to cell 2 moves ball 0 from
    // the first entry to the second.
    EXPECT_THAT(Board(), testing::ElementsAre(kEmpty, 0, kEmpty, kEmpty));
}

TEST_F(HomeScreenTest, WithoutPlaysEndlessCostsAnAdvertisementOrAWait) {
    StartWith({0, kEmpty, kEmpty, kEmpty});
    GMDictionaryData::Instance().SetValue(Constant::DataKey::EndlessPlayables, 0);
    ReturnAtStage(31);
    Drive().SetAdOutcome(AdOutcome::Fail);
    Tap("EndlessButton");
    StepSeconds(2);
    EXPECT_TRUE(IsOpen(UIFormId::HomeLayer));
    EXPECT_EQ(Stored(Constant::DataKey::EndlessPlayables), 0);
    // The wait for a play is ten minutes: 600 seconds less the 2 stepped above leave 598.
    EXPECT_EQ(TextOf("TimeText"), "00:09:58");

    Drive().SetAdOutcome(AdOutcome::Watch);
    Tap("EndlessButton");
    AwaitOpen(UIFormId::BattleSceneForm);
    EXPECT_EQ(Stored(Constant::DataKey::EndlessPlayables), 1);

    Drive().Away(600);
    ReturnAtStage(31);
    // The one play left over and the one earned by 600 seconds away make 2.
    EXPECT_TRUE(Shows("无尽模式 2"));
}

TEST_F(HomeScreenTest, SpeedUpsAddUpAndRunOnlyAtHome) {
    StartWith({0, kEmpty, kEmpty, kEmpty});
    Screen().SetDoubleTime(10, false);
    Screen().SetDoubleTime(false);
    // The first call gives 10 seconds and the second 180, together 190, or 3:10.
    EXPECT_EQ(TextOf("SpeedUpText2"), "00:03:10");
    EXPECT_EQ(TextOf("SpeedUpText"), "加速 200%");

    Tap("PlayButton");
    StepSeconds(5);
    ReturnAtStage(1);
    EXPECT_EQ(Stored(Constant::DataKey::Skill_102_Time), 190);

    StepSeconds(190);
    EXPECT_EQ(TextOf("SpeedUpText2"), "加速");
    EXPECT_EQ(TextOf("SpeedUpText"), "加速 100%");
}

TEST_F(HomeScreenTest, OfflineIncomeNeedsSixMinutesAndABall) {
    struct Case {
        int seconds;
        int ball;
        bool isPaid;
    };
    StartWith({0, kEmpty, kEmpty, kEmpty});
    // The paid case comes last, since the OfflineForm it opens is not closed here and a later case
    // would find it still open.
    for (const Case& c : {Case{355, 0, false}, {3600, kEmpty, false}, {361, 0, true}}) {
        // The time away is reckoned at the board as it is on the return.
        ReplaceBoard({c.ball, kEmpty, kEmpty, kEmpty});
        Step(5);
        Drive().Away(c.seconds);
        StepSeconds(1);
        EXPECT_EQ(IsOpen(UIFormId::OfflineForm), c.isPaid) << c.seconds;
    }
}

TEST_F(HomeScreenTest, PopUpsWaitForTheFingerAndOutliveAStage) {
    StartWith({0, kEmpty, kEmpty, kEmpty});
    Drive().Down(At(1));
    Screen().SetPopMsgForm("第一", true);
    StepSeconds(1);
    EXPECT_FALSE(Shows("第一"));
    Drive().Up();
    StepUntil([] { return Shows("第一"); });

    Screen().SetPopMsgForm("第二", true);
    // The stage starts before the message can show. It was queued on a screen that is then closed,
    // and must appear on the one opened afterwards.
    Tap("PlayButton");
    StepSeconds(1);
    EXPECT_FALSE(Shows("第二"));
    ReturnAtStage(1);
    StepUntil([] { return Shows("第二"); });
}

TEST_F(HomeScreenTest, AnUnreadableOfflineStampDoesNotStopTheQueue) {
    StoredSettings().SetString(Constant::DataKey::OfflineTime, "yesterday");
    StartWith({0, kEmpty, kEmpty, kEmpty});
    Screen().SetPopMsgForm("之后", true);
    StepUntil([] { return Shows("之后"); });
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(HomeScreenTest, TheTaskHintShowsWhileARewardWaits) {
    StartWith({0, kEmpty, kEmpty, kEmpty});
    TaskData& tasks = TaskData::Instance();
    // The hint is worked out again when this event fires, so each change to the task data below is
    // followed by the event and two frames.
    const auto showsHint = [this] {
        GameEntry::Event().Fire(nullptr, TaskHintChangeEventArgs{});
        Step(2);
        return Find("TaskButton/Hint").has_value();
    };
    EXPECT_TRUE(showsHint());
    tasks.signTimestamp = TimeUtils::CurrentNetTimeLong();
    EXPECT_FALSE(showsHint());
    tasks.DailyOf(1).count = 1'000'000;
    EXPECT_TRUE(showsHint());
    // Puts the daily record back by one day, so the finished task in it no longer counts as a
    // waiting reward.
    tasks.dailyDateTime -= 86400;
    EXPECT_FALSE(showsHint());
    tasks.AchieveOf(1).achieveTimestamp = 1;
    EXPECT_TRUE(showsHint());
}

// LateClock is the first base, so it is constructed before the game's fixture and destroyed after
// it.
class LateClockHomeTest : protected LateClock, public HomeScreenTest {};

TEST_F(LateClockHomeTest, TheDotsThatWaitForTheServersTimeShowOnceItComes) {
    m_now = Clock::UnixMilliseconds() / 1000;
    Configure(fmt::format("{{{}}}", TimeSettings()));
    StartWith({0, kEmpty, kEmpty, kEmpty});
    ASSERT_FALSE(TimeUtils::IsNetTime());
    EXPECT_FALSE(Find("TaskButton/Hint") || Find("GashaponButton/Canvas/Hint"));
    StepUntil(TimeUtils::IsNetTime, 4000);
    Step(2);
    EXPECT_TRUE(Find("TaskButton/Hint")) << "the sign-in of a new player waits";
    EXPECT_TRUE(Find("GashaponButton/Canvas/Hint")) << "so does the free draw";
}

// Up to the largest amounts the game holds, in the widest letters that their units come in.
TEST_F(HomeScreenTest, TheTopBarShowsEveryAmountAtOneSizeClearOfTheAdvertisement) {
    constexpr float kClearance = 12;
    StartWith({0, kEmpty, kEmpty, kEmpty});
    PlayerService& player = PlayerService::Instance();
    const Rect button = Find("DiamondAdButton")->rect;
    const float size = Find("GoldText")->node->GetComponent<Text>()->FontSize();
    const std::pair<double, int64_t> amounts[] = {{9.99999e257, 987'654'321},      // 999,999cw and 987,654K
                                                  {9.99999e305, 999'999'999'999},  // 999,999dm and 999,999M
                                                  {std::numeric_limits<double>::max(), INT64_MAX}};
    for (const auto& [gold, diamonds] : amounts) {
        // Adds the difference alone. Adding the whole maximum to a balance already held would take
        // the double to infinity and overflow the int64_t.
        player.AddGold(gold - player.UserData().Gold);
        player.AddDiamond(diamonds - player.UserData().Diamond);
        StepSeconds(1.5);
        for (const char* amount : {"GoldText", "DiamondText"}) {
            EXPECT_EQ(Find(amount)->node->GetComponent<Text>()->Layout().characters.front().size, size)
                << TextOf(amount);
            EXPECT_LE(Find(amount)->rect.max.x + kClearance, button.min.x) << amount;
        }
        if (diamonds == 987'654'321) Shot("top-bar");
    }
    EXPECT_GE(button.min.x, Find("DiamondPlate")->rect.max.x);
    EXPECT_GE(Find("DiamondAdButton/Reward")->rect.min.y, button.min.y);
}

TEST_F(HomeScreenTest, TheDiamondAdvertisementPaysFiveAndFliesEight) {
    StartWith({0, kEmpty, kEmpty, kEmpty});
    const Node* counter = Screen().GetComponent<CurrencyEntity>()->diamond;
    const int parts = counter->ChildCount();
    Tap("OnDiamondAd");
    StepUntil([] { return TextOf("DiamondText") == "5"; });
    // Eight is the number of icons in flight, which hang under the counter as children; the amount
    // paid is five.
    EXPECT_EQ(counter->ChildCount(), parts + 8);
}

TEST_F(HomeScreenTest, ClearingOneDiamondFlightSparesTheNextAndCoinsAreReused) {
    StartWith({0, kEmpty, kEmpty, kEmpty});
    CurrencyEntity* bar = Screen().GetComponent<CurrencyEntity>();
    CurrencyView view(bar);
    const int parts = bar->diamond->ChildCount();
    int landings = 0;
    for (int flight = 1; flight <= 2; ++flight) {
        view.AddCoin(1000, kFlyOrigin);
        view.AddDiamond(8, kFlyOrigin, [&] { ++landings; });
        StepSeconds(3.5);
        // The callback runs once for a flight, not once for each of its eight diamonds.
        EXPECT_EQ(landings, flight);
    }
    StepSeconds(1);
    EXPECT_EQ(bar->diamond->ChildCount(), parts);
    // The count taken from the diamond counter serves here too, so both counters must start with
    // equally many children. Two flights leave one coin behind, which shows that it was used
    // again.
    EXPECT_EQ(bar->coin->ChildCount(), parts + 1);
}

TEST_F(HomeScreenTest, TestGroupAClosesTheFirstHomeScreenAndStillGetsItsBoard) {
    Configure(R"({"m_AbTestDic": {"dovrin_ab_test": "A"}})");
    Start();
    Step(30);
    // Two openings: the first screen, which this group closes, and the one that replaces it.
    EXPECT_EQ(SynthesisHelper::Instance().OpenHomeCount(), 2);
    AwaitOpen(UIFormId::GuideForm);
    EXPECT_EQ(Board().size(), 4u);
}

}  // namespace
}  // namespace Tarvok
