/*
 * Buys balls and cards in the shop through its buttons and checks the rows, the balances and the
 * board behind them. OpenShop sets up the player and the board before the shop opens. Rows are
 * addressed by list position from 0, so row 6 shows level 7. Since scrolling reuses row nodes,
 * Rows looks them up afresh for each call, and a row out of sight has to be scrolled to first.
 */
#include <fmt/format.h>

#include <map>

#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "framework/entity/EntityComponent.h"
#include "game/common/MathUtils.h"
#include "game/features/shop/ShopForm.h"
#include "game/features/shop/UIBallShopEntity.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"
#include "support/BoardTest.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;

TEST(BallOffers, FollowThePlayersLevel) {
    const struct {
        int unlocked, advertised;
        std::string_view rows;  // from level 1: Coin, Gem, Advertisement, Known or Disable
    } cases[] = {
        {10, 8, "CCCCCCGAKKD"}, {1, 0, "CD"}, {4, 0, "CKKKD"}, {5, 0, "CGGKKD"}, {3, 1, "AKKD"}, {2, 4, "CKDAD"},
    };
    for (const auto& each : cases) {
        std::string rows;
        // The letters stand in the order of the offer's values, with a dash at 0 that no expected
        // row contains. With 10 unlocked and 8 advertised, levels 1 to 6 give C, 7 gives G, 8
        // gives A, 9 and 10 give K, and 11 gives D.
        for (int level = 1; level <= std::ssize(each.rows); ++level)
            rows += "-DGACK"[static_cast<int>(BallOffer(level, each.unlocked, each.advertised))];
        EXPECT_EQ(rows, each.rows);
    }
}

class ShopTest : public BoardTest {
protected:
    static GMUserData& User() { return PlayerService::Instance().UserData(); }

    void OpenShop(int ballLevel, double gold, int diamonds) {
        // One ball and three empty cells leave room for just three purchases.
        StartWith({0, kEmpty, kEmpty, kEmpty}, ballLevel, gold);
        // Adds the difference, so that the balance is exactly the amount asked for, whatever the
        // start gave.
        PlayerService::Instance().AddDiamond(diamonds - User().Diamond);
        Press("OnShop");
    }
    void Press(std::string_view target) {
        Tap(target);
        Settle();
    }

    // The shown rows by list position. Fails when two share a cell.
    static std::map<int, Node*> Rows() {
        std::map<int, Node*> rows;
        for (const char* group : {"UIShopItemEntity_Gacha", "UIShopItemEntity_Card"})
            for (const EntityLogic* row : GameEntry::Entity().GetAllLoadedEntities(group))
                EXPECT_TRUE(rows.emplace(ShopForm::GetID(row->GetNode()->Parent()->Name()), row->GetNode()).second);
        return rows;
    }
    static std::string TextOf(int row, std::string_view path) {
        // Throws when the row is not loaded, or has no such child, instead of giving an empty
        // text.
        return Rows().at(row)->Require(path)->GetComponent<Text>()->GetText();
    }
    void Buy(int row) {
        Drive().TapAt(Rows().at(row)->Require("BuyButton")->Position());
        Settle();
    }
    // Positive is towards the end of the list.
    void Scroll(float distance) {
        // The drag is centred on a height of 750, with y upwards: 1000 goes from 250 up to 1250,
        // and -300 from 900 down to 600. The wait lets the list run out.
        Drag({300, 750 - distance / 2}, {300, 750 + distance / 2});
        StepSeconds(1.5);
    }
};

TEST_F(ShopTest, SellsBallsForAnAdvertisementDiamondsAndGoldWhileThereIsRoom) {
    OpenShop(10, 1e9, 100);
    EXPECT_EQ(TextOf(6, "BuyButton/Price"), "免费");
    EXPECT_EQ(TextOf(9, "BallName"), "毛线球");
    EXPECT_EQ(TextOf(10, "BallName"), "? ? ?");
    // Rows 8 and 10 are levels 9 and 11, one known but not yet for sale, the other still a secret.
    // Together with the cancelled advertisement they must leave the board as it was.
    Buy(8);
    Buy(10);
    Drive().SetAdOutcome(AdOutcome::Cancel);
    Buy(6);
    EXPECT_THAT(Board(), ElementsAre(0, kEmpty, kEmpty, kEmpty));

    Drive().SetAdOutcome(AdOutcome::Watch);
    Buy(6);
    Buy(7);
    EXPECT_EQ(User().Diamond, 80);

    Scroll(-300);
    const double price = SynthesisHelper::Instance().GetBallPrice(5, BuyType::Gold);
    // Gold earned less gold held is gold spent. Income that arrives during the purchase raises
    // both, so the growth of this gap gives the price paid.
    const double spent = User().TotalGold - User().Gold;
    Buy(5);
    EXPECT_NEAR(User().TotalGold - User().Gold - spent, price, 1);
    EXPECT_EQ(TextOf(5, "BuyButton/Price"), "1,465K");
    EXPECT_THAT(SavedBoard(), ElementsAre(0, 6, 7, 5));

    // The four cells are full now, so the diamonds stay at 80.
    Buy(7);
    EXPECT_EQ(User().Diamond, 80);
    EXPECT_TRUE(Shows(MathUtils::GetFormattedData(User().Gold, 2)));
}

TEST_F(ShopTest, ARefusalsToastLeavesTheTitleTheWayOutAndTheBalancesInSight) {
    OpenShop(10, 1e9, 0);
    Buy(7);
    ASSERT_TRUE(Shows("购买失败：钻石不足"));
    const Rect toast = Find("ShowMsgForm/Toast").value().rect;
    for (const char* part : {"ShopForm/Panel/Ribbon", "OnReturn", "Veil/Gold", "Veil/Diamonds", "BallTab", "CardTab"}) {
        const Rect rect = Find(part).value().rect;
        // Two rectangles are apart when one ends before the other begins, across or upwards. Edges
        // that touch count as apart.
        EXPECT_TRUE(toast.max.x <= rect.min.x || rect.max.x <= toast.min.x || toast.max.y <= rect.min.y ||
                    rect.max.y <= toast.min.y)
            << part;
    }
}

// Its balances lie on the home screen's, which show dimmed under the veil: on any screen, one bar.
TEST_F(ShopTest, ItsBalancesCoverThoseOfTheHomeScreen) {
    OpenShop(10, 1e9, 0);
    for (const PixelSize window : {PixelSize(540, 960), PixelSize(400, 900)}) {
        Screen::SetWindowSize(window);
        // The layout follows the new window size only in the next frame.
        Step();
        for (const auto& [home, shop] :
             {std::pair("GoldPlate", "Veil/Gold"), std::pair("CoinIcon", "Veil/Gold/Icon"),
              std::pair("DiamondPlate", "Veil/Diamonds"), std::pair("DiamondIcon", "Veil/Diamonds/Icon")}) {
            const Rect under = Find(home).value().rect;
            const Rect over = Find(shop).value().rect;
            // Both corners are compared, so a plate in the right place but of another size fails
            // too.
            EXPECT_NEAR(glm::distance(under.min, over.min), 0, 0.5f) << shop << " at " << window.y;
            EXPECT_NEAR(glm::distance(under.max, over.max), 0, 0.5f) << shop << " at " << window.y;
        }
    }
}

TEST_F(ShopTest, ARecycledRowShowsAndSellsOnlyItsNewBall) {
    OpenShop(10, 1e9, 0);
    for (int sweep = 0; sweep < 2; ++sweep) Scroll(1000);
    // More sweeps back than forth, so that the list surely ends at its top, where row 1 is loaded
    // for the purchase below.
    for (int sweep = 0; sweep < 6; ++sweep) Scroll(-1000);
    for (const auto& [index, row] : Rows()) EXPECT_EQ(TextOf(index, "BallLevel"), "LV." + std::to_string(index + 1));
    EXPECT_LE(Rows().size(), 8u);
    Buy(1);
    EXPECT_THAT(Board(), ElementsAre(0, 1, kEmpty, kEmpty));
}

TEST_F(ShopTest, BallsBeyondThoseThatTheTablesPriceStaySecretsAndAreNotSold) {
    // Rows count from 0, so the number of priced balls is also the position of the first one
    // without a price.
    constexpr int kUnpriced = kMergeBallCount;
    Configure(fmt::format(R"({{"BallCount": {}}})", kUnpriced + 2));
    // With this much gold and this many diamonds, a refusal can not come from the balance.
    OpenShop(kMergeBallCount, 1e300, 100'000);
    for (int sweep = 0; sweep < 20 && !Rows().contains(kUnpriced + 1); ++sweep) Scroll(1000);
    for (int row : {kUnpriced, kUnpriced + 1}) {
        // Name and level both read "? ? ?", and the two are joined without a space.
        EXPECT_EQ(TextOf(row, "BallName") + TextOf(row, "BallLevel"), "? ? ?? ? ?");
        Buy(row);
    }
    EXPECT_THAT(Board(), ElementsAre(0, kEmpty, kEmpty, kEmpty));
}

TEST_F(ShopTest, SellsCardsInOrderOfGradeAndSortsThemAgain) {
    OpenShop(3, 0, 100);
    Press("CardTab");
    EXPECT_EQ(TextOf(0, "CardName"), "青铜加速卡");
    Buy(2);
    EXPECT_EQ(User().Diamond, 100);

    // The card costs 30 of the 100 diamonds. Once bought it leaves the top and the others move up,
    // so row 0 now means another card.
    Buy(0);
    EXPECT_EQ(User().Diamond, 70);
    EXPECT_FLOAT_EQ(PlayerService::Instance().GetSkillProperty(SkillID::SPEED_UP), 1.1f);
    EXPECT_EQ(TextOf(0, "CardName") + TextOf(1, "CardName") + TextOf(2, "CardName"), "青铜收益卡白银加速卡白银收益卡");
    EXPECT_FALSE(Shows("青铜加速卡"));
    Buy(1);
    EXPECT_TRUE(Shows("钻石不足"));

    for (int sweep = 0; sweep < 2; ++sweep) Scroll(1000);
    EXPECT_EQ(TextOf(9, "CardName"), "青铜加速卡");
    // The card now lies at position 9, and pressing its button again must take nothing from the 70
    // diamonds.
    Buy(9);
    EXPECT_EQ(User().Diamond, 70);
}

TEST_F(ShopTest, ReopensOnTheBallTabAndGivesTheBoardBack) {
    OpenShop(3, 0, 0);
    Press("CardTab");
    Press("OnReturn");
    EXPECT_TRUE(Rows().empty());
    // While the shop is open it covers the board, so a drag that moves the ball shows that touches
    // reach the cells again.
    DragBall(1, 2);
    EXPECT_THAT(Board(), ElementsAre(kEmpty, 0, kEmpty, kEmpty));

    Press("OnShop");
    EXPECT_EQ(TextOf(0, "BallLevel"), "LV.1");
    EXPECT_FALSE(Shows("加速卡"));
}

TEST_F(ShopTest, TheUpdateRewardPaysOnceForEachOpening) {
    StartWith({0, kEmpty, kEmpty, kEmpty});
    // Each opening pays 50, so the balance goes from 50 to 100.
    for (const int expected : {50, 100}) {
        Open(UIFormId::GameUpdateForm);
        Tap("GetRewardButton");
        EXPECT_FALSE(IsOpen(UIFormId::GameUpdateForm));
        EXPECT_EQ(User().Diamond, expected);
    }
}

}  // namespace
}  // namespace Tarvok
