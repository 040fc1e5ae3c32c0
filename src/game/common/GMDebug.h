#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/core/Log.h"

// The game's own messages in the engine log, under the game's tag. Only the code that speaks for the framework, the
// procedures and the framework layer, writes to the engine's levelled log untagged, as the framework does.
namespace Tarvok::GMDebug {

inline void Write(LogType type, std::string_view message) {
    Tarvok::Log::Write(type, fmt::format("[Tarvok] {}", message));
}

inline void Log(std::string_view message) {
    Write(LogType::Log, message);
}

inline void LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}

inline void LogError(std::string_view message) {
    Write(LogType::Error, message);
}

// The same, with the message formatted from the arguments.
template <class... Args>
requires(sizeof...(Args) > 0) void Log(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
requires(sizeof...(Args) > 0) void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    LogWarning(fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
requires(sizeof...(Args) > 0) void LogError(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Tarvok::GMDebug
