#pragma once

namespace Tarvok {

class Bake;

// Checks the tables under assets/tables and writes their bytes form.
// It looks for the assets that the rows name among the baked files, so it runs last.
void BakeTables(Bake& bake);

}  // namespace Tarvok
