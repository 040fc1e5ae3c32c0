#pragma once

namespace Tarvok {

class JsonWriter;

// The members of the answer to `state`: the player's money, the board and the tower.
void WriteGameState(JsonWriter& out);

}  // namespace Tarvok
