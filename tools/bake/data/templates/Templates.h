#pragma once

namespace Tarvok {

class Bake;

// Bakes the forms, entities and scenes, and builds each once to find what it names wrongly.
void BakeTemplates(Bake& bake);

}  // namespace Tarvok
