#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"

// Routines that wait and then run an action, when one is given. The caller starts them.
namespace Tarvok::GameUtility {

Routine WaitTimeRunAction(float waitTime, std::function<void()> action);
// Waits until the data node of that name holds true.
Routine WaitBoolRunAction(std::string name, std::function<void()> action);

}  // namespace Tarvok::GameUtility
