#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"

namespace Tarvok {

enum class LogType { Error, Assert, Warning, Log, Exception };
std::string_view LogTypeName(LogType type);
// The calling thread's stack, one frame to a line.
std::string CurrentCallStack();

// The engine log. A message goes to the handler and then to every listener.
namespace Log {

using Receiver = std::function<void(LogType type, const std::string& message)>;

void Write(LogType type, const std::string& message);
// Installs a handler and gives back the one it replaces. The first one prints errors to the terminal.
Receiver SetHandler(Receiver handler);
// What a listener logs itself reaches the handler but no listener.
void Listen(Owner owner, Receiver listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log

// Runs a callback; an exception that leaves it is logged and the frame goes on. A place, asked only then, is named
// before the reason: "GuideForm.OnOpen: the user data is empty, not Tarvok::GuideViewData."
template <class Callback, class Place = std::nullptr_t>
void Guarded(Callback&& callback, Place&& place = nullptr) {
    try {
        callback();
    } catch (const std::exception& error) {
        if constexpr (std::is_null_pointer_v<std::remove_cvref_t<Place>>)
            Log::Write(LogType::Exception, error.what());
        else
            Log::Write(LogType::Exception, fmt::format("{}: {}", place(), error.what()));
    }
}

}  // namespace Tarvok
