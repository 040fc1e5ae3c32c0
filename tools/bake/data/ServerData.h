#pragma once

namespace Tarvok {

class Bake;

// Checks the local game server's data file and puts it in the asset tree.
void BakeServerData(Bake& bake);

}  // namespace Tarvok
