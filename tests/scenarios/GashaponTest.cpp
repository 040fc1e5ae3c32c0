/*
 * Plays the capsule machine through its own form over a full board, then compares the player's
 * record, the stored machine state and the picture with what each draw should do. A draw takes
 * several seconds: tests that need its outcome wait for the reward panel, while tests of
 * interruption stop part-way after a fixed time. Restarts and absences move the clock, on which
 * the free turn and the advertisement limit depend. Won balls end up in a text queue, where they
 * can be counted.
 */
#include <set>

#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "game/common/StringUtils.h"
#include "game/features/gashapon/GashaponView.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/GashaponData.h"
#include "game/player/PlayerService.h"
#include "game/shell/UIFormId.h"
#include "game/shell/rows/EconomyRows.h"
#include "support/BoardTest.h"
#include "support/Dimming.h"

namespace Tarvok {
namespace {

constexpr int kHour = 3600;

class GashaponTest : public BoardTest {
protected:
    static PlayerService& Player() { return PlayerService::Instance(); }
    static int64_t Diamonds() { return Player().UserData().Diamond; }
    // Parsed afresh from the preferences at each call, so it shows what has been stored and not
    // what the form holds in memory.
    static GashaponData Saved() { return FromJson<GashaponData>(Preferences().GetString("Gashapon")); }

    void OpenMachine(int ballLevel = 3) {
        StartWith({0, 1, 0, 1}, ballLevel);
        Tap("OnGashapon");
        Settle();
    }
    void AwaitPrize() {
        StepUntil([] { return Find("RewardGet").has_value(); });
    }
    void TakePrize() {
        AwaitPrize();
        Tap("RewardGet");
    }
    // Reads the kind from the icon on the panel and not from the record, so that the two can be
    // compared. Without a known icon it gives 0, which the final check of the kinds seen would
    // reject.
    static int ShownPrizeType() {
        for (const int type : {1, 2, 3, 5, 6})
            if (Find("IconRoot/" + std::to_string(type))) return type;
        return 0;
    }
    // The board is full, so they all wait for a cell.
    static std::vector<std::string> WonBalls() {
        return ControlUtils::GetStrList(GMDictionaryData::Instance().GetValue("cacheBall", ""));
    }
};

TEST_F(GashaponTest, TheFreeTurnIsSavedAtOnceAndReturnsTheNextDay) {
    OpenMachine();
    Tap("FreeButton");
    EXPECT_GT(Saved().diamondTimestamp, 0);
    Drive().TapAt({95, 1800});
    EXPECT_TRUE(IsOpen(UIFormId::GashaponForm)) << "the back button is blocked during a draw";
    TakePrize();

    // Adding the difference leaves exactly 9, one short of the price of a draw, even if the free
    // prize was diamonds.
    Player().AddDiamond(9 - Diamonds());
    Tap("DiamondButton");
    Settle();
    EXPECT_TRUE(Shows("钻石不足"));
    EXPECT_EQ(Diamonds(), 9);

    Tap("BackButton");
    Settle();
    EXPECT_FALSE(Find("GashaponButton/Canvas/Hint"));
    Restart(24 * kHour);
    Open(UIFormId::GashaponForm);
    EXPECT_TRUE(Find("FreeButton"));
}

TEST_F(GashaponTest, ThreeWatchedAdvertisementsCountInEightHours) {
    OpenMachine();
    Drive().SetAdOutcome(AdOutcome::Cancel);
    Tap("AdButton");
    Settle();
    EXPECT_EQ(Saved().count, 0);

    Drive().SetAdOutcome(AdOutcome::Watch);
    for (int turn = 1; turn <= 3; ++turn) {
        Tap("AdButton");
        Step(3);
        EXPECT_EQ(Saved().count, turn);
        TakePrize();
    }
    // The absences are 28,440 and 360 seconds, together eight hours. After the first the limit
    // still holds; after the second the count starts again at 1.
    Drive().Away(7.9 * kHour);
    Tap("AdButton");
    Settle();
    EXPECT_TRUE(Shows("今日已达上限"));

    Drive().Away(0.1 * kHour);
    Tap("AdButton");
    AwaitPrize();
    EXPECT_EQ(Saved().count, 1);
}

TEST_F(GashaponTest, DrawsTakenWithTheClockAYearAheadCountFromWhenItIsPutRight) {
    constexpr int kYear = 365 * 24 * kHour;
    OpenMachine();
    Restart(kYear);
    Open(UIFormId::GashaponForm);
    Tap("FreeButton");
    TakePrize();
    Drive().SetAdOutcome(AdOutcome::Watch);
    for (int turn = 1; turn <= 3; ++turn) {
        Tap("AdButton");
        Step(3);
        TakePrize();
    }

    // The saved times of the draws now lie a year ahead. They have to count as taken now:
    // otherwise the free turn would stay barred for a year, or both limits would be open at once.
    Restart(-kYear);
    Open(UIFormId::GashaponForm);
    EXPECT_FALSE(Find("FreeButton")) << "a second free draw on the same day";
    Tap("AdButton");
    Settle();
    EXPECT_TRUE(Shows("今日已达上限"));
    Restart(9 * kHour);
    Open(UIFormId::GashaponForm);
    Tap("AdButton");
    AwaitPrize();
    EXPECT_EQ(Saved().count, 1);
    // 9 + 15 = 24 hours since the clock was put right, so the free turn is due.
    Restart(15 * kHour);
    Open(UIFormId::GashaponForm);
    EXPECT_TRUE(Find("FreeButton"));
}

TEST_F(GashaponTest, GrantsWhatItShowsForEveryKindOfPrize) {
    namespace Type = GashaponRewardType;
    OpenMachine(20);
    Tap("FreeButton");
    TakePrize();
    Player().GetSkin(110);
    Player().GetSkin(111);
    Player().AddDiamond(10'000);

    std::set<int> seen;
    // Prizes are random, so the loop goes on until five kinds have turned up. At most 200 draws
    // cost 2000 of the 10,000 diamonds; a kind that stays away fails the check after the loop.
    for (int turn = 0; turn < 200 && seen.size() < 5; ++turn) {
        // The price is taken off beforehand, so a later difference is pure prize, and for the
        // other kinds the balance must equal this number.
        const int64_t diamonds = Diamonds() - 10;
        const int revives = Player().GetResurgenceCount();
        const size_t balls = WonBalls().size();
        Tap("DiamondButton");
        StepSeconds(3.9);
        // Read shortly before the grant, so that the checks below can tell that the prize brought
        // the change about.
        const bool wasDoubled = Player().GetSkillProperty(SkillID::INCOME3) == 2;
        const bool hadSkin = Player().HasSkin(105);
        AwaitPrize();
        Settle();

        const int type = ShownPrizeType();
        if (seen.insert(type).second) Shot("gashapon-" + std::to_string(type));
        const auto expectCount = [](auto count) { EXPECT_TRUE(Find("x" + std::to_string(count))) << count; };
        if (type == Type::kBalls) expectCount(WonBalls().size() - balls);
        if (type == Type::kRevive) expectCount(Player().GetResurgenceCount() - revives);
        if (type == Type::kDiamond)
            expectCount(Diamonds() - diamonds);
        else
            EXPECT_EQ(Diamonds(), diamonds);
        if (type == Type::kDoubleIncome) {
            EXPECT_FALSE(wasDoubled);
            EXPECT_EQ(Player().GetSkillProperty(SkillID::INCOME3), 2);
        }
        if (type == Type::kSkin) {
            EXPECT_FALSE(hadSkin);
            EXPECT_TRUE(Player().HasSkin(105) && Shows("外星来客"));
            EXPECT_EQ(Player().GetCurrentBallId(), 105);
        }
        Tap("RewardGet");
    }
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3, 5, 6));
    EXPECT_THAT(WonBalls(), testing::Each(testing::AnyOf("12", "13", "14")));
}

TEST_F(GashaponTest, TheOpeningAndThePrizeDimTheMachineAsTheKitsVeilDoes) {
    OpenMachine();
    Step(30);
    const Screenshot machine = Window::DrawScreenshot();
    Tap("FreeButton");
    StepUntil([] { return Find("GashaponRoot/Black").has_value() || Find("GashaponForm/Black").has_value(); });
    StepSeconds(0.3);
    EXPECT_NEAR(Dimming(machine, Window::DrawScreenshot()), kVeilDimming, 0.03) << "the opening";
    Shot("veil-capsule-opening");
    AwaitPrize();
    Settle();
    EXPECT_NEAR(Dimming(machine, Window::DrawScreenshot()), kVeilDimming, 0.03) << "the prize";
    Shot("veil-capsule-prize");
}

TEST_F(GashaponTest, QuittingDuringADrawGrantsItsPrizeOnce) {
    // Each of the five kinds of prize has its place in the tuple, so the test need not know which
    // one is drawn.
    const auto holdings = [] {
        return std::tuple(Diamonds(), Player().GetResurgenceCount(), Player().UserData().ExtraBallSkin.size(),
                          Player().GetSkillProperty(SkillID::INCOME3), WonBalls().size());
    };
    OpenMachine();
    const auto before = holdings();
    Tap("FreeButton");
    StepSeconds(3);
    EXPECT_EQ(holdings(), before);
    Restart();
    EXPECT_NE(holdings(), before);

    Player().AddDiamond(10);
    Open(UIFormId::GashaponForm);
    Tap("DiamondButton");
    AwaitPrize();
    const auto granted = holdings();
    // The prize was already granted when its panel appeared, so closing the game here must not add
    // it again.
    Restart();
    EXPECT_EQ(holdings(), granted);
}

TEST_F(GashaponTest, ADrawCutShortByAKillIsGrantedOnceWhenTheMachineOpensAgain) {
    const auto holdings = [] {
        return std::tuple(Diamonds(), Player().GetResurgenceCount(), Player().UserData().ExtraBallSkin.size(),
                          Player().GetSkillProperty(SkillID::INCOME3), WonBalls().size());
    };
    const auto killAndOpen = [this] {
        KillAndReopen();
        Start();
        Tap("OnGashapon");
        Settle();
    };
    OpenMachine();
    Tap("FreeButton");
    TakePrize();
    Player().AddDiamond(10);
    const auto before = holdings();
    Tap("DiamondButton");
    StepSeconds(2.5);
    killAndOpen();
    ASSERT_TRUE(Find("RewardGet")) << "the prize is shown at once";
    // What the player would hold with the price paid and no prize. Comparing with the state before
    // the draw would not do: a prize of exactly 10 diamonds would look like none.
    auto charged = before;
    std::get<0>(charged) -= 10;
    const auto granted = holdings();
    EXPECT_NE(granted, charged);

    killAndOpen();
    EXPECT_FALSE(Find("RewardGet"));
    EXPECT_EQ(holdings(), granted);
}

TEST_F(GashaponTest, ThePickSkipsWhatHasNoWeight) {
    const auto picks = [](const std::vector<int>& weights) {
        std::set<int> indexes;
        for (int pick = 0; pick < 100; ++pick) indexes.insert(GashaponView::Random(weights, std::identity()));
        return indexes;
    };
    // Both weighted indexes have to turn up. With equal weights, 100 picks miss one of them with a
    // chance of 2 in 2^100.
    EXPECT_THAT(picks({0, 5, 0, 5}), testing::ElementsAre(1, 3));
    // Without any weight the last index is returned, and an empty list gives 0, which is no valid
    // index into it.
    EXPECT_THAT(picks({0, 0}), testing::ElementsAre(1));
    EXPECT_THAT(picks({}), testing::ElementsAre(0));
}

}  // namespace
}  // namespace Tarvok
