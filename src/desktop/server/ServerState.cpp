/*
 * Restores the saved state from its JSON file, or starts empty when there is none.
 */
#include "desktop/server/ServerState.h"

#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Tarvok {

ServerState ServerState::Load(const std::filesystem::path& file) {
    KeepToOwner(file);
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return {};
    try {
        return FromJson<ServerState>(*text);
    } catch (const std::runtime_error& error) {
        const std::string aside = file.string() + ".damaged";
        std::error_code ignored;
        // Moved aside because the next save goes to the same path and would overwrite it. The
        // error code keeps a failed move from throwing.
        std::filesystem::rename(file, aside, ignored);
        Log::Warning("The local game server's state could not be read ({}) and is kept as {}.", error.what(), aside);
        return {};
    }
}

}  // namespace Tarvok
