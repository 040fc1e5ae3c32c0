/*
 * Names a callback after its form's node, for the log.
 */
#include "framework/ui/UIFormLogic.h"

#include <fmt/core.h>

#include "engine/scene/Node.h"

namespace Tarvok {

std::string UIFormLogic::CallbackName(const char* callback) const {
    return fmt::format("{}.{}", GetNode()->Name(), callback);
}

}  // namespace Tarvok
