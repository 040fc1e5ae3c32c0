#include "bake/Bake.h"

int main(int argc, char** argv) {
    using namespace Tarvok;
    return Bake::Main(argc, argv, {});
}
