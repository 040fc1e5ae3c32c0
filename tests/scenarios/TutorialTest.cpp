/*
 * Plays the new player's lessons in the running game and checks what moves a lesson on, where its
 * finger and light are, and what survives a restart. A step is recognised by its text on the
 * screen, which AwaitStep waits for. A test reaches a lesson either by playing up to it or by
 * storing a progress with GuideForm::SetProgress before the run that is to show it. Some drags are
 * read off the lesson's own animation by WatchDrag, so that following the picture is itself put to
 * the test.
 */
#include "drive/TowerPlayer.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/GuideForm.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/player/PlayerService.h"
#include "support/BoardTest.h"
#include "support/Dimming.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;

class TutorialTest : public BoardTest {
protected:
    void AwaitStep(std::string_view text) {
        StepUntil([&] { return Shows(text); });
    }
    void TapBackground() { Drive().TapAt({40, 400}); }

    struct Gesture {
        Vec2 from, to;
    };
    // Where the step's picture of a finger drags from and to, as the player sees it over a little more than a round.
    // Each round begins with a jump back from where the last one ended.
    Gesture WatchDrag() {
        // One position a frame. The longest move between two neighbouring frames is the jump back,
        // so the frame after it starts a round and the frame before it ends one. With positions 0,
        // 10, 20, 0, 10 the longest move is from index 2 to 3, which gives from = 0 and to = 20.
        std::vector<Vec2> path;
        for (int frame = 0; frame < 120; ++frame, Step()) path.push_back(Find("Pointer")->rect.Center());
        size_t jump = 0;
        for (size_t at = 1; at + 1 < path.size(); ++at)
            if (glm::distance(path[at + 1], path[at]) > glm::distance(path[jump + 1], path[jump])) jump = at;
        return {path[jump + 1], path[jump]};
    }
    static bool IsCapsule(int tag) {
        // A capsule occupies its cell with a ball entity, but the ball's data is not yet in a
        // valid state. An empty cell is no capsule.
        const UIBallEntity* ball = Cell(tag).BallEntity();
        return ball && !ball->BallData().IsValidState();
    }
    static Vec2 Finger() {
        return UIExtension::GetUIForm(UIFormId::GuideForm)->GetNode()->Require("Finger")->Position();
    }
};

TEST_F(TutorialTest, ANewPlayerLearnsPlaysAStageAndFindsItAllAfterARestart) {
    // Configure begins a new run, so it has to come before Start.
    Configure(R"({"LocalServer": {"notices": []}})");
    Start();
    AwaitStep("使用快捷购买轻松买球");
    // A press beside the button must leave this step standing; a few frames pass first so that a
    // wrong change would show.
    TapBackground();
    Step(5);
    EXPECT_TRUE(Shows("使用快捷购买轻松买球"));
    Tap("BuyButton");

    AwaitStep("拖动同级小球");
    EXPECT_FALSE(Find("SkinMark"));
    DragBall(1, 2);
    AwaitOpen(UIFormId::GetBallLayer);
    StepSeconds(2);
    Shot("tutorial-new-ball");
    Tap("OnReceive");

    AwaitStep("可以拖到回收桶");
    EXPECT_TRUE(Find("SkinMark"));
    Tap("BuyButton");

    AwaitStep("从这里选择使用的小球");
    Drag(At(2), AtCollider("GM_3DBallTag"));

    AwaitStep("从这里可以开始球球玩法");
    Tap("PlayButton");

    AwaitStep("躲开黑墙");
    StepSeconds(0.6);
    Shot("tutorial-stage");
    ASSERT_TRUE(TowerPlayer(Drive()).Play());
    EXPECT_FALSE(IsOpen(UIFormId::GuideForm));
    AwaitOpen(UIFormId::BattleResultForm);
    StepSeconds(3);
    Shot("tutorial-result");
    Tap("OnBtnClick");
    AwaitStep("关卡模式\n第2关");
    StepSeconds(1);
    Shot("tutorial-home-again");

    // Both are copies, taken before Restart ends the run that holds the originals.
    const std::vector<int> board = Board();
    const GMUserData player = PlayerService::Instance().UserData();
    Restart();
    StepSeconds(1);
    EXPECT_EQ(GuideForm::Progress(), 9);
    EXPECT_FALSE(IsOpen(UIFormId::GuideForm));
    EXPECT_TRUE(Shows("关卡模式\n第2关"));
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(PlayerService::Instance().UserData().Gold, player.Gold);
    EXPECT_EQ(PlayerService::Instance().UserData().Diamond, player.Diamond);
    EXPECT_EQ(SynthesisHelper::Instance().Display3DBallId(), 1);
    ExpectInStep();
}

TEST_F(TutorialTest, ItResumesAfterARestartAndRecyclingNeedsNoBall) {
    StartWith({kEmpty, kEmpty, kEmpty, kEmpty});
    // This follows StartWith, which stores a finished tutorial, and precedes Restart, whose new
    // run picks the progress up.
    GuideForm::SetProgress(GuideStep::kRecycle);
    Restart();
    AwaitStep("可以拖到回收桶");
    EXPECT_THAT(Board(), ElementsAre(kEmpty, kEmpty, kEmpty, kEmpty));
    // The pointer is moving, so this waits for the moment of its round when it is over the bin.
    StepSeconds(1.45);
    EXPECT_TRUE(Find("Pointer")->rect.Contains(AtCollider("GM_DeleTag")));
    // With no ball to recycle, a press anywhere is enough to move on.
    TapBackground();
    AwaitStep("从这里选择使用的小球");
}

TEST_F(TutorialTest, ChoosingABallEarlySkipsTheStepsBetween) {
    GuideForm::SetProgress(GuideStep::kMerge);
    Start();
    AwaitStep("拖动同级小球");
    Tap("ChangeBallButton");
    AwaitOpen(UIFormId::TagSelectBallForm);
    StepSeconds(1);
    Shot("tutorial-ball-selection");
    // The guide gives way while the selection form is open. When it returns it shows the play
    // step, so the recycling and choosing steps have been passed over.
    EXPECT_FALSE(IsOpen(UIFormId::GuideForm));
    Tap("OnClickClose");
    AwaitOpen(UIFormId::GuideForm);
    EXPECT_TRUE(Shows("从这里可以开始球球玩法"));
}

TEST_F(TutorialTest, TheMergeLessonPassesOverACapsuleAndWaitsForTheMerge) {
    Start();
    AwaitStep("使用快捷购买轻松买球");
    // Long enough for a capsule to arrive in cell 2, which the next line makes sure of before the
    // lesson depends on it.
    StepSeconds(31);
    ASSERT_TRUE(IsCapsule(2));
    Tap("BuyButton");
    AwaitStep("拖动同级小球");
    TapBackground();
    Step(5);
    EXPECT_TRUE(Shows("拖动同级小球"));

    // The drag follows the finger, so the test fails if the lesson points at the capsule instead
    // of a ball that can merge.
    const Gesture merge = WatchDrag();
    Drag(merge.from, merge.to);
    Settle();
    EXPECT_EQ(std::ranges::count(Board(), 1), 1);
    EXPECT_TRUE(IsCapsule(2));
    AwaitOpen(UIFormId::GetBallLayer);
    Tap("OnReceive");

    AwaitStep("可以拖到回收桶");
    const Gesture recycle = WatchDrag();
    Drag(recycle.from, recycle.to);
    Settle();
    // Board() reports a capsule's ball id rather than kEmpty, so the three empty cells do not
    // include cell 2.
    EXPECT_EQ(std::ranges::count(Board(), kEmpty), 3);
    EXPECT_TRUE(IsCapsule(2));
    AwaitStep("从这里选择使用的小球");
}

// The lesson's light takes in the two balls that its finger joins and no other cell, neighbours when the board has
// such a pair, whatever their level.
TEST_F(TutorialTest, TheMergeLessonLightsTheTwoCellsOfItsPairAlone) {
    // Tags count from 1. In {1, 2, 3, 1} the pair is the two 1s in cells 1 and 4. In {3, 0, 2, 3,
    // 1, 1} the 3s in cells 1 and 4 match as well, but the neighbours in cells 5 and 6 are
    // expected.
    const struct {
        std::vector<int> board;
        std::vector<int> pair;  // the tags of its cells
    } cases[] = {
        {{1, 2, 3, 1}, {1, 4}},       {{2, 1, 1, 3}, {2, 3}},       {{1, 1, 2, 3}, {1, 2}},
        {{3, 0, 2, 3, 1, 1}, {5, 6}}, {{4, 0, 4, 2, 1, 3}, {1, 3}},
    };
    for (const auto& [board, pair] : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(board));
        StartWith(board);
        GuideForm::SetProgress(GuideStep::kMerge);
        Restart();
        AwaitStep("拖动同级小球");
        Step(30);
        // No frame is stepped between the two pictures, so they differ by the guide alone. The
        // alpha goes back to 1 before the finger is watched.
        const Screenshot lit = Window::DrawScreenshot();
        auto* guide = UIExtension::GetUIForm(UIFormId::GuideForm)->GetComponent<CanvasGroup>();
        guide->SetAlpha(0);
        const Screenshot bare = Window::DrawScreenshot();
        guide->SetAlpha(1);
        std::vector<int> litCells;
        // A lit cell looks almost the same in both pictures, so its dimming is near 0. Where the
        // colours are too close to tell, value_or(1) counts the cell as dimmed and it stays off
        // the list.
        for (int tag = 1; tag <= std::ssize(board); ++tag)
            if (DimmingAt(bare, lit, At(tag)).value_or(1) < 0.2f) litCells.push_back(tag);
        EXPECT_EQ(litCells, pair);
        const Gesture merge = WatchDrag();
        // The finger may go from either ball to the other, so the ends are matched in any order,
        // within 130 canvas units of the cells.
        EXPECT_THAT((std::vector{merge.from, merge.to}),
                    testing::UnorderedElementsAre(
                        testing::Truly([&](Vec2 at) { return glm::distance(at, At(pair[0])) < 130; }),
                        testing::Truly([&](Vec2 at) { return glm::distance(at, At(pair[1])) < 130; })));
        if (board.size() == 4 && pair == std::vector{1, 4}) Shot("tutorial-merge-diagonal");
    }
}

TEST_F(TutorialTest, WithNoPairTheMergeLessonShowsWhereToBuyOne) {
    // Two different balls and two empty cells: no pair yet, but room for one and gold to buy it.
    StartWith({1, 2, kEmpty, kEmpty}, 3, 1e6);
    GuideForm::SetProgress(GuideStep::kMerge);
    Restart();
    AwaitStep("拖动同级小球");
    Step(30);
    const Rect button = Find("BuyButton")->rect;
    EXPECT_TRUE(button.Contains(Finger()));
    EXPECT_TRUE(Find("Spotlight")->rect.Contains(button.Center()));
    // While a pair can still be bought, a press on the background must not end the lesson. On a
    // full board without a pair it does, as the next test shows.
    TapBackground();
    Step(5);
    EXPECT_TRUE(Shows("拖动同级小球"));

    // Two purchases fill the two empty cells, after which the finger has a pair to join.
    Tap("BuyButton");
    Tap("BuyButton");
    Settle();
    const Gesture merge = WatchDrag();
    Drag(merge.from, merge.to);
    Settle();
    AwaitStep("可以拖到回收桶");
}

TEST_F(TutorialTest, AFullBoardWithNoPairLetsAPressMoveTheMergeLessonOn) {
    StartWith({0, 1, 2, 3});
    GuideForm::SetProgress(GuideStep::kMerge);
    Restart();
    AwaitStep("拖动同级小球");
    TapBackground();
    AwaitStep("可以拖到回收桶");
}

// The finger, its rings and the light keep to the control that the step explains.
TEST_F(TutorialTest, TheFingerAndTheLightKeepToTheirControlWhenTheWindowChangesShape) {
    // Measures the finger's offset from the control in the starting shape, then expects it within
    // 1 canvas unit in a narrow window and again in the default one. Ending on the default size
    // gives the next control the same start.
    const auto expectKeptTo = [&](std::string_view control) {
        const auto offset = [&] { return Finger() - Find(control)->rect.Center(); };
        const Vec2 usual = offset();
        for (const PixelSize size : {PixelSize(400, 900), Screen::kDefaultSize}) {
            Screen::SetWindowSize(size);
            Step(2);
            EXPECT_LT(glm::distance(offset(), usual), 1) << control << " at " << size.x << "x" << size.y;
            // A step may have no spotlight, and then the finger alone is checked.
            if (const auto light = Find("Spotlight")) {
                EXPECT_TRUE(light->rect.Contains(Find(control)->rect.Center())) << control << " at " << size.x;
            }
        }
    };
    Start();
    AwaitStep("使用快捷购买轻松买球");
    expectKeptTo("BuyButton");
    Tap("PlayButton");
    AwaitStep("躲开黑墙");
    expectKeptTo("StartText");
}

}  // namespace
}  // namespace Tarvok
