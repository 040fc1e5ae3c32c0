#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "bench/Speed.h"

namespace Tarvok {
namespace {

// One set of figures. It prints them, and throws when the game cannot be played as far as they need.
struct BenchCommand {
    std::string_view name;
    std::string_view about;
    void (*run)();
    bool runsByDefault = true;
};

constexpr BenchCommand kCommands[] = {
    {"frames", "what a frame costs in a stage and on a full board", MeasureFrames},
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

std::vector<BenchCommand> Choose(const std::vector<std::string_view>& names) {
    std::vector<BenchCommand> chosen;
    for (const std::string_view name : names) chosen.push_back(Named(name));
    for (const BenchCommand& command : kCommands)
        if (names.empty() && command.runsByDefault) chosen.push_back(command);
    return chosen;
}

}  // namespace
}  // namespace Tarvok

int main(int count, char** arguments) try {
    using namespace Tarvok;
    const std::vector<std::string_view> names(arguments + 1, arguments + count);
    if (names.size() == 1 && (names[0] == "--help" || names[0] == "-h")) return PrintUsage(), EXIT_SUCCESS;

    std::signal(SIGPIPE, SIG_IGN);
    for (const BenchCommand& command : Choose(names)) command.run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tarvok-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
