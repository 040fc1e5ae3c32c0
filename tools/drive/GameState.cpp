#include "drive/GameState.h"

#include "engine/core/Fields.h"
#include "game/player/PlayerService.h"

namespace Tarvok {

void WriteGameState(JsonWriter& out) {
    const GMUserData& player = PlayerService::Instance().UserData();
    out.Member("gold", player.Gold).Member("diamonds", player.Diamond).Member("ballLevel", player.BallLevel);
    // PENDING(SynthesisHelper): out.Member("income", …) and "board": [{tag, ball (-1 when empty), x, y}], canvas units
    // PENDING(RoadHelper): "tower": {mode, state, floors, broken, score, gauge, invincible, dead, black}
}

}  // namespace Tarvok
