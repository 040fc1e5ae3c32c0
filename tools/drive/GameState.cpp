/*
 * Writes a snapshot of the game into an answer that the caller has already opened as an object.
 * WriteGameState adds the player's figures, then the board as an array and the tower as an object
 * of its own. It reads the services as they stand and plays no frame, apart from the tower's
 * forecast, which MeetsBlack works out.
 */
#include "drive/GameState.h"

#include "drive/TowerPlayer.h"
#include "engine/core/Fields.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/player/PlayerService.h"
#include "game/tower/GameHelper.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadHelper.h"

namespace Tarvok {
namespace {

void WriteBoard(JsonWriter& out) {
    out.BeginArray();
    for (const UICellEntity* cell : SynthesisHelper::Instance().Cells()) {
        const UIBallEntity* ball = cell->BallEntity();
        const Vec3 position = cell->GetNode()->Position();
        // An empty cell is listed too, with ball -1. The position is that of the cell, so it is
        // there either way.
        out.BeginObject().Member("tag", cell->CellTag()).Member("ball", ball ? ball->BallId() : -1);
        out.Member("x", position.x).Member("y", position.y).EndObject();
    }
    out.EndArray();
}

// The length of the "black" array, counted from the top floor down.
constexpr int kFloorsForetold = 3;

void WriteTower(JsonWriter& out) {
    const GameHelper& game = GameHelper::Instance();
    // Road and ball may be null. The counts are then 0, "dead" is false and so is the whole
    // forecast, so a false "dead" does not prove that there is a ball.
    const RoadHelper* road = RoadHelper::Instance();
    const BallEntity* ball = BallEntity::Instance();
    out.Key("tower").BeginObject();
    out.Member("mode", EnumName(RoadHelper::Mode())).Member("state", EnumName(game.PlayState()));
    out.Member("floors", road ? road->CurrentCount() : 0).Member("broken", road ? road->BreakTotalRoad() : 0);
    out.Member("score", PlayerService::Instance().GetCurScore(RoadHelper::Mode()))
        .Member("gauge", game.PowerFillAmount());
    out.Member("invincible", game.BallBattleState() == BallBattleState::Invincible)
        .Member("dead", ball && ball->Dead());
    out.Key("black").BeginArray();
    // No margin here: [false, true, false] says that a ball falling from now on would hit black on
    // the second floor.
    for (int floor = 0; floor < kFloorsForetold; ++floor) out.Bool(MeetsBlack(floor));
    out.EndArray().EndObject();
}

}  // namespace

void WriteGameState(JsonWriter& out) {
    const GMUserData& player = PlayerService::Instance().UserData();
    out.Member("gold", player.Gold).Member("diamonds", player.Diamond).Member("ballLevel", player.BallLevel);
    out.Member("income", PlayerService::Instance().CurrentGoldIncome());
    WriteBoard(out.Key("board"));
    WriteTower(out);
}

}  // namespace Tarvok
