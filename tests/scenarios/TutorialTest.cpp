#include "drive/TowerPlayer.h"
#include "game/merge/GuideForm.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/player/PlayerService.h"
#include "support/BoardTest.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;

class TutorialTest : public BoardTest {
protected:
    void AwaitStep(std::string_view text) {
        StepUntil([&] { return Shows(text); });
    }
    void TapBackground() { Drive().TapAt({40, 400}); }
};

TEST_F(TutorialTest, ANewPlayerLearnsPlaysAStageAndFindsItAllAfterARestart) {
    Configure(R"({"LocalServer": {"notices": []}})");
    Start();
    AwaitStep("使用快捷购买轻松买球");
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
    EXPECT_EQ(SynthesisHelper::Instance().Display3DBallId, 1);
    ExpectInStep();
}

TEST_F(TutorialTest, ItResumesAfterARestartAndRecyclingNeedsNoBall) {
    StartWith({kEmpty, kEmpty, kEmpty, kEmpty});
    GuideForm::SetProgress(GuideStep::kRecycle);
    Restart();
    AwaitStep("可以拖到回收桶");
    EXPECT_THAT(Board(), ElementsAre(kEmpty, kEmpty, kEmpty, kEmpty));
    StepSeconds(1.45);
    EXPECT_TRUE(Find("Pointer")->rect.Contains(AtCollider("GM_DeleTag")));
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
    EXPECT_FALSE(IsOpen(UIFormId::GuideForm));
    Tap("OnClickClose");
    AwaitOpen(UIFormId::GuideForm);
    EXPECT_TRUE(Shows("从这里可以开始球球玩法"));
}

}  // namespace
}  // namespace Tarvok
