#pragma once

#include <string_view>

#include "engine/core/Fields.h"

namespace Tarvok::ClassFactory {

// A new T from JSON text, fields matched by name. Throws std::runtime_error with the reason.
template <class T>
T GetClassByName(std::string_view data) {
    return FromJson<T>(data);
}

}  // namespace Tarvok::ClassFactory
