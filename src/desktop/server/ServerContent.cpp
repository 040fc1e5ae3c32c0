/*
 * Builds the server's content from a JSON asset and then from optional overrides, both read
 * strictly into the same object.
 */
#include "desktop/server/ServerContent.h"

#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"

namespace Tarvok {

ServerContent ServerContent::Load(const JsonValue& overrides) {
    ServerContent content;
    NamingThePlace("LocalServer", [&] {
        const std::string file = Assets::ReadBytes(Assets::PathOf("Server", "LocalServer", ".json"));
        Read(Source{.value = JsonValue::Parse(file), .strict = true}, content);
        // Read second so that its lists win; null, the default, leaves the asset's.
        if (!overrides.IsNull()) Read(Source{.value = overrides, .strict = true}, content);
    });
    return content;
}

}  // namespace Tarvok
