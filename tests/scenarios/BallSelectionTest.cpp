/*
 * Plays the two ball selection screens by touch and checks which ball the player then owns, uses
 * and sees on the home model. Tests start a board of four free cells at a chosen ball level, open
 * the selection from the home screen, then tap, drag or fling icons. Outcomes are read from the
 * player service and from the model, which differ while a ball is merely previewed. Icons are
 * looked up again for each step, because every page turn moves them.
 */
#include "engine/scene/Node.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/selection/TagSelectBallForm.h"
#include "game/player/PlayerService.h"
#include "game/shell/UIFormId.h"
#include "game/shell/rows/BallRows.h"
#include "support/BoardTest.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;

class BallSelectionTest : public BoardTest {
protected:
    static PlayerService& Player() { return PlayerService::Instance(); }
    static int Model() { return SynthesisHelper::Instance().Display3DBallId(); }

    // The level is the number of balls unlocked from id 0 up: at level 2, balls 0 and 1 can be
    // picked and ball 2 is locked.
    void StartAt(int ballLevel) { StartWith({kEmpty, kEmpty, kEmpty, kEmpty}, ballLevel); }

    void OpenSelection(UIFormId form) {
        Tap("OnUserBall");
        AwaitOpen(form);
        Settle();
    }

    // The icons of the selection that can be pressed.
    static std::vector<VisibleObject> Icons() {
        std::vector<VisibleObject> icons = ListVisibleObjects();
        // Neighbouring pages exist beside the visible one, so the name alone is not enough: an
        // icon counts only if it sits under an Item node and its x lies from 50 to 1030.
        std::erase_if(icons, [](const VisibleObject& object) {
            const float x = object.node->Position().x;
            return !object.IsCalled("BallImage") || object.node->Path().find("/Item") == std::string::npos || x < 50 ||
                   x > 1030;
        });
        return icons;
    }

    // Matches by sprite name and throws when the ball is not on the visible page, naming the
    // sprites that are, so a wrong page shows up in the failure text.
    static VisibleObject Icon(int ballId) {
        std::string shown;
        for (const VisibleObject& icon : Icons()) {
            if (icon.sprite == "icon_ball_" + std::to_string(ballId)) return icon;
            shown += " " + icon.sprite.value_or("?");
        }
        throw std::runtime_error("ball " + std::to_string(ballId) + " is not shown; these are:" + shown);
    }

    void TapBall(int ballId) {
        Drive().TapAt(Icon(ballId).shown.Center());
        Settle();
    }

    // Lets go while still moving.
    void Fling(Vec2 from, float step) {
        // The finger ends four steps away: from x 300 with step 100 it lets go at 700. A positive
        // step pulls the earlier page in, a negative one the next.
        Drive().Down(from);
        for (int i = 1; i <= 4; ++i) Drive().Move(from + Vec2(step * static_cast<float>(i), 0));
        Drive().Up();
        Settle();
    }
};

class CarouselTest : public BallSelectionTest {
protected:
    // The setting decides which form the home button opens, so it is made in the constructor,
    // before a test starts the game.
    CarouselTest() { Configure(R"({"IsNewSelectBallForm": false})"); }

    // Signed distance from x 540, the middle of the carousel; 0 means the ball is the one in
    // focus.
    static float OffCentre(int ballId) { return Icon(ballId).node->Position().x - 540; }
};

TEST_F(CarouselTest, PicksAnUnlockedBallAndRefusesALockedOne) {
    StartAt(2);
    OpenSelection(UIFormId::SelectBallForm);
    Shot("carousel");
    // The carousel opens on ball 0, which is already in use, so there is nothing to select yet.
    EXPECT_FALSE(Find("OnSelect")->enabled.value());

    TapBall(1);
    TapBall(2);
    Shot("carousel-locked");
    EXPECT_TRUE(Shows("? ? ?"));
    EXPECT_FALSE(Find("OnSelect")->enabled.value());

    // Pulling 300 to the right brings back the ball before the locked one, so ball 1 is in focus
    // again and can be selected.
    Drag({400, 1400}, {700, 1400});
    Settle();
    EXPECT_NEAR(OffCentre(1), 0, 0.01);
    Tap("OnSelect");
    AwaitClosed(UIFormId::SelectBallForm);
    EXPECT_EQ(Player().GetCurrentBallId(), 1);
    EXPECT_EQ(Model(), 1);
}

TEST_F(CarouselTest, GoesRoundThroughTheSkinsAndListsTheFirstBallOnce) {
    StartAt(2);
    // The skin list already holds 0, which is also the id of the first ball; listing both sources
    // as they are would show that ball twice.
    ASSERT_THAT(Player().UserData().ExtraBallSkin, ElementsAre(0));
    Player().GetSkin(103);
    OpenSelection(UIFormId::SelectBallForm);
    constexpr int kTop = kMergeBallCount - 1;
    // Steps backwards from ball 0: the owned skin 103 closes the ring, and before it come the
    // highest balls in falling order.
    for (const int ballId : {103, kTop, kTop - 1, kTop - 2}) {
        TapBall(ballId);
        EXPECT_NEAR(OffCentre(ballId), 0, 0.01);
    }
    // Bringing a ball to the centre does not pick it; leaving by the back button keeps ball 0.
    Tap("BackButton");
    AwaitClosed(UIFormId::SelectBallForm);
    EXPECT_EQ(Player().GetCurrentBallId(), 0);
}

TEST_F(CarouselTest, AReleaseAtTheCentreLeavesItThere) {
    StartAt(2);
    OpenSelection(UIFormId::SelectBallForm);
    Drive().TapAt({540, 1480});
    Settle();
    // Compared exactly, without the tolerance used elsewhere: a release at the centre may not
    // shift the carousel at all.
    EXPECT_EQ(OffCentre(0), 0);
    TapBall(0);
    EXPECT_EQ(OffCentre(0), 0);
}

TEST_F(BallSelectionTest, PagesTurnBothWaysAndGoRound) {
    StartAt(8);
    OpenSelection(UIFormId::TagSelectBallForm);
    Shot("tagged");
    const float firstX = Icon(0).node->Position().x;
    Fling({300, 500}, 100);
    constexpr int kPage = TagSelectBallForm::StylePageBallNum;
    // Integer division rounds down to the start of a page. With 6 to a page and 32 balls, 31 / 6 *
    // 6 is 30, which leaves 2 icons on the last page.
    constexpr int kFirstOfLastPage = (kMergeBallCount - 1) / kPage * kPage;
    EXPECT_EQ(Icons().size(), kMergeBallCount - kFirstOfLastPage) << "the last page holds the top balls";
    EXPECT_NEAR(Icon(kFirstOfLastPage).node->Position().x, firstX, 0.01);
    // The flings go from the last page round to the first and on to the second. The slower drag of
    // 200 must then spring back, leaving ball 6 in the first column.
    Fling({800, 500}, -100);
    Fling({800, 500}, -100);
    Drag({800, 500}, {600, 500});
    Settle();
    EXPECT_NEAR(Icon(6).node->Position().x, firstX, 0.01);

    // Level 8 unlocks balls 0 to 7, so the tap on 8 must leave 7 in use and on the model.
    TapBall(7);
    TapBall(8);
    Shot("tagged-second-page");
    EXPECT_EQ(Player().GetCurrentBallId(), 7);
    EXPECT_EQ(Model(), 7);
}

TEST_F(BallSelectionTest, ALockedSkinIsOnlyPreviewed) {
    StartAt(3);
    OpenSelection(UIFormId::TagSelectBallForm);
    TapBall(2);
    Tap("Tag2");
    TapBall(103);
    Shot("tagged-skins");
    // The model shows the skin although it is not owned; closing the form has to put ball 2 back.
    EXPECT_EQ(Model(), 103);
    EXPECT_TRUE(Shows("使用钻石购买"));

    Tap("OnClickClose");
    AwaitClosed(UIFormId::TagSelectBallForm);
    EXPECT_EQ(Model(), 2);
    EXPECT_EQ(Player().GetCurrentBallId(), 2);
    StepUntil([] { return SynthesisHelper::Instance().IsHomeLayer(); });
}

TEST_F(BallSelectionTest, SkinsAreUnlockedWithGoldDiamondsOrAdvertisements) {
    StartAt(3);
    // Tops the balance up to exactly 200 whatever the game starts with, so the zero at the end
    // proves the price was charged once.
    Player().AddDiamond(200 - Player().UserData().Diamond);
    OpenSelection(UIFormId::TagSelectBallForm);
    // Expects a press that completes the payment: the prize pop-up opens, and after it the skin is
    // owned, in use and without its lock.
    const auto unlock = [&](const char* lock, int ballId) {
        Tap(lock);
        AwaitOpen(UIFormId::GetPrizeForm);
        Tap("OnGet");
        Step(2);
        EXPECT_TRUE(Player().HasSkin(ballId));
        EXPECT_EQ(Player().GetCurrentBallId(), ballId);
        EXPECT_FALSE(Find(lock));
    };

    Tap("Tag2");
    // Has to come before the gold is added, since it checks the refusal of a player who cannot
    // pay.
    Tap("Page1/Item1/GoldLock");
    StepUntil([] { return Shows("金币不足"); });
    unlock("Page1/Item2/DiamondLock", 103);
    Player().AddGold(5e6);
    unlock("Page1/Item1/GoldLock", 102);
    EXPECT_EQ(Player().UserData().Diamond, 0);
    EXPECT_EQ(Player().UserData().Gold, 0);

    Tap("Tag3");
    Tap("Page1/Item1/AdLock");
    Settle();
    Shot("tagged-advertisements");
    // This skin takes two advertisements, so after the first the lock is still there, labelled 1,
    // and a second press finishes it.
    EXPECT_EQ(Find("Page1/Item1/AdLock/Face/Label")->text, "1");
    unlock("Page1/Item1/AdLock", 100);
}

// The game ends in the frame that pays, before the prize pop-up has opened.
TEST_F(BallSelectionTest, ASkinPaidForIsOwnedWhenTheGameEndsBeforeItsPrizeShows) {
    const struct {
        const char *tag, *lock;
        int ballId, advertisements;
        bool isKilled;
    } cases[] = {{"Tag2", "Page1/Item2/DiamondLock", 103, 0, true},
                 {"Tag2", "Page1/Item1/GoldLock", 102, 0, false},
                 {"Tag3", "Page1/Item1/AdLock", 100, 2, true}};
    StartAt(3);
    Player().AddDiamond(200 - Player().UserData().Diamond);
    Player().AddGold(5e6);
    for (const auto& [tag, lock, ballId, advertisements, isKilled] : cases) {
        SCOPED_TRACE(ballId);
        OpenSelection(UIFormId::TagSelectBallForm);
        Tap(tag);
        // Watches all but the last advertisement: one round for a skin that takes two, none for
        // those bought with currency.
        for (int watched = 1; watched < advertisements; ++watched) {
            Tap(lock);
            Settle();
        }
        Tap(lock);
        if (advertisements > 0) Step();  // the last one ends
        // If the pop-up were open already, the case would no longer show that payment alone grants
        // the skin.
        ASSERT_FALSE(IsOpen(UIFormId::GetPrizeForm));
        if (isKilled)
            KillAndReopen();
        else
            Reopen();
        Start();
        EXPECT_TRUE(Player().HasSkin(ballId));
    }
    EXPECT_EQ(Player().UserData().Diamond, 0);
    EXPECT_EQ(Player().UserData().Gold, 0);
}

TEST_F(BallSelectionTest, ABallReachedSinceTheLastOpeningCanBePicked) {
    StartAt(3);
    OpenSelection(UIFormId::TagSelectBallForm);
    // Ball 6 is brought into view while still locked, so the second opening must refresh an icon
    // that has been shown before.
    Fling({800, 500}, -100);
    Tap("OnClickClose");
    AwaitClosed(UIFormId::TagSelectBallForm);
    // Level 7 unlocks balls 0 to 6, which makes ball 6 the newest one.
    Player().UserData().BallLevel = 7;
    Settle();

    OpenSelection(UIFormId::TagSelectBallForm);
    Fling({800, 500}, -100);
    TapBall(6);
    EXPECT_EQ(Player().GetCurrentBallId(), 6);
}

}  // namespace
}  // namespace Tarvok
