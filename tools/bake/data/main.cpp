/*
 * Gives Bake::Main the template, table and server data steps, in that order.
 */
#include "bake/Bake.h"
#include "bake/data/ServerData.h"
#include "bake/data/Tables.h"
#include "bake/data/templates/Templates.h"

int main(int argc, char** argv) {
    using namespace Tarvok;
    return Bake::Main(argc, argv, {BakeTemplates, BakeTables, BakeServerData});
}
