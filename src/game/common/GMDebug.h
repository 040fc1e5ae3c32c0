#pragma once

#include <string_view>

#include "engine/core/Log.h"

// The game's own messages in the engine log, under the game's tag.
namespace Tarvok::GMDebug {

inline void Log(std::string_view message) {
    Tarvok::Log::Info("[Tarvok] {}", message);
}

inline void LogWarning(std::string_view message) {
    Tarvok::Log::Warning("[Tarvok] {}", message);
}

inline void LogError(std::string_view message) {
    Tarvok::Log::Error("[Tarvok] {}", message);
}

}  // namespace Tarvok::GMDebug
