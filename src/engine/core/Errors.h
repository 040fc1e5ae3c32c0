#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Tarvok {

// As the code spells it: "Tarvok::PrizeInfo", not the compiler's mangled name.
std::string TypeName(const std::type_info& type);

// Does the work. A failure that leaves it has "place: " put before its reason.
template <class Work>
auto NamingThePlace(const std::string& place, Work work) {
    try {
        return work();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

}  // namespace Tarvok
