/*
 * Hands the command line to Bake::Main, with the bakers that turn sources into assets.
 */
#include "bake/Bake.h"
#include "bake/media/Pictures.h"
#include "bake/media/mesh/MeshBake.h"
#include "bake/media/sound/SoundBake.h"

int main(int argc, char** argv) {
    using namespace Tarvok;
    return Bake::Main(argc, argv, {BakePictures, BakeAtlases, BakeSounds, BakeMeshes, BakeMaterials});
}
