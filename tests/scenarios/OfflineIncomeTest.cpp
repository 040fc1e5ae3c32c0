#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

#include "desktop/server/HttpServer.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/platform/Preferences.h"
#include "game/common/MathUtils.h"
#include "game/merge/OfflineIncome.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/UIFormId.h"
#include "game/tower/GameHelper.h"
#include "support/BoardTest.h"

// The gold of time away is the player's from the moment the dialog can show it: whether the game is closed, killed or
// sent to the background with the dialog up, it is paid once, and with all the time away.
namespace Tarvok {
namespace {

constexpr int64_t kEightHours = 8 * 3600;
constexpr int64_t kThreeMinutes = 3 * 60;

class OfflineIncomeTest : public BoardTest {
protected:
    static double Gold() { return PlayerService::Instance().UserData().Gold; }
    static double Rate() { return PlayerService::Instance().CurrentGoldIncome(); }
    // What that many minutes away earn, whatever the board earns as the game runs.
    double Earned(int minutes) const { return OfflineGold(m_rate, minutes); }
    double Tolerance() const { return m_rate * 30; }
    double GoldAtClose() const { return m_goldAtClose; }

    // A board that earns, and the game closed until that many seconds later.
    void LeaveABoard(int64_t secondsAway) {
        StartWith({0, 0, 0, 0});
        m_rate = Rate();
        m_goldAtClose = Gold();
        Reopen(secondsAway);
    }

    // Takes what the dialog offers with its plain button, and gives what that paid.
    double Take() {
        const double before = Gold();
        Tap("OnCloseClick");
        AwaitClosed(UIFormId::OfflineForm);
        return Gold() - before;
    }

    // Nothing is offered again, after a kill either.
    void ExpectPaidOnce() {
        StepSeconds(2);
        KillAndReopen(kThreeMinutes);
        Start();
        StepSeconds(3);
        EXPECT_FALSE(IsOpen(UIFormId::OfflineForm));
    }

private:
    double m_rate = 0;
    double m_goldAtClose = 0;
};

TEST_F(OfflineIncomeTest, WhatTheDialogOffersIsKeptWhenTheGameEndsWithItUp) {
    struct Case {
        const char* ending;
        int minutesInBackground;
        bool isKilled;
        double waitSeconds;
    };
    const Case cases[] = {
        {"the window is closed", 0, false, 5},
        {"killed a minute later", 0, true, 62},
        {"killed after a while in the background", 30, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        LeaveABoard(kEightHours);
        Start();
        AwaitOpen(UIFormId::OfflineForm);
        StepSeconds(c.waitSeconds);
        if (c.minutesInBackground > 0) {
            Drive().Away(c.minutesInBackground * 60);
            StepSeconds(2);
        }
        if (c.isKilled)
            KillAndReopen(kThreeMinutes);
        else
            Reopen(kThreeMinutes);
        Start();
        AwaitOpen(UIFormId::OfflineForm);
        EXPECT_NEAR(Take(), Earned(8 * 60) + Earned(c.minutesInBackground), Tolerance());
        ExpectPaidOnce();
    }
}

// The second time away begins anew at the highest share; the dialog shows the sum, and pays it once.
TEST_F(OfflineIncomeTest, TimeAwayWithTheDialogUpAddsToWhatItPays) {
    LeaveABoard(kEightHours);
    Start();
    AwaitOpen(UIFormId::OfflineForm);
    EXPECT_EQ(Find("Amount")->text, MathUtils::GetFormattedData(Earned(8 * 60), 2));
    Drive().Away(2 * 3600);
    StepSeconds(70);
    EXPECT_EQ(Find("Amount")->text, MathUtils::GetFormattedData(Earned(8 * 60) + Earned(2 * 60), 2));
    EXPECT_NEAR(Take(), Earned(8 * 60) + Earned(2 * 60), Tolerance());
    ExpectPaidOnce();
}

TEST_F(OfflineIncomeTest, TimeAwayThatEndsInAStageIsOfferedBackHome) {
    LeaveABoard(0);
    Start();
    Tap("PlayButton");
    AwaitOpen(UIFormId::BattleSceneForm);
    Drive().Away(3600);
    StepSeconds(70);
    GameHelper::Instance().BackToHomeFromBattle();
    AwaitOpen(UIFormId::OfflineForm);
    EXPECT_NEAR(Take(), Earned(60), Tolerance());
    ExpectPaidOnce();
}

// Each copy is what a kill after that frame leaves; the next start offers what is not yet paid. The player reads the
// dialog for a while, or leaves it up in the background.
TEST_F(OfflineIncomeTest, AKillAtAnyFrameFromTheStartToThePaymentPaysTheTimeAwayOnce) {
    for (const int minutesInBackground : {0, 2 * 60}) {
        SCOPED_TRACE(minutesInBackground);
        LeaveABoard(kEightHours);
        std::vector<std::unique_ptr<HomeCopy>> copies;
        KeepSaves(copies);
        Start();
        AwaitOpen(UIFormId::OfflineForm);
        StepSeconds(62);
        // A kill before the game goes to the background leaves that time away out.
        const size_t beforeAway = copies.size();
        if (minutesInBackground > 0) {
            Drive().Away(minutesInBackground * 60);
            StepSeconds(62);
        }
        Take();
        StepSeconds(1);
        ASSERT_FALSE(copies.empty());
        for (size_t copy = 0; copy < copies.size(); ++copy) {
            SCOPED_TRACE(copy);
            ReopenOn(*copies[copy], kThreeMinutes);
            Start();
            if (Drive().StepUntil([this] { return IsOpen(UIFormId::OfflineForm); }, 120)) Take();
            // Beside what the board earns in the few minutes that the two runs play.
            const double earned = Earned(8 * 60) + (copy < beforeAway ? 0 : Earned(minutesInBackground));
            EXPECT_NEAR(Gold() - GoldAtClose(), earned, Rate() * 300);
        }
    }
}

// The time endpoint, on the game's date. It refuses the first requests (503), or answers each of them once the run
// has played that long since it was asked. It comes first, so that it outlives the game's connections.
class TimeServer {
protected:
    static constexpr int kEveryRequest = std::numeric_limits<int>::max();

    // From now on.
    void Refuse(int requests, double lateSeconds = 0) {
        m_refusals = requests;
        m_lateSeconds = lateSeconds;
    }
    std::string Url() const { return m_time.Url() + "time.action"; }
    // The endpoint reads the run's clocks in every frame, as the game server does.
    void FollowTheRun() {
        Follow();
        Frame::On(Phase::Input, &m_follower, [this] { Follow(); });
    }

private:
    // A run that ends, or stops playing, is not waited for.
    static constexpr std::chrono::seconds kLongestHold{5};

    void Follow() {
        m_date = Clock::UnixMilliseconds() / 1000;
        m_runSeconds = Clock::RealTime();
    }

    HttpResponse Answer() {
        const double asked = m_runSeconds;
        const auto held = std::chrono::steady_clock::now();
        while (m_runSeconds < asked + m_lateSeconds && m_runSeconds >= asked &&
               std::chrono::steady_clock::now() - held < kLongestHold)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (m_refusals > 0) {
            --m_refusals;
            return {503, "<h1>Service Unavailable</h1>", {}};
        }
        return {200, fmt::format(R"({{"responseMsg":{{"command":"time","data":{{"value":{}}}}}}})", m_date.load()), {}};
    }

    Object m_follower;
    std::atomic<int> m_refusals = 0;
    std::atomic<double> m_lateSeconds = 0;
    std::atomic<int64_t> m_date = 0;
    std::atomic<double> m_runSeconds = 0;
    HttpServer m_time{[this](const HttpRequest&) { return Answer(); }};
};

// The time away that ends before the server's time is known is measured when it comes.
class LateTimeTest : protected TimeServer, public OfflineIncomeTest {
protected:
    // The server refuses as many requests, until the return from the background when there is one, or answers late.
    struct Case {
        const char* server;
        int refusals;
        double lateSeconds;
        int minutesInBackground;
    };
    // Otherwise the time comes in the next run.
    static bool HearsTheTime(const Case& c) { return c.refusals != kEveryRequest || c.minutesInBackground > 0; }

    // No notice waits ahead of the dialog.
    LateTimeTest() { Configure(fmt::format(R"({{"TimeUrl": "{}", "LocalServer": {{"notices": []}}}})", Url())); }

    void Start() override {
        FollowTheRun();
        OfflineIncomeTest::Start();
    }
    // Steps until something is owed, as the time has come; false when the server has not answered.
    bool AwaitOwed() {
        return Drive().StepUntil([] { return OfflineIncome::Owed() > 0; }, kLongestWait);
    }
    static std::string Stamp() { return StoredSettings().GetString(Constant::DataKey::OfflineTime); }
    // Leaves a board eight hours ago, from a prompt server, and sets the server as the case says for the next start.
    // Gives the stamp of the time last seen.
    std::string LeaveEightHoursBefore(const Case& c) {
        Refuse(0);
        Reopen();
        LeaveABoard(kEightHours);
        Refuse(c.refusals, c.lateSeconds);
        return Stamp();
    }
    // What is earned from the stamp to that date.
    double EarnedSince(const std::string& stamp, int64_t date) const {
        return Earned(static_cast<int>(std::min<int64_t>((date - std::stoll(stamp)) / 60, kMostOfflineMinutes)));
    }

    // Four refusals wait 1 + 2 + 4 + 8 s; a return from the background asks once more, and may wait a minute.
    static constexpr int kLongestWait = 90 * 60;
};

// The first start after eight hours asks for the time while the server refuses it or is slow to answer; the dialog
// offers the whole time away once the time comes, or in the next start when it never does.
TEST_F(LateTimeTest, ATimeAwayIsOfferedOnceTheServersTimeComesHoweverLate) {
    const Case cases[] = {
        {"refused once", 1, 0, 0},
        {"refused twice", 2, 0, 0},
        {"refused four times", 4, 0, 0},
        {"late", 0, 1.5, 0},
        {"never in that run", kEveryRequest, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        const std::string stamp = LeaveEightHoursBefore(c);
        Start();
        int64_t paidUpTo = Clock::UnixMilliseconds() / 1000;
        if (!HearsTheTime(c)) {
            StepSeconds(130);
            EXPECT_FALSE(IsOpen(UIFormId::OfflineForm));
            EXPECT_EQ(Stamp(), stamp) << "without the server's time the stamp stays";
            Refuse(0);
            Reopen(kThreeMinutes);
            paidUpTo = Clock::UnixMilliseconds() / 1000;
            Start();
        }
        if (!Drive().StepUntil([this] { return IsOpen(UIFormId::OfflineForm); }, kLongestWait)) {
            ADD_FAILURE() << "nothing is offered";
            continue;
        }
        EXPECT_NEAR(Take(), EarnedSince(stamp, paidUpTo), Tolerance());
        ExpectPaidOnce();
    }
}

// The board earns its time away at the rate it had while the game was away, however the player changes it before the
// server's time comes: selling three of four balls takes nothing from it.
TEST_F(LateTimeTest, ATimeAwayEarnsAtTheRateOfTheBoardThatWasLeft) {
    const std::string stamp = LeaveEightHoursBefore({"refused until after a sale", kEveryRequest, 0, 0});
    Start();
    const int64_t cameBack = Clock::UnixMilliseconds() / 1000;
    const double leftRate = Rate();
    for (const int tag : {1, 2, 3}) Drag(At(tag), AtCollider("GM_DeleTag"));
    Settle();
    ASSERT_LT(Rate(), leftRate / 2) << "selling balls lowers the rate";
    Refuse(0);
    ASSERT_TRUE(Drive().StepUntil([this] { return IsOpen(UIFormId::OfflineForm); }, kLongestWait));
    EXPECT_NEAR(Take(), EarnedSince(stamp, cameBack), Tolerance());
}

// Each copy is what a kill after that frame leaves, and the next start has a prompt server. Until the time away is
// measured the stamp stays where it began, so the next start pays it from there; after, what is owed is kept.
TEST_F(LateTimeTest, AKillAtAnyFrameBeforeOrAfterTheTimeComesPaysTheTimeAwayOnce) {
    const Case cases[] = {
        {"refused twice", 2, 0, 0},
        {"late", 0, 1.5, 0},
        {"never in that run", kEveryRequest, 0, 0},
        {"refused until after two hours in the background", kEveryRequest, 0, 2 * 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        const std::string stamp = LeaveEightHoursBefore(c);
        std::vector<std::unique_ptr<HomeCopy>> copies;
        KeepSaves(copies);
        Start();
        // Each time away on its own: both begin at the highest share.
        const double owed = Earned(8 * 60) + Earned(c.minutesInBackground);
        if (c.minutesInBackground > 0) {
            StepSeconds(5);
            Drive().Away(c.minutesInBackground * 60);
            StepSeconds(5);
            EXPECT_EQ(Stamp(), stamp);
            Refuse(0);
        }
        // The copy of the frame that measured the time away; those before it still have the stamp where it began.
        size_t measured = std::numeric_limits<size_t>::max();
        if (!HearsTheTime(c)) {
            StepSeconds(130);
            EXPECT_EQ(OfflineIncome::Owed(), 0);
        } else {
            if (!AwaitOwed()) {
                ADD_FAILURE() << "nothing is owed";
                continue;
            }
            measured = copies.size() - 1;
            AwaitOpen(UIFormId::OfflineForm);
            EXPECT_NEAR(Take(), owed, Tolerance());
            StepSeconds(1);
        }
        ASSERT_FALSE(copies.empty());
        Refuse(0);
        for (size_t copy = 0; copy < copies.size(); ++copy) {
            SCOPED_TRACE(copy);
            ReopenOn(*copies[copy], kThreeMinutes);
            Start();
            if (Drive().StepUntil([this] { return IsOpen(UIFormId::OfflineForm); }, 120)) Take();
            const double earned = copy < measured ? EarnedSince(stamp, copies[copy]->date + kThreeMinutes) : owed;
            // Beside what the board earns in the few minutes that the runs play.
            EXPECT_NEAR(Gold() - GoldAtClose(), earned, Rate() * 300);
        }
    }
}

}  // namespace
}  // namespace Tarvok
