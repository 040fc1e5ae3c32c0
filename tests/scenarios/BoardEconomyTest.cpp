/*
 * Checks what balls cost, earn and turn into on a running board: purchases, offers, capsules,
 * income and the hint for an idle player. Tests act through buttons or the board helper, let time
 * pass, then compare gold, diamonds, cells and the list of waiting balls. That list links many of
 * them, since a ball earned without a free cell is stored there instead of being lost. Tests that
 * depend on time step over a payment or a drop and look on either side of it.
 */
#include "engine/core/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/board/BoardRules.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/player/CardDataList.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "support/BoardTest.h"
#include "support/FormParts.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;

class BoardEconomyTest : public BoardTest {
protected:
    static SynthesisHelper& Helper() { return SynthesisHelper::Instance(); }
    static GMUserData& Player() { return PlayerService::Instance().UserData(); }
    // The cell must hold a ball, as its entity is used without a check.
    static BallStatus StatusIn(int tag) { return Cell(tag).BallEntity()->BallData().Status; }
    static int BuyCount() { return GMDictionaryData::Instance().GetInt(Constant::DataKey::TempBuyCount, 0); }
    static Image& Finger() { return *PartOf<Image>(*UIExtension::GetUIForm(UIFormId::HomeLayer), "TipFinger"); }
    // The finger fades and travels between its targets, so it counts as pointing only when visible
    // enough and within 10 units.
    static bool FingerIsOn(Vec2 point) {
        return Finger().GetColor().a > 0.2f && glm::distance(Vec2(Finger().GetNode()->Position()), point) < 10;
    }
};

TEST_F(BoardEconomyTest, TheBuyButtonFillsTheBoardAtRisingPrices) {
    StartWith({0, kEmpty, 0, kEmpty}, 3, 1e6);
    const double price = Helper().GetBallPrice(0, BuyType::Gold);
    Tap("BuyButton");
    EXPECT_EQ(Player().Gold, 1e6 - price);
    EXPECT_GT(Helper().GetBallPrice(0, BuyType::Gold), price);
    Tap("BuyButton");
    const double gold = Player().Gold;
    Tap("BuyButton");
    StepUntil([] { return Shows("购买失败：空间不足"); });
    // The refused third purchase costs nothing and is not counted, so the count stays at the two
    // balls that fitted.
    EXPECT_EQ(Player().Gold, gold);
    EXPECT_EQ(BuyCount(), 2);
    EXPECT_THAT(Board(), ElementsAre(0, 0, 0, 0));
}

TEST_F(BoardEconomyTest, ABallPaidForSurvivesQuittingBeforeItShows) {
    StartWith({kEmpty, kEmpty, kEmpty, kEmpty}, 3, 1e6);
    ASSERT_TRUE(Helper().BuyBall(1, BuyType::Gold));
    // No frame is stepped between paying and quitting, so the purchase itself has to save the
    // ball.
    Restart();
    EXPECT_THAT(Board(), ElementsAre(1, kEmpty, kEmpty, kEmpty));
}

TEST_F(BoardEconomyTest, TheOfferKeepsACellUntilItIsAnswered) {
    StartWith({2, 2, 2, kEmpty});
    // The player has no gold, so the button brings up the offer. The single free cell is reserved
    // while the dialog is open and given back when it is closed.
    Tap("BuyButton");
    AwaitOpen(UIFormId::FreeUpdataDialog);
    EXPECT_FALSE(Helper().CheckCellIsEmpty(false));
    Tap("OnClose");
    AwaitClosed(UIFormId::FreeUpdataDialog);
    EXPECT_TRUE(Helper().CheckCellIsEmpty(false));

    // A download fills the kept cell, so the offered ball has to take another.
    Tap("BuyButton");
    AwaitOpen(UIFormId::FreeUpdataDialog);
    ReplaceBoard({1, kEmpty, 1, 1});
    Tap("OnVideo");
    Settle();
    EXPECT_THAT(Board(), ElementsAre(1, 0, 1, 1));
    ExpectInStep();
}

TEST_F(BoardEconomyTest, TheThirtiethPurchaseBringsTheOffer) {
    // Starts at 28, so the first tap is purchase 29 and brings nothing. The second is purchase 30:
    // its ball lands, the offer adds a third, and the count starts again at 0.
    GMDictionaryData::Instance().SetValue(Constant::DataKey::TempBuyCount, 28);
    StartWith({kEmpty, kEmpty, kEmpty, kEmpty}, 3, 1e6);
    Tap("BuyButton");
    Settle();
    EXPECT_FALSE(IsOpen(UIFormId::FreeUpdataDialog));
    Tap("BuyButton");
    Tap("OnVideo");
    Settle();
    EXPECT_THAT(Board(), ElementsAre(0, 0, 0, kEmpty));
    EXPECT_EQ(BuyCount(), 0);
}

TEST_F(BoardEconomyTest, AGiftCapsuleOpensThroughItsDialogAndAnAdvertisementAddsFourBalls) {
    StartWith({kEmpty, kEmpty, kEmpty, kEmpty});
    Helper().AddMoreBall(1, BallStatus::BS_CAPSULE2, 2);
    Settle();
    // A gift capsule does not open by the tap alone; the tap brings up a dialog, and its answer
    // opens the capsule.
    Drive().TapAt(At(1));
    Tap("OnTeceive");
    AwaitClosed(UIFormId::CapsuleDialog);
    EXPECT_EQ(StatusIn(1), BallStatus::BS_NONE);
    EXPECT_THAT(Board(), ElementsAre(1, 1, kEmpty, kEmpty));

    Drive().TapAt(At(2));
    Tap("OnVideo");
    Settle();
    EXPECT_EQ(StatusIn(2), BallStatus::BS_NONE);
    // Four balls are added with two cells free, so two land and the other two wait.
    EXPECT_THAT(Board(), ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(GMDictionaryData::Instance().GetValue("cacheBall", ""), "1,1");
    ExpectInStep();
}

TEST_F(BoardEconomyTest, ShopPurchasesChargeTheirOwnCurrencyOrRefuse) {
    StartWith({kEmpty, kEmpty, kEmpty, kEmpty});
    // Pays for ball 2 and leaves 30 over, which the first card uses up. The next card is then
    // refused, and exactly 0 remains.
    Player().Diamond = static_cast<int64_t>(Helper().GetBallPrice(2, BuyType::Diamond)) + 30;
    EXPECT_FALSE(Helper().BuyBall(2, BuyType::Gold));
    EXPECT_TRUE(Helper().BuyBall(2, BuyType::Diamond));
    EXPECT_TRUE(Helper().BuyCard(1));
    EXPECT_FALSE(Helper().BuyCard(6));
    EXPECT_EQ(Player().Diamond, 0);
    EXPECT_FLOAT_EQ(PlayerService::Instance().GetSkillProperty(SkillID::SPEED_UP), 1.1f);
    EXPECT_EQ(Helper().CardLevelCheck(2, 1), 0);
    // The distance up from INT32_MIN does not fit in 32 bits, as its negative would be 2147483648,
    // so the answer has to stop at INT32_MAX instead of wrapping round.
    CardDataList::Instance().SetBuyCard(3, INT32_MIN, true);
    EXPECT_EQ(Helper().CardLevelCheck(1, 3), INT32_MAX);

    // The cancelled advertisement goes first and must give nothing, so the one ball 1 on the board
    // comes from the second.
    for (const AdOutcome outcome : {AdOutcome::Cancel, AdOutcome::Watch}) {
        Drive().SetAdOutcome(outcome);
        Helper().AdBuyBall(1);
        Settle();
    }
    EXPECT_THAT(Board(), ElementsAre(2, 1, kEmpty, kEmpty));
    EXPECT_EQ(BuyCount(), 1);
}

TEST_F(BoardEconomyTest, ABallEarnedWhileItsCellWasTakenWaitsForRoom) {
    StartWith({0, 0, 0, kEmpty});
    // The last cell is free when the advertisement starts, but the capsule takes it before the
    // reward arrives.
    Helper().AdBuyBall(1);
    Helper().AddBall(0, BallStatus::BS_CAPSULE);
    Settle();
    EXPECT_EQ(GMDictionaryData::Instance().GetValue("cacheBall", ""), "1");

    // The rebuild frees a cell, yet ball 1 goes on waiting; the later ball 0 is therefore put
    // behind it as "1,0".
    ReplaceBoard({0, 0, 0, kEmpty});
    Settle();
    Tap("OnBuyBall");
    AwaitOpen(UIFormId::FreeUpdataDialog);
    ReplaceBoard({2, 2, 2, 2});
    Tap("OnVideo");
    Settle();
    EXPECT_THAT(Board(), ElementsAre(2, 2, 2, 2));
    EXPECT_EQ(GMDictionaryData::Instance().GetValue("cacheBall", ""), "1,0");
    ExpectInStep();
}

TEST_F(BoardEconomyTest, ABallShownWithoutACellTakesAFreeOneOrWaitsForRoom) {
    StartWith({0, kEmpty, 0, 0});
    // Neither ball names a cell: the first settles in the free cell 2, and the second finds the
    // board full and waits.
    for (const int ballId : {1, 2})
        EntityExtension::ShowUIBall(std::make_shared<UIBallData>(
            EntityExtension::GenerateSerialId(), BoardRules::kBallEntityType, ballId, BoardRules::kOffScreen));
    Settle();
    EXPECT_THAT(Board(), ElementsAre(0, 1, 0, 0));
    EXPECT_EQ(GMDictionaryData::Instance().GetValue("cacheBall", ""), "2");
    ExpectInStep();
}

TEST_F(BoardEconomyTest, BallsPayOnTheirClockAlsoBehindAClosedHomeScreen) {
    StartWith({0, kEmpty, kEmpty, kEmpty});
    Helper().AddBall(2, BallStatus::BS_CAPSULE);
    // Ball 0 pays 48 every 4 seconds, so there is nothing at 3.7 and one payment at 4.1. The
    // capsule with ball 2 adds nothing while closed.
    StepSeconds(3.7);
    EXPECT_EQ(Player().Gold, 0);
    StepSeconds(0.4);
    EXPECT_EQ(Player().Gold, 48);
    EXPECT_TRUE(Shows("+48"));

    // Speed plus 1 halves the 4 seconds to 2, and income plus 0.5 turns 48 into 72. The 4.2
    // seconds with the home screen closed therefore bring two payments of 72.
    PlayerService::Instance().SetSkillProperty(SkillID::SPEED_UP, 1);
    PlayerService::Instance().SetSkillProperty(SkillID::INCOME, 0.5f);
    UIExtension::CloseUIForm(UIExtension::GetUIForm(UIFormId::HomeLayer));
    StepSeconds(4.2);
    EXPECT_EQ(Player().Gold, 48 + 2 * 72);
}

TEST_F(BoardEconomyTest, CapsulesDropOnTheirClocksAndATapOpensThePlainOne) {
    StartWith(std::vector(6, kEmpty));
    StepSeconds(121);
    EXPECT_THAT(Board(), ElementsAre(0, 0, 0, 0, 0, kEmpty));
    // Five balls lie on the board but none has paid, since all are still in their capsules.
    EXPECT_EQ(Player().Gold, 0);
    const std::vector statuses{StatusIn(1), StatusIn(2), StatusIn(3), StatusIn(4), StatusIn(5)};
    // One of the five is a gift capsule; the tap below must hit a plain one, which opens at once
    // without a dialog.
    EXPECT_EQ(std::ranges::count(statuses, BallStatus::BS_CAPSULE2), 1);

    Drive().TapAt(At(1));
    EXPECT_EQ(StatusIn(1), BallStatus::BS_NONE);
    ExpectInStep();
}

TEST_F(BoardEconomyTest, TheDevicesClockMovedInPlayNeitherStopsNorHurriesTheBallsAndCapsules) {
    constexpr int64_t kYear = 365 * 86400;
    const auto moveClock = [](int64_t seconds) { Clock::SetDate(Clock::UnixMilliseconds() / 1000 + seconds); };
    StartWith({0, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
    StepSeconds(2);
    moveClock(-kYear);
    // 2 and 2.1 seconds of play make one payment due at 4, although the device's date has gone
    // back a year in between.
    StepSeconds(2.1);
    EXPECT_EQ(Player().Gold, 48);
    // Each round ends on the date it began with. Twenty frames are far too few for the second
    // payment, so any extra gold would come from the jumps.
    for (int move = 0; move < 10; ++move) {
        moveClock(kYear);
        Step();
        moveClock(-kYear);
        Step();
    }
    EXPECT_EQ(Player().Gold, 48);
    StepSeconds(121);
    EXPECT_THAT(Board(), ElementsAre(0, 0, 0, 0, 0, 0)) << "five capsules dropped on their clocks";
}

TEST_F(BoardEconomyTest, AnIdlePlayerIsShownAMergeAndElseTheBuyButton) {
    StartWith({1, kEmpty, kEmpty, 1}, 3, 1e6);
    StepUntil([] { return Helper().IsPlayingTip(); }, 16 * 60);
    // The finger has to visit both balls of the pair, each time at the same offset from the cell's
    // centre.
    StepUntil([&] { return FingerIsOn(At(1) + Vec2(70, -50)); });
    StepUntil([&] { return FingerIsOn(At(4) + Vec2(70, -50)); });
    DragBall(1, 4);
    // The merge hides the finger at once instead of letting it fade.
    EXPECT_EQ(Finger().GetColor().a, 0);

    StepUntil([] { return Helper().IsPlayingTip(); }, 16 * 60);
    // A single ball is left, so no merge can be shown; with free cells and gold the hint turns to
    // the buy button.
    StepUntil([&] { return FingerIsOn(FindPressPoint("BuyButton") + Vec2(-25, 225)); });
    // Three capsules fill the last free cells, so buying is no longer possible and the hint must
    // stop.
    Helper().AddMoreBall(0, BallStatus::BS_CAPSULE, 3);
    EXPECT_FALSE(Helper().IsPlayingTip());
}

TEST_F(BoardEconomyTest, AHintIsLaidOutAgainWhenTheWindowChangesShape) {
    StartWith({1, kEmpty, kEmpty, 1}, 3, 1e6);
    StepUntil([] { return Helper().IsPlayingTip(); }, 16 * 60);
    // The cell's place is worked out anew on each frame, so the finger has to follow it to the
    // tall window and back to the default one.
    for (const PixelSize size : {PixelSize(400, 900), Screen::kDefaultSize}) {
        Screen::SetWindowSize(size);
        StepUntil([&] { return FingerIsOn(At(4) + Vec2(70, -50)); });
    }
}

}  // namespace
}  // namespace Tarvok
