/*
 * Picks the commands named on the command line, or the default ones, and runs them. A single
 * command runs in this process. Several run one after another, each in a new process that is this
 * same program with one name as its argument, so a child never starts children of its own. A
 * command fails by throwing: main prints the error and exits with a failure, which is how the
 * parent learns of it.
 */
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "bench/Speed.h"
#include "bench/balance/Balance.h"
#include "engine/core/Files.h"

namespace Tarvok {
namespace {

// One set of figures. It prints them, and throws when the game cannot be played as far as they need.
struct BenchCommand {
    std::string_view name;
    std::string_view about;
    void (*run)();
    // False keeps a command out of a run without names.
    bool runsByDefault = true;
};

constexpr BenchCommand kCommands[] = {
    {"frames", "what a frame costs in a stage and on a full board", MeasureFrames},
    {"hitches", "the worst frame when a stage is built and when each form first opens", MeasureHitches},
    {"launch", "the time from launch to the home screen", MeasureLaunch},
    {"memory", "resident memory, over 200 stages and every form", MeasureMemory},
    {"minimised", "processor time while the window is minimised", MeasureMinimised},
    {"balance", "the four below, in a few minutes", Balance::PrintAll, false},
    {"board", "how long a scripted player takes to each ball level up to 15", Balance::PrintBoard, false},
    {"months", "the days of daily play to each ball level, from the tables", Balance::PrintMonths, false},
    {"stages", "how often a scripted player passes a stage", Balance::PrintStages, false},
    {"diamonds", "a day's diamonds against what they buy", Balance::PrintDiamonds, false},
};

void PrintUsage() {
    fmt::print("Measures the real game with no display.\nUsage: tarvok-bench [COMMAND...]\n\n");
    for (const BenchCommand& command : kCommands)
        fmt::print("  {:<11}{}{}\n", command.name, command.about, command.runsByDefault ? "" : " (only when named)");
}

const BenchCommand& Named(std::string_view name) {
    for (const BenchCommand& command : kCommands)
        if (command.name == name) return command;
    throw std::runtime_error(fmt::format("there is no command '{}'; try --help", name));
}

// Named commands keep the order given, and a name given twice runs twice. Without names the
// default ones follow in table order, so the result is never empty.
std::vector<BenchCommand> Choose(const std::vector<std::string_view>& names) {
    std::vector<BenchCommand> chosen;
    chosen.reserve(names.size());
    for (const std::string_view name : names) chosen.push_back(Named(name));
    for (const BenchCommand& command : kCommands)
        if (names.empty() && command.runsByDefault) chosen.push_back(command);
    return chosen;
}

// In a new process, which owes neither memory nor warm caches to the command before it.
bool RunApart(const BenchCommand& command) {
    // Both are copied because posix_spawn takes writable, null-terminated strings, which a
    // string_view does not promise.
    std::string program = ExecutablePath(), name(command.name);
    char* const arguments[] = {program.data(), name.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // A status of 0 means a normal exit with code 0; a child ended by a signal counts as failed
    // too.
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace
}  // namespace Tarvok

// The try covers the whole body, so an unknown name is reported the same way as a failed
// measurement.
int main(int count, char** arguments) try {
    using namespace Tarvok;
    const std::vector<std::string_view> names(arguments + 1, arguments + count);
    if (names.size() == 1 && (names[0] == "--help" || names[0] == "-h")) return PrintUsage(), EXIT_SUCCESS;

    // Writing to a closed pipe then returns an error instead of ending the process. Spawned
    // children inherit this.
    std::signal(SIGPIPE, SIG_IGN);
    // Whole lines come out at once even into a pipe or file, so the output of parent and children
    // stays in order.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::vector<BenchCommand> chosen = Choose(names);
    // The count visits each command, so one failure does not keep the later ones from running.
    if (chosen.size() > 1) return std::ranges::count(chosen, false, RunApart) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    chosen.front().run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tarvok-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
