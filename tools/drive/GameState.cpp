#include "drive/GameState.h"

#include "engine/core/Fields.h"

namespace Tarvok {

void WriteGameState([[maybe_unused]] JsonWriter& out) {
    // PENDING(PlayerService): out.Member("gold", …).Member("diamonds", …).Member("ballLevel", …); see docs/drive.md
    // PENDING(SynthesisHelper): out.Member("income", …) and "board": [{tag, ball (-1 when empty), x, y}], canvas units
    // PENDING(RoadHelper): "tower": {mode, state, floors, broken, score, gauge, invincible, dead, black}
}

}  // namespace Tarvok
