#include "drive/GameState.h"

#include "engine/core/Fields.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/player/PlayerService.h"

namespace Tarvok {
namespace {

void WriteBoard(JsonWriter& out) {
    out.BeginArray();
    for (const UICellEntity* cell : SynthesisHelper::Instance().Cells()) {
        const UIBallEntity* ball = cell->BallEntity();
        const Vec3 position = cell->GetNode()->Position();
        out.BeginObject().Member("tag", cell->CellTag()).Member("ball", ball ? ball->BallId() : -1);
        out.Member("x", position.x).Member("y", position.y).EndObject();
    }
    out.EndArray();
}

}  // namespace

void WriteGameState(JsonWriter& out) {
    const GMUserData& player = PlayerService::Instance().UserData();
    out.Member("gold", player.Gold).Member("diamonds", player.Diamond).Member("ballLevel", player.BallLevel);
    out.Member("income", PlayerService::Instance().CurrentGoldIncome());
    WriteBoard(out.Key("board"));
    // PENDING(RoadHelper): "tower": {mode, state, floors, broken, score, gauge, invincible, dead, black}
}

}  // namespace Tarvok
