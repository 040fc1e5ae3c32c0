#pragma once

namespace Tarvok {

class Bake;

// Loose sprites, textures and the balls.
void BakePictures(Bake& bake);
// Comes after BakePictures, whose ball icons it packs.
void BakeAtlases(Bake& bake);

}  // namespace Tarvok
