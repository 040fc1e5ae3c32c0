#include "game/common/MathUtils.h"
#include "game/merge/OfflineIncome.h"
#include "game/player/PlayerService.h"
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

}  // namespace
}  // namespace Tarvok
