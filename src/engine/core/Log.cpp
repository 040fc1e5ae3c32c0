/*
 * Sends each message to one replaceable handler first and then to the listeners. Both belong to
 * the current Run, so a new run starts again with the terminal printer and no listeners. Writing
 * works without a run, but SetHandler and Listen throw std::logic_error when none is going.
 */
#include "engine/core/Log.h"

#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/core/Run.h"
#include "engine/core/Signal.h"

namespace Tarvok {
namespace {

void PrintErrors(LogType type, const std::string& message) {
    if (type == LogType::Log || type == LogType::Warning) return;
    std::fputs(fmt::format("{}: {}\n", LogTypeName(type), message).c_str(), stderr);
}

struct LogState {
    Log::Receiver handler = PrintErrors;
    Signal<LogType, const std::string&> listeners;
    bool notifying = false;
};

}  // namespace

std::string_view LogTypeName(LogType type) {
    constexpr std::string_view kNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    return kNames[static_cast<int>(type)];
}

std::string CurrentCallStack() {
    std::array<void*, 16> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // backtrace_symbols allocates one block for all the names, so a single free releases it; on
    // failure it gives null and the text stays empty.
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string stack;
    for (int frame = 0; names && frame < count; ++frame) stack.append(names[frame]).push_back('\n');
    return stack;
}

void Log::Write(LogType type, const std::string& message) {
    // Find rather than Get, so that logging neither needs a run nor creates a service while the
    // run is being torn down.
    LogState* state = Run::Find<LogState>();
    if (!state) return PrintErrors(type, message);
    if (state->handler) state->handler(type, message);
    // A listener that logs comes back here with the flag set and returns, which prevents endless
    // recursion.
    if (std::exchange(state->notifying, true)) return;
    state->listeners.Emit(type, message);
    state->notifying = false;
}

Log::Receiver Log::SetHandler(Receiver handler) {
    return std::exchange(Run::Get<LogState>().handler, std::move(handler));
}

void Log::Listen(Owner owner, Receiver listener) {
    Run::Get<LogState>().listeners.Connect(owner, std::move(listener));
}

}  // namespace Tarvok
