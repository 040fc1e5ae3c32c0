#pragma once

#include <any>
#include <stdexcept>
#include <string>

#include "engine/core/Errors.h"

namespace Tarvok {

// Whatever a caller hands along to a form, an entity or an event. Give texts as std::string.
using UserData = std::any;

// Null when the data is empty or of another type.
template <class T>
const T* UserDataAs(const UserData& userData) {
    return std::any_cast<T>(&userData);
}

// For a form that cannot open without its data. Throws std::invalid_argument, naming what the data is and what it
// should be, when it is empty or of another type.
template <class T>
const T& RequireUserData(const UserData& userData) {
    if (const T* data = UserDataAs<T>(userData)) return *data;
    const std::string held = userData.has_value() ? TypeName(userData.type()) : "empty";
    throw std::invalid_argument("the user data is " + held + ", not " + TypeName(typeid(T)) + ".");
}

}  // namespace Tarvok
