#include <array>

#include "engine/core/Clock.h"
#include "game/common/TimeUtils.h"
#include "game/player/FestivalEventData.h"
#include "game/player/HintEvents.h"
#include "game/player/PlayerTest.h"
#include "game/player/TaskData.h"
#include "game/player/TaskManager.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok {
namespace {

using namespace testing;

constexpr int64_t kFestivalStart = 1'572'364'800;  // 2019-10-30 00:00 on the server's clock

class TaskProgressTest : public PlayerTest {
protected:
    void StartAt(int64_t date) {
        Restart(date);
        AddTable<DRDailyTask>({"|1|1|2|2.5|merge|2|10", "|2|3|3|100|score|2|10"});
        AddTable<DRAchieve>({"|1|2|2|10|a|2|1|a", "|2|2|2|20|a|2|1|a", "|3|2|2|30|a|2|1|a",  // sums
                             "|4|0|1|1|b|2|1|b", "|5|0|1|1|b|2|1|b", "|6|0|1|5|b|2|1|b",     // ones
                             "|7|7|4|50|c|2|1|c", "|8|7|4|200|c|2|1|c"});                    // best scores
        AddTable<DREventTask>({"|0|1|2|5|today|0", "|1|1|4|5|never|0", "|2|1|2|5|tomorrow|1"});
        TaskManager::Instance();
        EventTaskManager::Instance();
        if (!m_isClockDown) AwaitServerTime();
    }

    void Report(TaskType type, int count) {
        TaskManager::Count(this, TaskEventArgs{count, type});
        Step(3);
    }

    static FestivalEventData& Festival() { return FestivalEventData::Instance(); }
};

TEST_F(TaskProgressTest, ADailyTaskCompletesOnceADay) {
    StartAt(kFirstDate);
    const auto& completed = Collect<DailyTaskCompleteEventArgs>();
    const auto& hints = Collect<TaskHintChangeEventArgs>();
    for (const int count : {2, 1, 4}) Report(TaskType::Dovrin, count);
    for (const int score : {80, 30}) Report(TaskType::HighestScore, score);
    EXPECT_THAT(completed, ElementsAre(FieldsAre(1)));
    EXPECT_THAT(hints, SizeIs(1));

    StartAt(kFirstDate + 3600);
    Report(TaskType::WatchAd, 1);
    EXPECT_THAT(TaskData::Instance().dailys, ElementsAre(FieldsAre(1, 3, false), FieldsAre(2, 30, false)));
    TaskData::Instance().DailyOf(1).got = true;
    Clock::Skip(kDay / 2.0);
    Report(TaskType::WatchAd, 1);
    EXPECT_THAT(TaskData::Instance().dailys, ElementsAre(FieldsAre(1, 0, false), FieldsAre(2, 0, false)));
}

TEST_F(TaskProgressTest, EventsAreDroppedUntilTheServerTimeIsKnown) {
    StartAt(kFirstDate);
    Report(TaskType::Dovrin, 2);
    const KeyValueStore::Entries before = Preferences().All();
    m_isClockDown = true;
    StartAt(kFirstDate);
    StepSeconds(2);
    Report(TaskType::Dovrin, 1);
    Report(TaskType::BreakBrick, 1);
    EXPECT_EQ(Preferences().All(), before);
}

TEST_F(TaskProgressTest, AChainPassesOnTheSurplusOrTheScore) {
    StartAt(kFirstDate);
    const auto& completed = Collect<AchieveCompleteEventArgs>();
    Report(TaskType::BreakBrick, 35);
    Report(TaskType::BreakBrick, 1);
    Report(TaskType::PassStage, 9);
    Report(TaskType::EndlessHighScore, 120);
    Report(TaskType::EndlessHighScore, 60);
    EXPECT_THAT(completed, ElementsAre(FieldsAre(1), FieldsAre(2), FieldsAre(4), FieldsAre(5), FieldsAre(7)));

    Restart();
    const auto reached = [](int id, int count) { return FieldsAre(id, count, kFirstDate, 0); };
    const auto open = [](int id, int count) { return FieldsAre(id, count, 0, 0); };
    EXPECT_THAT(TaskData::Instance().achieves, ElementsAre(reached(1, 10), reached(2, 20), open(3, 6), reached(4, 1),
                                                           reached(5, 1), open(6, 1), reached(7, 50), open(8, 120)));
}

TEST_F(TaskProgressTest, TheFestivalLastsSevenDays) {
    struct Case {
        int64_t sinceStart;
        LiveEventState state;
        int day;
    };
    for (const Case& test :
         {Case{-1, LiveEventState::NotStarted, -1}, Case{0, LiveEventState::Running, 0},
          Case{7 * kDay - 1, LiveEventState::Running, 6}, Case{7 * kDay, LiveEventState::Ended, 6}}) {
        StartAt(kFestivalStart + test.sinceStart);
        Festival().RefreshDay();
        Restart();
        EXPECT_THAT(std::tie(Festival().EventState, Festival().DayIndex), FieldsAre(test.state, test.day));
    }
}

TEST_F(TaskProgressTest, TheFestivalTestModeSetsTheDay) {
    StartAt(kFirstDate);
    GameEntry::Config().IsInEventTest = true;
    const auto stateOnTestDay = [](int day) {
        GameEntry::Config().TestEventDayIndex = day;
        Festival().RefreshDay();
        return std::pair(Festival().EventState, Festival().DayIndex);
    };
    EXPECT_THAT(stateOnTestDay(0), Pair(LiveEventState::NotStarted, -1));
    EXPECT_THAT(stateOnTestDay(1), Pair(LiveEventState::Running, 0));
    EXPECT_THAT(stateOnTestDay(7), Pair(LiveEventState::Running, 6));
    EXPECT_THAT(stateOnTestDay(8), Pair(LiveEventState::Ended, 6));
}

TEST_F(TaskProgressTest, OnlyTheFestivalTasksOfTheDayCount) {
    StartAt(kFestivalStart + 60);
    const auto& hints = Collect<EventHintEventArgs>();
    for (const int count : {3, 6, 1}) Report(TaskType::Dovrin, count);
    EXPECT_THAT(hints, SizeIs(1));
    EXPECT_EQ(Festival().CanGasha, 1);

    StartAt(kFestivalStart + kDay + 60);
    Report(TaskType::Dovrin, 2);
    Restart();
    EXPECT_THAT(Festival().Tasks(),
                ElementsAre(FieldsAre(0, 0, 9, true), FieldsAre(1, 0, 0, false), FieldsAre(2, 1, 2, false)));
    EXPECT_EQ(Festival().CanGasha, 0);
}

TEST_F(TaskProgressTest, TheWheelChargesEverySixHoursOneAtATimeAndThriceADay) {
    StartAt(kFestivalStart + 60);
    Festival().RefreshDay();
    const auto chargesAfter = [](double hours) {
        Clock::Skip(hours * 3600);
        Festival().RefreshCanGasha();
        return Festival().CanGasha;
    };
    const auto spin = [] {
        ++Festival().GetGasha;
        Festival().GashaTimeStamp = TimeUtils::CurrentNetTimeLong();
    };
    EXPECT_EQ(chargesAfter(0), 1);
    EXPECT_EQ(chargesAfter(7), 1);
    spin();
    EXPECT_EQ(chargesAfter(5.9), 1);
    EXPECT_EQ(chargesAfter(0.2), 2);
    spin();
    EXPECT_EQ(chargesAfter(13), 3);
    spin();
    EXPECT_EQ(chargesAfter(7), 3);

    Clock::Skip(7 * kDay);
    Festival().RefreshDay();
    EXPECT_EQ(chargesAfter(0), 0);
}

TEST_F(TaskProgressTest, SavedChargesAtTheEndsOfTheirTypeGiveAtMostThreeADay) {
    StartAt(kFestivalStart + 60);
    Festival().RefreshDay();
    for (const auto& [used, granted] :
         {std::pair{INT32_MIN, 1}, {INT32_MAX, 0}, {0, INT32_MIN}, {INT32_MIN, INT32_MAX}}) {
        Festival().GetGasha = used;
        Festival().CanGasha = granted;
        Festival().GashaTimeStamp = INT64_MIN;
        Festival().RefreshCanGasha();
        EXPECT_THAT((std::array{Festival().GetGasha, Festival().CanGasha}), Each(AllOf(Ge(0), Le(3))))
            << used << " " << granted;
    }
}

}  // namespace
}  // namespace Tarvok
