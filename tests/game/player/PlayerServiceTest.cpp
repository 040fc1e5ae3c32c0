/*
 * Checks the rules by which the player's record changes: balances, levels, scores, skills, the
 * flying bonus and the refill of endless plays. Most tests change the record through Player(), and
 * several call Restart before reading it, so that the values must survive into a new run. Skill
 * times and play counts live in GMDictionaryData and the bonus in the game's settings, so some
 * tests write there directly. Time moves in two ways: StepSeconds plays it, while Clock::Skip
 * jumps over it.
 */
#include <cmath>

#include "engine/core/Clock.h"
#include "framework/SettingComponent.h"
#include "game/online/TimeUtils.h"
#include "game/player/ChangeDataEventArgs.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/GameService.h"
#include "game/player/PlayerTest.h"
#include "game/player/TaskEventArgs.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {
namespace {

using namespace testing;
using PlayerServiceTest = PlayerTest;

TEST_F(PlayerServiceTest, OnlyGainsCountTowardsTheTotalGold) {
    Player().AddGold("1.5K");
    Player().AddGold(-500);
    Step(2);
    // The record starts with 50000 gold: 50000 + 1500 - 500 = 51000, while the total takes in just
    // the 1500.
    EXPECT_EQ(Player().UserData().Gold, 51000);
    EXPECT_EQ(Player().UserData().TotalGold, 1500);
    EXPECT_THAT(TakeNotifications(), ElementsAre("100 UpdatGold", "100 UpdatGold"));

    // A balance equal to the price is enough. The second argument decides whether a shortage opens
    // the message form.
    EXPECT_TRUE(Player().isMoreGold(51000, true));
    EXPECT_FALSE(Player().isMoreGold(51001, false));
    EXPECT_EQ(TakeOpenings(UIFormId::ShowMsgForm), 0);
    EXPECT_FALSE(Player().isMoreGold("52K", true));
    EXPECT_EQ(TakeOpenings(UIFormId::ShowMsgForm), 1);
}

TEST_F(PlayerServiceTest, BalancesStopAtTheEndsOfTheirTypes) {
    // Once NaN got into the balance, later sums would stay NaN, so the amount must be ignored.
    Player().AddGold(std::nan(""));
    EXPECT_EQ(Player().UserData().Gold, 50000);
    // The second round adds to balances that are already full, where a plain sum would overflow.
    for (int time = 0; time < 2; ++time) {
        Player().AddGold(HUGE_VAL);
        Player().AddDiamond(1e300);
    }
    Restart();
    // The largest finite number, not infinity, must come back after the restart.
    EXPECT_EQ(Player().UserData().Gold, DBL_MAX);
    EXPECT_EQ(Player().UserData().Diamond, INT64_MAX);
}

TEST_F(PlayerServiceTest, ACostBeyondTheBalanceStopsItAtZeroAndIsAnError) {
    Player().AddDiamond(5);
    Player().AddGold(-2e9);
    Player().AddDiamond(int64_t{-2'000'000'000});
    // INT64_MIN has no positive counterpart in its type, so a cost computed by negating it would
    // overflow.
    Player().AddDiamond(INT64_MIN);
    Restart();
    EXPECT_EQ(Player().UserData().Gold, 0);
    EXPECT_EQ(Player().UserData().Diamond, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gold"), HasSubstr("diamonds"), HasSubstr("diamonds")));
}

TEST_F(PlayerServiceTest, DiamondsShowLateAndSpendingThemIsATask) {
    const auto& tasks = Collect<TaskEventArgs>();
    const auto& changes = Collect<ChangeDataEventArgs>();
    // An amount of zero causes no change event: the two events counted below come from the gain
    // and the spending.
    Player().AddDiamond(0);
    Player().AddDiamond(7.9995);
    // The notice of a gain comes about a second late, between 0.9 and 1.1 seconds here, while that
    // of spending is there within 0.2.
    StepSeconds(0.9);
    EXPECT_THAT(TakeNotifications(), IsEmpty());
    StepSeconds(0.2);
    EXPECT_THAT(TakeNotifications(), ElementsAre("100 UpdateDiamond"));

    Player().AddDiamond(-4.9995);
    StepSeconds(0.2);
    EXPECT_EQ(Player().UserData().Diamond, 3);
    EXPECT_THAT(TakeNotifications(), ElementsAre("100 UpdateDiamond"));
    // 4.9995 counts as 5 diamonds in the task, so an amount just under a whole number is rounded
    // and not cut. In the same way a price of 3.9995 is more than the 3 that are left.
    EXPECT_THAT(tasks, ElementsAre(FieldsAre(5, TaskType::ConsumeDiamond)));
    EXPECT_THAT(changes, SizeIs(2));
    EXPECT_TRUE(Player().isMoreDiamond(3.0, false));
    EXPECT_FALSE(Player().isMoreDiamond(3.9995, false));
}

TEST_F(PlayerServiceTest, ALevelDropsTheSurplusAndIsCelebratedFromTheThird) {
    // The first two columns give a level and the experience needed to reach it.
    AddTable<DRPlayerLevelupInfo>({"|1|10|0|0", "|2|20|0|0", "|3|30|0|0"});
    struct Case {
        int gain, level, experience, dialogs;
    };
    // The steps build on one another. With 9 points, a gain of 500 gives one level and leaves 0,
    // not 490 or several levels. Level 3 is the first to open the dialog. The table has no fourth
    // level, so the last 99 points simply stay.
    for (const Case& step :
         {Case{9, 0, 9, 0}, Case{500, 1, 0, 0}, Case{20, 2, 0, 0}, Case{30, 3, 0, 1}, Case{99, 3, 99, 0}}) {
        Player().AddExperience(step.gain);
        EXPECT_EQ(Player().UserData().Level, step.level);
        EXPECT_EQ(Player().UserData().Experience, step.experience);
        EXPECT_EQ(TakeOpenings(UIFormId::PlayerLevelupDialog), step.dialogs);
    }
}

TEST_F(PlayerServiceTest, OnlyANewBallIsRevealed) {
    // Ball 2 is stored as level 3. Ball 0 opens nothing, the repeated 2 is not revealed again, and
    // the lower 1 does not take the level back.
    for (const int ballId : {0, 2, 2, 1}) Player().SetBallLevel(ballId);
    EXPECT_EQ(Player().UserData().BallLevel, 3);
    EXPECT_EQ(TakeOpenings(UIFormId::GetBallLayer), 1);
}

TEST_F(PlayerServiceTest, ThePrizeLevelSharesItsStageAndScoresWithLevelPlay) {
    Player().SetGameLevel(5, GameMode::Prize);
    // With the last argument true, level 1 is recorded as 2.
    Player().SetGameLevel(1, GameMode::Hard, true);
    Player().SetBestScore(10, GameMode::Prize);
    Player().SetBestScore(20, GameMode::Time);
    Player().SetBestScore(30, GameMode::Hard);
    // A mode without a score field of its own must leave the three best scores as they are.
    Player().SetBestScore(40, GameMode{4});
    Player().SetCurScore(7, GameMode::Time);
    Restart();
    const GMUserData& record = Player().UserData();
    EXPECT_THAT(std::tie(record.GameLevel, record.HardGameLevel), FieldsAre(5, 2));
    EXPECT_THAT(std::tie(record.m_BestScore, record.m_BestEScore, record.m_BestHScore), FieldsAre(10, 20, 30));
    EXPECT_THAT(std::tie(record.m_CurScore, record.m_CurEScore, record.m_CurHScore), FieldsAre(0, 7, 0));
    // Survival reads the same best score that was set through Prize.
    EXPECT_EQ(Player().GetBestScore(GameMode::Survival), 10);
}

TEST_F(PlayerServiceTest, SkinsAreOwnedOnceAndRevivesMirroredOnlyWhenAdded) {
    for (const int skin : {105, 101, 105}) Player().GetSkin(skin);
    // Skin 0 is there from the start; the others follow in the order they were gained, and the
    // second 105 adds nothing.
    EXPECT_THAT(Player().UserData().ExtraBallSkin, ElementsAre(0, 105, 101));
    Player().SetResurgenceCount(-1);
    // With true, 9 replaces the count that GetResurgenceCount returns, while the record's own
    // number stays at 1. The two need not agree.
    Player().SetResurgenceCount(9, true);
    EXPECT_EQ(Player().GetResurgenceCount(), 9);
    EXPECT_EQ(Player().UserData().ResurgenceCount, 1);
}

TEST_F(PlayerServiceTest, PushNotesComeOutOldestFirst) {
    Player().AddPushNotification("view", "shop");
    Player().AddPushNotification("view", "task");
    // The third read finds nothing left and gives an empty string.
    for (const char* note : {"shop", "task", ""}) EXPECT_EQ(Player().GetPushNotification("view"), note);
}

TEST_F(PlayerServiceTest, SkillsCombine) {
    Player().SetSkillProperty(SkillID::INCOME, 0.5f);
    Player().SetSkillProperty(SkillID::INCOME2, 5);
    Player().SetSkillProperty(SkillID::INCOME3, 2, 120);
    // Repeating the timed skill does not stack its factor: it stays 2 and does not become 4.
    Player().SetSkillProperty(SkillID::INCOME3, 2, 120);
    Player().SetSkillProperty(SkillID::SPEED_UP, 0.25f);
    Restart();
    // The first two skills add to a base of 1 and the third multiplies the sum: (1 + 0.5 + 5) * 2
    // = 13.
    EXPECT_EQ(Player().GetSkillProperty(SkillID::INCOME), 13);
    EXPECT_EQ(Player().GetSkillProperty(SkillID::SPEED_UP), 1.25f);
    // Time left under this key doubles the speed from 1.25 to 2.5; the base value leaves that
    // factor out.
    GMDictionaryData::Instance().SetValue("Skill_102_Time", 1);
    EXPECT_EQ(Player().GetSkillProperty(SkillID::SPEED_UP), 2.5f);
    EXPECT_EQ(Player().GetBaseSkillProperty(SkillID::SPEED_UP), 1.25f);

    Player().SetSkillProperty(SkillID::INCOME2, -5);
    // The second -5 would take the skill below zero, but it stops there: (1 + 0.5 + 0) * 2 = 3.
    Player().SetSkillProperty(SkillID::INCOME2, -5);
    EXPECT_EQ(Player().GetSkillProperty(SkillID::INCOME), 3);
}

TEST_F(PlayerServiceTest, ATimedSkillLosesOneSecondAStepHoweverLongThePause) {
    Player().SetSkillProperty(SkillID::INCOME2, 5);
    Player().SetSkillProperty(SkillID::INCOME3, 2, 3);
    const auto secondsLeftAfter = [&](double pause) {
        Clock::Skip(pause);
        Player().SetSkillTime();
        // The default of -1 tells a missing entry from one that has run down to 0.
        return GMDictionaryData::Instance().GetInt("Skill_104_time", -1);
    };
    EXPECT_EQ(secondsLeftAfter(0.9), 3);
    // The two pauses add up to 1.1 seconds, so the first second is taken here. An hour's pause
    // later costs one second too.
    EXPECT_EQ(secondsLeftAfter(0.2), 2);
    EXPECT_EQ(secondsLeftAfter(0), 2);
    EXPECT_EQ(secondsLeftAfter(3600), 1);
    EXPECT_EQ(Player().GetSkillProperty(SkillID::INCOME), 12);
    // A clock put back by a day still costs a second, so the skill cannot be kept alive that way.
    // At 0 the factor of 2 is gone and the income falls from 12 to 6.
    Clock::SetDate(kFirstDate - kDay);
    EXPECT_EQ(secondsLeftAfter(0), 0);
    EXPECT_EQ(Player().GetSkillProperty(SkillID::INCOME), 6);
}

TEST_F(PlayerServiceTest, AFlyingBonusOfAnEarlierRunEndsOnTime) {
    struct Case {
        const char* end;
        bool isClockDown;
        // The middle of a two-second window: the bonus must still hold one second before it and be
        // gone one second after it.
        double lasts;
    };
    // It is checked two seconds into the run, and lasts a minute at most: a clock put back gives no more of it.
    for (const Case& test : {Case{"2023-11-15 12:00:50", false, 49.5}, Case{"2023-11-15 12:01:30", false, 61.5},
                             Case{"2024-11-14 12:01:00", false, 61.5}, Case{"2023-11-15 11:59:00", false, 2},
                             Case{"2023-11-15 12:01:30", true, 2}, Case{"soon", false, 2}}) {
        SCOPED_TRACE(test.end);
        // Adds 5 to what is there, so a case has to end back at an income of 1 for the next one to
        // start from 6.
        Player().SetSkillProperty(SkillID::INCOME2, 5);
        GameEntry::Setting().SetBool("UFOSkill", true);
        GameEntry::Setting().SetString("UFOSkillEndTime", test.end);
        m_isClockDown = test.isClockDown;
        Restart();
        Player();
        // For the end at 12:01:30 the bonus is seen at 60.5 seconds and gone at 62.5, which fits
        // the two seconds before the check plus the minute allowed.
        StepSeconds(test.lasts - 1);
        EXPECT_EQ(Player().GetSkillProperty(SkillID::INCOME), 6);
        StepSeconds(2);
        EXPECT_EQ(Player().GetSkillProperty(SkillID::INCOME), 1);
        EXPECT_FALSE(GameEntry::Setting().GetBool("UFOSkill"));
    }
}

// The check comes before the time, which the clock refuses three times: the bonus is off until it comes.
TEST_F(PlayerServiceTest, AFlyingBonusOfAnEarlierRunHasWhatIsLeftOfItOnceTheServersTimeComes) {
    for (const char* end : {"2023-11-15 12:00:40", "2023-11-15 12:00:05"}) {
        SCOPED_TRACE(end);
        Player().SetSkillProperty(SkillID::INCOME2, 5);
        GameEntry::Setting().SetBool("UFOSkill", true);
        GameEntry::Setting().SetString("UFOSkillEndTime", end);
        // Keeps the server's time away beyond the check at two seconds, but lets it arrive within
        // ten.
        m_clockRefusals = 3;
        Restart();
        Player();
        StepSeconds(2.5);
        ASSERT_FALSE(TimeUtils::IsNetTime());
        EXPECT_EQ(Player().GetSkillProperty(SkillID::INCOME), 1);
        StepSeconds(7.5);
        ASSERT_TRUE(TimeUtils::IsNetTime());
        // Ten seconds into the run 30 of the first bonus remain, while the second, due at 5
        // seconds, is over and has its flag cleared.
        const bool isLeft = std::string_view(end) == "2023-11-15 12:00:40";
        EXPECT_EQ(Player().GetSkillProperty(SkillID::INCOME), isLeft ? 6 : 1);
        EXPECT_EQ(GameEntry::Setting().GetBool("UFOSkill"), isLeft);
        // Reaches 39 seconds, and the next step 41, on either side of the end at 40.
        StepSeconds(29);
        EXPECT_EQ(Player().GetSkillProperty(SkillID::INCOME), isLeft ? 6 : 1);
        StepSeconds(2);
        EXPECT_EQ(Player().GetSkillProperty(SkillID::INCOME), 1);
        EXPECT_FALSE(GameEntry::Setting().GetBool("UFOSkill"));
    }
}

TEST_F(PlayerServiceTest, AFlyingBonusThatTheClockWasPutBackOnLastsItsMinuteOverAnyNumberOfRuns) {
    Player().SetSkillProperty(SkillID::INCOME2, 5);
    GameEntry::Setting().SetBool("UFOSkill", true);
    // A year ahead of the date the runs start with, as if the bonus had been given before the
    // clock was put back.
    GameEntry::Setting().SetString("UFOSkillEndTime", "2024-11-14 12:01:00");
    int64_t date = kFirstDate;
    double played = 0;
    // Four runs of 20 seconds allow 80 in all, so a bonus that began its minute anew in each run
    // would outlast the loop and fail both checks below.
    for (int run = 0; run < 4 && Player().GetSkillProperty(SkillID::INCOME) > 1; ++run) {
        SCOPED_TRACE(run);
        Restart(date);
        Player();
        // Stops counting as soon as the bonus is off, so that played holds just the seconds spent
        // with it.
        for (int second = 0; second < 20 && Player().GetSkillProperty(SkillID::INCOME) == 6; ++second) {
            StepSeconds(1);
            played += 1;
        }
        // Moves the next start on by the length of a full run, so the date follows the time
        // played.
        date += 20;
    }
    EXPECT_EQ(Player().GetSkillProperty(SkillID::INCOME), 1);
    EXPECT_LE(played, 2 + 60 + 2) << "a run that is closed on the bonus gives the next no more than is left of it";
}

TEST_F(PlayerServiceTest, EndlessPlaysRefillOneAnInterval) {
    GameEntry::Config().AbTestDic()["ui_endless_test"] = "300";
    const auto reportAfter = [](double seconds) {
        Clock::Skip(seconds);
        // Stays empty when the callback is not called, so a missing report differs from one with 0
        // seconds left.
        std::optional<std::pair<EndlessRefill, int>> report;
        GameService::Instance().CalculationEndlessTime([&](EndlessRefill state, int left) { report = {state, left}; });
        return report;
    };
    GameService::Instance().CalculationEndlessCount(-1);
    GameService::Instance().CalculationEndlessCount(1);
    EXPECT_EQ(reportAfter(0.5), std::nullopt);
    // 10.5 seconds have passed and whole ones count: 300 - 10 = 290. Another 290 complete the
    // interval, and the time left starts again at 300.
    EXPECT_THAT(reportAfter(10), Optional(Pair(EndlessRefill::Counting, 290)));
    EXPECT_THAT(reportAfter(290), Optional(Pair(EndlessRefill::Refilled, 300)));
    EXPECT_THAT(reportAfter(301), Optional(Pair(EndlessRefill::Full, 300)));
    // Once the plays are reported as full, the reports stop.
    EXPECT_EQ(reportAfter(999), std::nullopt);

    // An interval that is not a number gives neither a report nor a refill, so the play taken next
    // stays missing and the count remains 2.
    GameEntry::Config().AbTestDic()["ui_endless_test"] = "never";
    GameService::Instance().CalculationEndlessCount(-1);
    EXPECT_EQ(reportAfter(999), std::nullopt);
    EXPECT_EQ(GMDictionaryData::Instance().GetInt("Endless_playables", 0), 2);
}

}  // namespace
}  // namespace Tarvok
