#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace Tarvok {

// An argument or result of a native call; std::monostate is "no result".
using NativeValue = std::variant<std::monostate, bool, int32_t, float, std::string>;

struct NativeCall {
    std::string className;
    std::string method;
    std::vector<NativeValue> arguments;
};

// The application around the game: advertisements, analytics, login and the like.
class NativeLayer : public Object {
public:
    // Throws std::runtime_error when none is installed.
    static NativeLayer& Current();
    static void Install(std::unique_ptr<NativeLayer> layer);

    // Calls a static method. Throws std::runtime_error when there is no such method or it fails.
    virtual NativeValue Call(const NativeCall& call) = 0;

    // The way back. At the start of the next frame, the handler `method` (see TARVOK_HANDLER) of the scene node with
    // that name or path gets the text. A message that nobody takes is logged as a warning.
    static void SendMessage(std::string nodeName, std::string method, std::string text = {});
};

}  // namespace Tarvok
