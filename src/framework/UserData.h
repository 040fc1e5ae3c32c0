#pragma once

#include <any>

namespace Tarvok {

// Whatever a caller hands along to a form, an entity or an event. Give texts as std::string.
using UserData = std::any;

// Null when the data is empty or of another type.
template <class T>
const T* UserDataAs(const UserData& userData) {
    return std::any_cast<T>(&userData);
}

}  // namespace Tarvok
