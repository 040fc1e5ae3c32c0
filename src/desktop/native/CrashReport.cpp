/*
 * Writes a short report from inside a signal handler, then lets the process die as it would have.
 * Start prepares the file name, heading and alternate stack in one global, and puts its handlers
 * in place of the earlier ones, which it remembers. An uncaught exception only has its text stored
 * by OnTerminate; the abort that follows raises SIGABRT, and OnFatalSignal writes the report for
 * both cases.
 */
#include "desktop/native/CrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <string>

namespace Tarvok {
namespace {

struct FatalSignal {
    int number;
    std::string_view name;
};

constexpr std::array<FatalSignal, 5> kFatalSignals = {
    {{SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}}};
constexpr int kDeepestStack = 64;

// A signal handler belongs to the process and may not allocate, so all that it needs is made ready here.
struct Reporter {
    bool isStarted = false;
    std::string file;
    std::string heading;
    // At most 511 characters are copied in, so the last byte stays zero and ends the text.
    std::array<char, 512> exception{};
    std::array<struct sigaction, kFatalSignals.size()> earlierActions{};
    std::terminate_handler earlierTerminate = nullptr;
    std::array<char, 64 << 10> stack{};  // the thread's own may be what overflowed
} g_reporter;

void WriteLine(int file, std::string_view text) {
    if (text.empty() || write(file, text.data(), text.size()) < 0) return;
    [[maybe_unused]] const ssize_t written = write(file, "\n", 1);
}

void WriteReport(int signal) {
    const int file = open(g_reporter.file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    if (file < 0) return;
    WriteLine(file, g_reporter.heading);
    for (const FatalSignal& fatal : kFatalSignals)
        if (fatal.number == signal) WriteLine(file, fatal.name);
    WriteLine(file, g_reporter.exception.data());

    std::array<void*, kDeepestStack> frames;
    // This variant writes straight to the descriptor, where backtrace_symbols would allocate.
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), kDeepestStack), file);
    close(file);
}

void RestoreSignals() {
    for (size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i].number, &g_reporter.earlierActions[i], nullptr);
}

void OnFatalSignal(int signal) {
    // Restored first, so that a second fault while the report is written goes to the earlier
    // action and not back in here. The signal raised at the end stays blocked until this handler
    // returns, and then meets that action too.
    RestoreSignals();
    WriteReport(signal);
    raise(signal);
}

void OnTerminate() {
    try {
        // Thrown again only to learn its type, as an exception_ptr does not show what it holds.
        if (std::current_exception()) throw;
    } catch (const std::exception& error) {
        std::string_view(error.what()).copy(g_reporter.exception.data(), g_reporter.exception.size() - 1);
    } catch (...) {
        // It has nothing to say; the stack tells where it was thrown.
    }
    if (g_reporter.earlierTerminate) g_reporter.earlierTerminate();
    std::abort();
}

}  // namespace

void CrashReport::Start(const std::filesystem::path& file, std::string_view heading) {
    // Without this a second Start would save this reporter's own handlers as the earlier ones, and
    // OnTerminate would call itself.
    Stop();
    g_reporter.isStarted = true;
    g_reporter.file = file.string();
    g_reporter.heading = heading;

    void* frame = nullptr;
    backtrace(&frame, 1);  // the first call loads a library, which a handler must not

    const stack_t stack{.ss_sp = g_reporter.stack.data(), .ss_flags = 0, .ss_size = g_reporter.stack.size()};
    // An alternate stack that the thread already has is left alone. The setting holds for the
    // calling thread only.
    if (stack_t current; sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE))
        sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i].number, &action, &g_reporter.earlierActions[i]);
    g_reporter.earlierTerminate = std::set_terminate(OnTerminate);
}

void CrashReport::Stop() {
    // Without a Start there are no saved actions, and restoring the zeroed ones would reset the
    // signals to their defaults.
    if (!g_reporter.isStarted) return;
    g_reporter.isStarted = false;
    RestoreSignals();
    std::set_terminate(g_reporter.earlierTerminate);
}

}  // namespace Tarvok
