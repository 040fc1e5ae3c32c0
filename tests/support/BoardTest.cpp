/*
 * Sets up a chosen board on the home screen and reads it back from the cells, from the save and
 * from the scene. StartWith goes through ReplaceBoard, which writes GridDataList and has
 * SynthesisHelper rebuild the cells from it. ExpectInStep then compares what these hold.
 */
#include "support/BoardTest.h"

#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "framework/entity/EntityComponent.h"
#include "game/common/MathUtils.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/player/GridDataList.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"

namespace Tarvok {

void BoardTest::StartWith(const std::vector<int>& balls, int ballLevel, double gold) {
    // Stored before Start, because the run would otherwise open the tutorial over the board.
    Preferences().SetInt(Constant::DataKey::guideIndex, 100);
    Start();
    Settle();
    PlayerService& player = PlayerService::Instance();
    player.UserData().Level = 1000;
    player.UserData().BallLevel = ballLevel;
    player.GetLevelupInfo(true);
    // Adds the difference, so the player ends with exactly `gold`: with 500 in hand and gold = 0
    // it adds -500.
    player.AddGold(gold - player.UserData().Gold);
    ReplaceBoard(balls);
    // Called for its effect, not its result, and after the level and the board it depends on are
    // set.
    SynthesisHelper::Instance().GetQuickPurchaseBallId();
    Step(6);
}

void BoardTest::ReplaceBoard(const std::vector<int>& balls) {
    GridDataList cells;
    for (const int ballId : balls) cells.AddData({.BallId = ballId}, false);
    GridDataList::Instance().CopyData(cells);
    SynthesisHelper::Instance().UpDataGridAndBall();
}

UICellEntity& BoardTest::Cell(int tag) {
    // Tags count from 1 and the list from 0, so tag 1 is the first cell.
    return *SynthesisHelper::Instance().Cells().at(tag - 1);
}

Vec2 BoardTest::At(int tag) {
    return Cell(tag).GetNode()->Position();
}

Vec2 BoardTest::AtCollider(std::string_view colliderTag) {
    const Node* home = UIExtension::GetUIForm(UIFormId::HomeLayer)->GetNode();
    for (const Collider2D* collider : home->GetComponentsInChildren<Collider2D>())
        if (collider->GetNode()->Tag() == colliderTag) return collider->GetNode()->WorldRect().Center();
    throw std::runtime_error("the home screen has no such collider");
}

void BoardTest::DragBall(int fromTag, int toTag) {
    Drag(At(fromTag), At(toTag));
    Settle();
}

std::vector<int> BoardTest::Board() {
    std::vector<int> balls;
    for (const UICellEntity* cell : SynthesisHelper::Instance().Cells())
        balls.push_back(cell->BallEntity() ? cell->BallEntity()->BallId() : kEmpty);
    return balls;
}

std::vector<int> BoardTest::SavedBoard() {
    const auto saved = FromJson<GridDataList>(Preferences().GetString(Constant::DataKey::GridDataList));
    std::vector<int> balls;
    for (const GridData& cell : saved.Cells()) balls.push_back(cell.BallId);
    return balls;
}

// Run it when the board is at rest: a ball still being dragged or merged is off its cell's centre
// or not at full scale.
void BoardTest::ExpectInStep() {
    EXPECT_EQ(SavedBoard(), Board());
    double income = 0;
    size_t ballCount = 0;
    for (const UICellEntity* cell : SynthesisHelper::Instance().Cells()) {
        const Node* label = cell->GetNode()->Require("LevelImage/LevelText");
        const UIBallEntity* ball = cell->BallEntity();
        // The level label shows for a valid ball only; an empty cell and a capsule both hide it.
        EXPECT_EQ(label->Parent()->IsActiveSelf(), ball && ball->BallData().IsValidState());
        EXPECT_FALSE(cell->GetNode()->Require("TipImage")->IsActiveSelf());
        if (!ball) continue;
        ++ballCount;
        income += MathUtils::ScientificNotation(ball->BallInfo().Output_Money);
        EXPECT_TRUE(cell->IsTouchSelected());
        EXPECT_EQ(ball->GetNode()->Parent(), cell->GetNode());
        EXPECT_NEAR(ball->GetNode()->LocalPosition().x, 0, 0.01);
        EXPECT_EQ(ball->GetNode()->LocalScale(), Vec3(1));
        EXPECT_EQ(ball->GetNode()->Require("BallImage")->GetComponent<Image>()->GetColor().a, 1);
    }
    // Finds entities left behind by a merge or a recycling: three balls in cells with four
    // entities loaded fails here.
    EXPECT_EQ(GameEntry::Entity().GetAllLoadedEntities("UIBallEntity").size(), ballCount);
    EXPECT_EQ(PlayerService::Instance().CurrentGoldIncome(), income);
}

}  // namespace Tarvok
