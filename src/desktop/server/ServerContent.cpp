#include "desktop/server/ServerContent.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Assets.h"

namespace Tarvok {

ServerContent ServerContent::Load(const JsonValue& overrides) {
    ServerContent content;
    try {
        const std::string file = Assets::ReadBytes(Assets::PathOf("Server", "LocalServer", ".json"));
        Read(Source{.value = JsonValue::Parse(file), .strict = true}, content);
        if (!overrides.IsNull()) Read(Source{.value = overrides, .strict = true}, content);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("LocalServer: {}", error.what()));
    }
    return content;
}

}  // namespace Tarvok
