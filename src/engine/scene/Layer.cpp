/*
 * Numbers layer names in the order a run first uses them, with "Default" as 0, and reads them from
 * templates as an index or as bits of a mask.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Run.h"

namespace Tarvok {
namespace {

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

}  // namespace

Layer Layer::Named(std::string_view name) {
    std::vector<std::string>& names = Run::Get<LayerNames>().names;
    const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    // Only a new name gets here, when all 32 places, one for each bit of a mask, are taken.
    if (index == 32) throw std::runtime_error("there are more than 32 layers");
    if (index == names.size()) names.emplace_back(name);
    return {static_cast<int>(index)};
}

void Read(const Source& source, Layer& layer) {
    layer = Layer::Named(source.value.AsString());
}

void Read(const Source& source, LayerMask& mask) {
    // A mask starts with every bit set, so it is cleared first; an empty list chooses no layer.
    mask.bits = 0;
    for (const JsonValue& name : source.value.AsArray()) mask.bits |= LayerMask::Of(name.AsString()).bits;
}

}  // namespace Tarvok
