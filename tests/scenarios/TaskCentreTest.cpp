/*
 * Plays sign-in, daily tasks and achievements through the task screen and checks the diamonds,
 * skins, records and analytics events that result. Progress comes from Report, from play, or from
 * records written straight into TaskData. Claim and Press look rows up by their visible text, so
 * OpenTasks has to come before them and the right tab has to be showing. Sign-in and the daily
 * reset follow the server's day, which is why the fixture waits for network time before a test
 * begins.
 */
#include <fmt/format.h>

#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "framework/EventComponent.h"
#include "game/common/GMNotification.h"
#include "game/features/tasks/AchieveRules.h"
#include "game/features/tasks/SigninView.h"
#include "game/features/tasks/TweetForm.h"
#include "game/framework_layer/UIExtension.h"
#include "game/online/TimeUtils.h"
#include "game/player/PlayerService.h"
#include "game/player/TaskData.h"
#include "game/player/TaskManager.h"
#include "game/shell/GameEntry.h"
#include "game/tower/road/RoadHelper.h"
#include "support/BoardTest.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;

constexpr int kHour = 3600;

class TaskCentreTest : public BoardTest {
protected:
    void SetUp() override {
        // The two equal balls allow one real merge, which the daily task test makes with
        // DragBall(1, 2).
        StartWith({0, 0, kEmpty, kEmpty});
        StepUntil(TimeUtils::IsNetTime);
    }

    static TaskData& Tasks() { return TaskData::Instance(); }
    static int64_t Diamonds() { return PlayerService::Instance().UserData().Diamond; }
    static bool HasHint(const std::string& tab) { return Find(tab + "/Hint").has_value(); }

    void Report(TaskType type, int count) {
        TaskManager::Count(nullptr, TaskEventArgs{count, type});
        Step(2);
    }

    // Past whatever greets a returning player.
    void OpenTasks(std::string_view tab = {}) {
        StepSeconds(1);
        for (const UIFormId popUp : {UIFormId::OfflineForm, UIFormId::NoticeForm, UIFormId::SkinRetroEventForm}) {
            UIExtension::CloseUIForm(UIExtension::GetUIForm(popUp));
            StepSeconds(0.5);
        }
        Tap("OnTask");
        AwaitOpen(UIFormId::TaskForm);
        StepSeconds(0.3);
        // Without a tab name the form stays on the tab it chose itself, which is what
        // OpensOnTheFirstTabWithSomethingToClaim examines.
        if (!tab.empty()) Tap(tab);
        Step(2);
    }

    // A part of the row in sight that has this text.
    static Node& InRow(std::string_view text, std::string_view part) {
        // The text and the part are found through their common parent, so the text has to be a
        // direct child of the row. If the text is not in sight, value() throws and the test fails.
        return *Find(text).value().node->Parent()->Require(part);
    }

    void Press(std::string_view text, std::string_view button) {
        const Node& node = InRow(text, button);
        // A failed ASSERT returns from this helper only: the tap is left out, but the calling test
        // runs on.
        ASSERT_TRUE(node.IsActive()) << text << " shows no " << button;
        Drive().TapAt(node.Position());
    }
    void Claim(std::string_view text) { Press(text, "Get/Pulse/GetButton"); }

    // What a download from the server does to the records.
    void Download(const TaskData& records) {
        Tasks().CopyData(records);
        // The records are replaced before the notification goes out, so that whoever answers it
        // reads the new values.
        GMNotification::Instance().Push(nullptr, Constant::Notification::EventId_Home,
                                        Constant::Notification::UpDataAllData);
        Step(3);
    }

    // The values that came with each analytics event of that number, since the native calls were last taken.
    std::vector<std::string> TakeEvents(int32_t id) {
        // All native calls are taken, and those that do not match are dropped. Two event numbers
        // can therefore not be asked for one after the other over the same stretch of play. An
        // event without a value is kept as an empty string, so the size still counts it.
        std::vector<std::string> values;
        for (const NativeCall& call : Drive().TakeNativeCalls())
            if (call.method == "onEvent" && call.arguments.at(0) == NativeValue(id))
                values.push_back(call.arguments.size() > 1 ? std::get<std::string>(call.arguments[1]) : "");
        return values;
    }
};

TEST(SigninDayTest, FollowsTheLastSignedDayAndWrapsAfterSeven) {
    // Progress is the last signed day. With 3, the day is 3 if today is signed and 4 if not; after
    // 7 an unsigned day wraps to 1. A negative progress counts as none.
    const struct {
        int progress;
        bool signedToday;
        int day;
    } cases[] = {{0, false, 1}, {3, true, 3}, {3, false, 4}, {7, true, 7}, {7, false, 1}, {-2, false, 1}};
    for (const auto& c : cases) EXPECT_EQ(CurrentSigninDay(c.progress, c.signedToday), c.day) << c.progress;
}

TEST_F(TaskCentreTest, SignsInOnEightDaysRunning) {
    int day = 0;
    for (const int reward : {10, 15, 20, 20, 25, 30, 60, 10}) {
        // The postfix increment numbers the cells from the old value: 0 gives Day1, 6 gives Day7
        // and 7 gives Day1 again, where the reward is back at 10.
        const std::string cell = fmt::format("Day{}", day++ % 7 + 1);
        SCOPED_TRACE(cell);
        OpenTasks();
        EXPECT_TRUE(HasHint("SignTab"));
        EXPECT_TRUE(Find(cell + "/Current"));
        EXPECT_FALSE(Find(cell + "/Mask"));

        const int64_t before = Diamonds();
        Tap("SignButton");
        EXPECT_EQ(Diamonds(), before + reward);
        EXPECT_TRUE(Find(cell + "/Mask"));
        // Day2 is masked from the second day to the seventh. On the eighth the calendar starts
        // over, so the mask of the first round has to be gone.
        EXPECT_EQ(Find("Day2/Mask").has_value(), cell != "Day1");
        EXPECT_FALSE(Find("SignButton") || Find("SignAdButton") || HasHint("SignTab"));
        EXPECT_EQ(TakeEvents(110024).size(), 1);

        Tap("OnBack");
        Step(2);
        EXPECT_FALSE(HasHint("TaskButton"));
        Drive().Away(24 * kHour);
    }
}

TEST_F(TaskCentreTest, OnlyAWatchedAdvertisementTriplesTheSignIn) {
    OpenTasks();
    const int64_t before = Diamonds();
    Drive().SetAdOutcome(AdOutcome::Cancel);
    Tap("SignAdButton");
    Step(3);
    EXPECT_FALSE(Tasks().IsSignedToday());

    Drive().SetAdOutcome(AdOutcome::Watch);
    Tap("SignAdButton");
    Step(3);
    // The balance was read before the cancelled advertisement, so this also shows that cancelling
    // paid nothing. The first day's 10 diamonds, tripled, make 30.
    EXPECT_EQ(Diamonds(), before + 30);
    EXPECT_EQ(TakeEvents(110025).size(), 1);
}

TEST_F(TaskCentreTest, ALateAdvertisementPaysNothingOnASignedDay) {
    OpenTasks();
    const int64_t before = Diamonds();
    // The advertisement gives no answer of its own, so the test can sign in the plain way first
    // and deliver the reward by hand afterwards.
    Drive().SetAdOutcome(AdOutcome::Never);
    Tap("SignAdButton");
    Tap("SignButton");
    Drive().Send("onVideoAdReward", "1#2#3");
    EXPECT_EQ(Diamonds(), before + 10);
    EXPECT_EQ(Tasks().signProgress, 1);
}

TEST_F(TaskCentreTest, ADailyTaskIsCompletedClaimedAndResetAtTheServersMidnight) {
    // These 29 reports leave the thirtieth merge to the drag below, so the task is completed by
    // real play.
    for (int merge = 0; merge < 29; ++merge) Report(TaskType::Dovrin, 1);
    StepSeconds(2.5);
    DragBall(1, 2);
    EXPECT_TRUE(Find("TaskItem"));
    EXPECT_TRUE(Shows("合成30次小球"));
    StepSeconds(2);

    OpenTasks("DailyTab");
    const int64_t before = Diamonds();
    EXPECT_TRUE(HasHint("DailyTab"));
    Claim("合成30次小球");
    EXPECT_EQ(Diamonds(), before + 10);
    EXPECT_TRUE(InRow("合成30次小球", "Got").IsActive());
    EXPECT_FALSE(HasHint("DailyTab"));
    EXPECT_THAT(TakeEvents(70000), ElementsAre("1"));

    // The test begins at the server's noon.
    Tap("OnBack");
    // Noon plus 11 hours 58 minutes is just short of midnight, and the two minutes further down
    // cross it. The test itself must use up less than two minutes before this point.
    Drive().Away(12 * kHour - 120);
    OpenTasks("DailyTab");
    EXPECT_TRUE(Find("30/30"));
    Tap("OnBack");
    Drive().Away(120);
    OpenTasks("DailyTab");
    EXPECT_TRUE(Find("0/30"));
    EXPECT_TRUE(InRow("合成30次小球", "Go").IsActive());
}

TEST_F(TaskCentreTest, BannersTakeTurnsWithAchievementsFirst) {
    // The daily task is counted first and finds the banner idle; the last one has to wait for both achievements.
    Report(TaskType::PlayEndless, 1);
    // 3300 is the first achievement's 300 plus the 3000 more of the next in its chain, and it also
    // passes the daily task's 500. This one report therefore queues three banners.
    Report(TaskType::BreakBrick, 3300);
    StepSeconds(1);
    for (const char* text : {"玩1局无尽模式", "击碎300层积木", "再击碎3000层积木", "击碎500层积木"}) {
        EXPECT_TRUE(Find(text)) << text;
        // Two optionals that differ in having a value mean that exactly one kind of banner is on
        // the screen.
        EXPECT_NE(Find("AchieveItem").has_value(), Find("TaskItem").has_value());
        EXPECT_EQ(Find("AchieveItem").has_value(), Find("AchieveItem/Icon/2").has_value());
        StepSeconds(2);
    }
    EXPECT_FALSE(Find("AchieveItem") || Find("TaskItem"));
}

// On the home screen a banner slides out from under the counters, which a completion often changes, and rests
// between the buttons at the sides.
TEST_F(TaskCentreTest, ABannerHidesNoCounterOrButtonOfTheHomeScreen) {
    // Two rectangles are apart if one ends before the other begins on either axis. Edges that
    // merely touch count as apart.
    const auto apart = [](const Rect& a, const Rect& b) {
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    };
    for (const PixelSize window : {PixelSize(540, 960), PixelSize(400, 900)}) {
        Screen::SetWindowSize(window);
        UIExtension::GetUIForm<TweetForm>(UIFormId::TweetForm)->AddTask(1);
        int shown = 0;
        // The step stands in the loop header so that the continue below still moves on to the next
        // frame.
        for (int frame = 0; frame < 130; ++frame, Step()) {
            const std::optional<VisibleObject> banner = Find("TaskItem");
            if (!banner) continue;
            ++shown;
            for (const char* part : {"ExpIcon", "GoldPlate", "DiamondPlate", "DiamondAdButton", "SpeedText",
                                     "MenuButton", "TaskButton", "GashaponButton", "SkinRetroButton"})
                EXPECT_TRUE(apart(banner->shown, Find(part).value().rect)) << part << " at " << window.y;
        }
        // Without this count the loop would pass even if no banner had ever appeared.
        EXPECT_GT(shown, 100);
        EXPECT_FALSE(Find("TaskItem"));
    }
}

TEST_F(TaskCentreTest, OpensOnTheFirstTabWithSomethingToClaim) {
    Report(TaskType::BreakBrick, 3300);
    // Long enough for all three banners, at about two seconds each.
    StepSeconds(7);
    // The tab is chosen when the form opens, so each change has to be followed by closing and
    // opening it again.
    const auto reopen = [&] {
        Tap("OnBack");
        OpenTasks();
    };
    OpenTasks();
    EXPECT_TRUE(HasHint("DailyTab") && HasHint("AchieveTab"));
    Tap("SignButton");
    reopen();
    Claim("击碎500层积木");
    reopen();

    const int64_t before = Diamonds();
    Claim("击碎300层积木");
    EXPECT_TRUE(HasHint("AchieveTab"));
    Claim("再击碎3000层积木");
    EXPECT_FALSE(HasHint("AchieveTab"));
    EXPECT_EQ(Diamonds(), before + 10 + 20);
    EXPECT_THAT(TakeEvents(71000), ElementsAre("11", "12"));

    // Claimed rows go to the end only at the next showing.
    EXPECT_TRUE(Find("击碎300层积木"));
    reopen();
    // With nothing left to claim the form opens on the sign-in tab.
    EXPECT_TRUE(Find("Signed"));
    Tap("AchieveTab");
    Step(2);
    EXPECT_FALSE(Find("击碎300层积木"));
}

TEST_F(TaskCentreTest, AchievementsAreOrderedAndLockedByChainAndMode) {
    Tasks().achieves = {{1, 5, 9, 9}, {2, 15, 9, 0}, {3, 5}, {8, 1}};
    // Each state has its own band, and the id is subtracted within it: 100000 - 2 for a reward
    // waiting to be claimed, 10000 - 3 for progress already made, 1000 - 6 and 100 - 4 below
    // those. In a band the lower id ranks higher.
    const std::pair<int, int> priorities[] = {{1, -2}, {2, 99998}, {3, 9997}, {4, 96}, {6, 994}, {26, 974}};
    for (const auto& [id, priority] : priorities) EXPECT_EQ(AchieveComparer::GetPriority(id), priority) << id;

    // The stage gates are tried on both sides: 26 opens at 31 and 35 at 71. Achievements 27 and 36
    // stay locked beyond those stages, so reaching the stage is not enough for them.
    const struct {
        int id, stage;
        bool locked;
    } cases[] = {{4, 1, true},   {6, 1, false},  {8, 1, false},   {26, 30, true}, {26, 31, false},
                 {27, 31, true}, {35, 70, true}, {35, 71, false}, {36, 99, true}};
    for (const auto& c : cases) {
        PlayerService::Instance().SetGameLevel(c.stage, GameMode::Survival);
        EXPECT_EQ(IsAchieveLocked(c.id), c.locked) << c.id << " at stage " << c.stage;
    }
}

TEST_F(TaskCentreTest, ASkinIsShownAndWornUnlessItIsOwned) {
    // The zero at the end marks the reward as not yet claimed.
    Tasks().achieves = {{5, 100, 9, 0}, {31, 500, 9, 0}};
    PlayerService::Instance().GetSkin(117);
    OpenTasks("AchieveTab");
    Claim("再通过100个关卡");
    // Gives a prize form time to appear, as its absence would prove little in the same frame.
    Step(10);
    EXPECT_FALSE(IsOpen(UIFormId::GetPrizeForm));
    EXPECT_NE(PlayerService::Instance().GetCurrentBallId(), 117);

    Claim("无尽模式单局得分达到500");
    AwaitOpen(UIFormId::GetPrizeForm);
    EXPECT_EQ(PlayerService::Instance().GetCurrentBallId(), 106);
}

TEST_F(TaskCentreTest, KillingTheGameNeitherRepeatsNorLosesAClaim) {
    Report(TaskType::PlayEndless, 1);
    Tasks().achieves = {{31, 500, 9, 0}};
    // The achievement was written straight into memory, so it has to be saved to outlast the first
    // kill.
    Tasks().Save();
    const int64_t before = Diamonds();
    const auto kill = [&] {
        KillAndReopen();
        Start();
        StepUntil(TimeUtils::IsNetTime);
    };

    OpenTasks();
    Tap("SignButton");
    kill();
    EXPECT_TRUE(Tasks().IsSignedToday());
    // The balance is compared with the one from before the first kill throughout, so a payment
    // lost or repeated by any restart would show in the sum.
    EXPECT_EQ(Diamonds(), before + 10);

    OpenTasks();
    Claim("玩1局无尽模式");
    kill();
    EXPECT_FALSE(Tasks().HasClaimableDaily());
    EXPECT_EQ(Diamonds(), before + 10 + 8);

    OpenTasks();
    Claim("无尽模式单局得分达到500");
    kill();
    EXPECT_FALSE(Tasks().HasClaimableAchieve());
    EXPECT_TRUE(PlayerService::Instance().HasSkin(106));
}

TEST_F(TaskCentreTest, RowsFollowADownload) {
    // Both tabs are shown before the download, so their rows already exist and have to take up the
    // new records.
    OpenTasks("DailyTab");
    Tap("AchieveTab");
    TaskData records;
    records.signTimestamp = TimeUtils::CurrentNetTimeLong();
    // Progress of 7 against a target of 3 is shown as it is, not cut down to 3/3.
    records.dailys = {{2, 7, false}};
    records.achieves = {{23, 50, 9, 0}};
    Download(records);

    EXPECT_TRUE(Find("7/3"));
    Claim("通过3个关卡");
    EXPECT_TRUE(Tasks().DailyOf(2).got);
    Tap("AchieveTab");
    Step(2);
    Claim("花费50颗钻石");
    EXPECT_NE(Tasks().AchieveOf(23).gotTimestamp, 0);
}

TEST_F(TaskCentreTest, GoLeadsToTheTask) {
    OpenTasks("DailyTab");
    const int64_t before = Diamonds();
    Press("观看2次广告", "Go");
    EXPECT_FALSE(IsOpen(UIFormId::TaskForm));
    Step(5);
    EXPECT_EQ(Diamonds(), before + 5);
    EXPECT_THAT(TakeEvents(110025), ElementsAre("0"));

    OpenTasks("DailyTab");
    EXPECT_TRUE(Find("1/2"));
    Press("花费20颗钻石", "Go");
    AwaitOpen(UIFormId::ShopLayer);
    UIExtension::GetUIForm(UIFormId::ShopLayer)->Close(true);

    OpenTasks("DailyTab");
    Press("通过3个关卡", "Go");
    AwaitOpen(UIFormId::BattleSceneForm);
    EXPECT_FALSE(IsOpen(UIFormId::HomeLayer));
}

TEST_F(TaskCentreTest, GoStartsTheModeOfAnAchievement) {
    PlayerService::Instance().SetGameLevel(71, GameMode::Survival);
    // Progress already made ranks this achievement above untouched ones, which helps to bring its
    // row into sight for Press.
    Tasks().achieves = {{39, 100}};
    OpenTasks("AchieveTab");
    Press("地狱模式得分达到300", "Go");
    AwaitOpen(UIFormId::BattleSceneForm);
    EXPECT_EQ(RoadHelper::Mode(), GameMode::Hard);
}

}  // namespace
}  // namespace Tarvok
