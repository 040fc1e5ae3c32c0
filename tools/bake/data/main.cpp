#include "bake/Bake.h"
#include "bake/data/Tables.h"

int main(int argc, char** argv) {
    using namespace Tarvok;
    return Bake::Main(argc, argv, {BakeTables});
}
