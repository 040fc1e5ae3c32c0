#pragma once

namespace Tarvok {

class Bake;

// Plays every score under sounds/ and music/ into an MP3 file of its name.
void BakeSounds(Bake& bake);

}  // namespace Tarvok
