/*
 * Turns a type's mangled name into readable text, falling back on the mangled one.
 */
#include "engine/core/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tarvok {

std::string TypeName(const std::type_info& type) {
    if (type == typeid(std::string)) return "std::string";
    // The demangler allocates its result with malloc, hence std::free.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace Tarvok
