/*
 * Drives the daily tasks, achievements, festival and timed offers through a running game whose
 * clock the tests set. StartAt brings a run up at a chosen date with small task tables, Report
 * sends a task event and steps the game, and the checks read the shared data singletons or the
 * events collected on the way. Many checks follow a restart, so what they read has been through
 * the saves. Collect has to come after StartAt and before the reports it is meant to catch.
 */
#include <array>
#include <list>

#include "engine/core/Clock.h"
#include "game/online/TimeUtils.h"
#include "game/player/FestivalEventData.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/GameService.h"
#include "game/player/GashaponData.h"
#include "game/player/HintEvents.h"
#include "game/player/PlayerTest.h"
#include "game/player/TaskData.h"
#include "game/player/TaskManager.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok {
namespace {

using namespace testing;

// 57,600 seconds are left over after whole UTC days, so this is 16:00 UTC on the 29th: the
// server's midnight comes eight hours before the UTC one.
constexpr int64_t kFestivalStart = 1'572'364'800;  // 2019-10-30 00:00 on the server's clock
constexpr int64_t kHour = 3600;
constexpr int64_t kYear = 365 * 86400;
constexpr int64_t kToMidnight = 12 * kHour;  // from kFirstDate

// Runs started without a home share one set of saves within a test. That lets a later StartAt
// stand for the player coming back at another time.
class TaskProgressTest : public PlayerTest {
protected:
    void StartAt(int64_t date, const std::filesystem::path& home = {}) {
        Restart(date, home);
        // The first four cells are the id, the task type, the way of counting and the target. Way
        // 2 adds reports up, way 1 adds one per report whatever its count, way 3 keeps the last
        // score and way 4 the best one.
        AddTable<DRDailyTask>({"|1|1|2|2.5|merge|2|10", "|2|3|3|100|score|2|10"});
        AddTable<DRAchieve>({"|1|2|2|10|a|2|1|a", "|2|2|2|20|a|2|1|a", "|3|2|2|30|a|2|1|a",  // sums
                             "|4|0|1|1|b|2|1|b", "|5|0|1|1|b|2|1|b", "|6|0|1|5|b|2|1|b",     // ones
                             "|7|7|4|50|c|2|1|c", "|8|7|4|200|c|2|1|c"});                    // best scores
        // The last cell is the festival day, from 0. Row 1 has the type and day of row 0 but
        // counts in way 4, which festival tasks do not count, so its progress stays at 0 even
        // after a report of 6 against its target of 5.
        AddTable<DREventTask>({"|0|1|2|5|today|0", "|1|1|4|5|never|0", "|2|1|2|5|tomorrow|1"});
        TaskManager::Instance();
        EventTaskManager::Instance();
        // Reports made before the server time is known are held back, so most tests wait for it
        // here. With the clock down or refusing, the test is about that very gap and must not
        // wait, which is why those members are set before StartAt.
        if (!m_isClockDown && m_clockRefusals == 0) AwaitServerTime();
    }

    // The steps let the game handle one event before the next is sent, so the order of the calls
    // is the order of counting.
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
    // 2 is short of the target of 2.5, and 2 + 1 = 3 completes the task. The 4 that follows is not
    // added: the progress is still 3 after the restart below.
    for (const int count : {2, 1, 4}) Report(TaskType::Dovrin, count);
    // Added up, 80 and 30 would pass the target of 100. The task keeps the last score instead, so
    // it stays open at 30.
    for (const int score : {80, 30}) Report(TaskType::HighestScore, score);
    EXPECT_THAT(completed, ElementsAre(FieldsAre(1)));
    EXPECT_THAT(hints, SizeIs(1));

    StartAt(kFirstDate + 3600);
    // Neither daily task counts this type. The report is there to make the manager look at the
    // day, which must leave today's progress alone.
    Report(TaskType::WatchAd, 1);
    EXPECT_THAT(TaskData::Instance().dailys, ElementsAre(FieldsAre(1, 3, false), FieldsAre(2, 30, false)));
    TaskData::Instance().DailyOf(1).got = true;
    // The run began at 13:00 on the server's clock, so half a day leads to 01:00 on the next day.
    // The report after it clears both the counts and the claimed mark.
    Clock::Skip(kDay / 2.0);
    Report(TaskType::WatchAd, 1);
    EXPECT_THAT(TaskData::Instance().dailys, ElementsAre(FieldsAre(1, 0, false), FieldsAre(2, 0, false)));
}

// What is held waits in the run alone, so a clock that never answers leaves the saves as they were, and one that
// answers late has it counted then, in order, into the day that it says, once.
TEST_F(TaskProgressTest, EventsBeforeTheServerTimeCountOnceItIsKnown) {
    StartAt(kFestivalStart + 60);
    Report(TaskType::Dovrin, 2);
    const KeyValueStore::Entries before = Preferences().All();
    m_isClockDown = true;
    StartAt(kFestivalStart + 60);
    StepSeconds(2);
    Report(TaskType::Dovrin, 1);
    Report(TaskType::BreakBrick, 1);
    EXPECT_EQ(Preferences().All(), before);

    m_isClockDown = false;
    m_clockRefusals = 3;
    // Cleared so that the count checked below covers this run alone: three refusals and the
    // answer, 4 requests.
    m_requestCounts.clear();
    constexpr int64_t kNextDay = kFestivalStart + kDay + 60;
    StartAt(kNextDay);
    const auto& reported = Collect<TaskEventArgs>();
    const auto& completed = Collect<DailyTaskCompleteEventArgs>();
    const auto& reached = Collect<AchieveCompleteEventArgs>();
    for (int merge = 0; merge < 3; ++merge) Report(TaskType::Dovrin, 1);
    Report(TaskType::HighestScore, 90);
    Report(TaskType::HighestScore, 80);
    Report(TaskType::EndlessHighScore, 60);
    ASSERT_FALSE(TimeUtils::IsNetTime());
    // Even the listeners hear nothing yet, because the event itself is held back and not just its
    // effect on the progress.
    EXPECT_THAT(reported, IsEmpty());
    EXPECT_EQ(Preferences().All(), before);

    StepSeconds(10);
    ASSERT_TRUE(TimeUtils::IsNetTime());
    const int64_t known = TimeUtils::CurrentNetTimeLong();
    EXPECT_EQ(m_requestCounts["clock"], 4);
    const auto report = [](int count, TaskType type) { return FieldsAre(count, type); };
    EXPECT_THAT(reported, ElementsAre(report(1, TaskType::Dovrin), report(1, TaskType::Dovrin),
                                      report(1, TaskType::Dovrin), report(90, TaskType::HighestScore),
                                      report(80, TaskType::HighestScore), report(60, TaskType::EndlessHighScore)));
    EXPECT_THAT(completed, ElementsAre(FieldsAre(1)));
    EXPECT_THAT(reached, ElementsAre(FieldsAre(7)));
    Report(TaskType::Dovrin, 1);
    StepSeconds(2);

    Restart(kNextDay + 20);
    // The 2 merges of the day before are gone, and the three held ones make 3. The fourth,
    // reported after completion, adds nothing, and of the scores 90 and 80 the later one stays.
    EXPECT_THAT(TaskData::Instance().dailys, ElementsAre(FieldsAre(1, 3, false), FieldsAre(2, 80, false)));
    EXPECT_THAT(TaskData::Instance().achieves,
                ElementsAre(FieldsAre(7, 50, AllOf(Gt(kNextDay), Le(known)), 0), FieldsAre(8, 60, 0, 0)));
    // Row 0 keeps the 2 from its own day. Row 2 belongs to the new day and has all four merges, 3
    // held and 1 reported once the time was known.
    EXPECT_THAT(Festival().Tasks(),
                ElementsAre(FieldsAre(0, 0, 2, false), FieldsAre(1, 0, 0, false), FieldsAre(2, 1, 4, false)));
}

TEST_F(TaskProgressTest, AChainPassesOnTheSurplusOrTheScore) {
    StartAt(kFirstDate);
    const auto& completed = Collect<AchieveCompleteEventArgs>();
    // 35 fills the targets of 10 and 20 and leaves 35 - 10 - 20 = 5 for the third task, which the
    // next report brings to 6.
    Report(TaskType::BreakBrick, 35);
    Report(TaskType::BreakBrick, 1);
    // Counts as 1 for each task of the chain. If the 9 were passed on as a surplus, the third
    // task, with its target of 5, would be reached too.
    Report(TaskType::PassStage, 9);
    // The score goes on whole: it reaches 50 and stands at 120 against 200. The 60 after it does
    // not lower that.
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
    // The cases run forward in time, since a festival day once reached is kept when the clock goes
    // back. After the end the index stays at 6, the last day.
    for (const Case& test :
         {Case{-1, LiveEventState::NotStarted, -1}, Case{0, LiveEventState::Running, 0},
          Case{7 * kDay - 1, LiveEventState::Running, 6}, Case{7 * kDay, LiveEventState::Ended, 6}}) {
        StartAt(kFestivalStart + test.sinceStart);
        Festival().RefreshDay();
        Restart();
        EXPECT_THAT(std::tie(Festival().EventState, Festival().DayIndex), FieldsAre(test.state, test.day));
    }
}

TEST_F(TaskProgressTest, AFestivalDayBegunWithTheClockAheadIsStillTodayOnceItIsPutBack) {
    StartAt(kFestivalStart + 3 * kDay + 60);
    Festival().RefreshDay();
    Festival().GetDaily(3)->SingIn = true;
    Festival().TakeCharge();
    const auto day = [] {
        Festival().RefreshDay();
        return std::tuple(Festival().DayIndex, Festival().GetDaily(3)->SingIn, Festival().GetGasha);
    };
    StartAt(kFestivalStart + kDay + 60);
    EXPECT_THAT(day(), FieldsAre(3, true, 1));
    // Even a date before the festival does not undo the day reached, so neither the sign-in nor
    // the charge can be had twice.
    StartAt(kFestivalStart - kDay);
    EXPECT_THAT(day(), FieldsAre(3, true, 1));
    // A later day moves the index on and clears the used charges, while the sign-in of day 3 stays
    // recorded.
    StartAt(kFestivalStart + 4 * kDay + 60);
    EXPECT_THAT(day(), FieldsAre(4, true, 0));
}

TEST_F(TaskProgressTest, TheFestivalTestModeSetsTheDay) {
    StartAt(kFirstDate);
    GameEntry::Config().IsInEventTest = true;
    // The test setting counts days from 1 and DayIndex from 0, so 1 gives index 0. A setting of 0
    // is before the festival and 8 is after it.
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
    // 3 + 6 = 9 passes the target of 5, and the surplus stays in the count. The last 1 is not
    // added, and only one hint is raised.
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
    // Does not call RefreshDay, so the 33 hours that pass below count as one festival day and the
    // limit of three can be seen.
    const auto chargesAfter = [](double hours) {
        Clock::Skip(hours * 3600);
        Festival().RefreshCanGasha();
        return Festival().CanGasha;
    };
    // Stands in for a turn of the wheel: one more charge is used, and the next six hours run from
    // this moment.
    const auto spin = [] {
        ++Festival().GetGasha;
        Festival().GashaTimeStamp = TimeUtils::CurrentNetTimeLong();
    };
    EXPECT_EQ(chargesAfter(0), 1);
    // The first charge is still unused, so no second one is added however long the wait.
    EXPECT_EQ(chargesAfter(7), 1);
    spin();
    EXPECT_EQ(chargesAfter(5.9), 1);
    EXPECT_EQ(chargesAfter(0.2), 2);
    spin();
    // 13 hours hold two lengths of six, yet they bring one charge, as the wheel never stores a
    // second.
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
    // These values would overflow a plain difference of used and granted charges, and the time
    // stamp below does the same to the time passed since it. The refresh has to bring both counts
    // back into 0 to 3.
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

// Each is taken with the clock ahead, and asked for again once the clock is put right: at once it is not there, and
// after its whole length, or on the next day, it is, as if it had been taken then.
TEST_F(TaskProgressTest, WhatIsTakenWithTheClockAheadComesAgainAfterItsLengthOnceTheClockIsRight) {
    const auto now = [] { return TimeUtils::CurrentNetTimeLong(); };
    // The test mode holds the festival at its first day whatever the date, so only the charge
    // clock decides. The settings are made on each call because the question is asked again after
    // restarts.
    const auto inTestFestival = [] {
        GameEntry::Config().IsInEventTest = true;
        GameEntry::Config().TestEventDayIndex = 1;
        Festival().RefreshDay();
        Festival().RefreshCanGasha();
        return Festival().GetGasha < Festival().CanGasha;
    };
    // Sets the refill to 300 seconds, the length given in the case below. The result stays empty
    // if the callback has not run by the time the call returns, and the case takes that as not
    // offered.
    const auto endlessRefill = [] {
        GameEntry::Config().AbTestDic()["ui_endless_test"] = "300";
        std::optional<EndlessRefill> report;
        GameService::Instance().CalculationEndlessTime([&](EndlessRefill state, int) { report = state; });
        return report;
    };
    // Has the server answer with the run's own time, so the reply follows the clock as it is set
    // at the moment of asking.
    const auto newDay = [this, now] {
        m_replies["time"] = fmt::format(R"({{"value":"{}"}})", now());
        Player().SendTimeRequeset();
        Step(2);
        return GMDictionaryData::Instance().GetInt(Constant::DataKey::EndlessPlayables, 0) > 0;
    };
    // length is counted from kFirstDate, when the clock is put right, and not from the moment of
    // taking.
    struct Case {
        const char* what;
        int64_t length;
        std::function<void()> take;
        std::function<bool()> isOffered;
    };
    const Case cases[] = {
        {"the sign-in", kToMidnight, [&] { TaskData::Instance().Sign(1, now()); },
         [] {
             TaskData::Instance().RefreshDay();
             return !TaskData::Instance().IsSignedToday();
         }},
        {"a daily task", kToMidnight,
         [] {
             TaskData::Instance().RefreshDay();
             TaskData::Instance().ClaimDaily(TaskData::Instance().DailyOf(1));
         },
         [] {
             TaskData::Instance().RefreshDay();
             return !TaskData::Instance().DailyOf(1).got;
         }},
        {"a charge of the wheel", FestivalEventData::kSecondsPerCharge,
         [&] {
             inTestFestival();
             Festival().TakeCharge();
             Festival().StartChargeClock(now());
         },
         inTestFestival},
        {"an endless play", 300,
         [&] {
             endlessRefill();
             GameService::Instance().CalculationEndlessCount(-1);
         },
         [&] {
             const std::optional<EndlessRefill> report = endlessRefill();
             return report && report != EndlessRefill::Counting;
         }},
        {"the day's endless plays", kToMidnight,
         [&] {
             newDay();
             GMDictionaryData::Instance().SetValue(Constant::DataKey::EndlessPlayables, 0);
         },
         newDay},
        {"the capsule machine's free draw", kToMidnight, [&] { GashaponData::Instance().UseFreeDraw(now()); },
         [] { return GashaponData::Instance().HasFreeDraw(); }},
        {"the capsule machine's advertisements", 8 * kHour,
         [] {
             // The bound ends the loop even if the draws never run out, so that the check for
             // "taken" fails instead of the test hanging.
             for (int draw = 0; draw < 3 && GashaponData::Instance().HasAdDraw(); ++draw)
                 GashaponData::Instance().CountAdDraw();
         },
         [] { return GashaponData::Instance().HasAdDraw(); }},
    };
    // A list keeps its elements in place as it grows, and each case gets a folder of its own so
    // that nothing taken earlier is found in it.
    std::list<TemporaryFolder> homes;
    for (const int64_t ahead : {int64_t{10 * 60}, kDay, kYear}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(fmt::format("{}, the clock {} s ahead", test.what, ahead));
            const std::filesystem::path& home = homes.emplace_back().Path();
            // A reply left by an earlier case would carry that case's time into this one.
            m_replies.erase("time");
            StartAt(kFirstDate + ahead, home);
            test.take();
            EXPECT_FALSE(test.isOffered()) << "taken";
            StartAt(kFirstDate, home);
            EXPECT_FALSE(test.isOffered()) << "as soon as the clock is right";
            StartAt(kFirstDate + test.length - 60, home);
            EXPECT_FALSE(test.isOffered()) << "before its length is up";
            StartAt(kFirstDate + test.length + 60, home);
            EXPECT_TRUE(test.isOffered()) << "after its length";
        }
    }
    // The folders are destroyed before the fixture is, so the game is first started again away
    // from the last of them.
    Restart();
}

}  // namespace
}  // namespace Tarvok
