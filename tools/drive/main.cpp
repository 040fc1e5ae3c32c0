/*
 * Runs a driver from standard input, one command per line and one answer per line, until "quit" or
 * the end of the input.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "desktop/CommandLine.h"
#include "drive/DriveCommands.h"
#include "drive/Driver.h"
#include "engine/core/Strings.h"

int main(int count, char** arguments) try {
    using namespace Tarvok;
    const std::optional<CommandLine> options = CommandLine::Parse(CommandLine::Program::SteppedRun, count, arguments);
    if (!options) return EXIT_SUCCESS;

    // With the signal ignored, writing to a closed pipe fails as a stream error instead of killing
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    Driver driver(options->options, options->settings);
    for (std::string line; std::getline(std::cin, line);) {
        if (Trim(line) == "quit") {
            driver.Quit();
            std::cout << R"({"ok":true})" << std::endl;
            break;
        }
        // The flush lets a caller on a pipe read each answer before sending its next command.
        std::cout << AnswerCommand(driver, line) << std::endl;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "tarvok-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
