#pragma once

namespace Tarvok {

class Bake;
class TableSet;

// Measures the contact curve of every brick in the table from its baked template.
void MeasureBricks(Bake& bake, TableSet& tables);

}  // namespace Tarvok
