#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Fields.h"

namespace Tarvok {

// A named group of nodes that cameras and casts can choose. Names need no declaring; a run can have 32.
struct Layer {
    int index = 0;  // "Default"

    static Layer Named(std::string_view name);
    bool operator==(const Layer&) const = default;
};

// In a template: a list of layer names.
struct LayerMask {
    uint32_t bits = ~0u;

    static LayerMask Of(std::string_view name) { return {1u << Layer::Named(name).index}; }
    bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
};

void Read(const Source& source, Layer& layer);
void Read(const Source& source, LayerMask& mask);

}  // namespace Tarvok
