/*
 * Turns the arguments a program was started with into the options, window size and settings of a
 * run. CLI11 gathers the size, the settings file and the save folder as plain text; these are then
 * checked in that order, and the first mistake ends the parse with an exception. A request for
 * help ends it earlier, with an empty result.
 */
#include "desktop/CommandLine.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"

namespace Tarvok {
namespace {

constexpr int kShortestSide = 90;
constexpr int kLongestSide = 8192;

PixelSize ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const PixelSize size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    // A side that is no number has become 0, which the range refuses too. The count is tested as
    // well because 540 alone would read as 540 by 540, and 540x7x960 as 540 by 960.
    if (sides.size() != 2 || size != glm::clamp(size, kShortestSide, kLongestSide))
        throw std::runtime_error(fmt::format("--size: '{}' is not a size such as 540x960, each side from {} to {}.",
                                             text, kShortestSide, kLongestSide));
    return size;
}

// An empty path would stand for the folder the program was started in, or for the player's own saves.
std::filesystem::path RequirePath(std::string_view option, const std::string& path) {
    if (Trim(path).empty()) throw std::runtime_error(fmt::format("{}: the path is empty.", option));
    return path;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(Program program, int count, const char* const* arguments) {
    const bool isStepped = program == Program::SteppedRun;
    CommandLine line;
    std::optional<std::string> home;
    std::optional<std::string> config;
    std::optional<std::string> size;

    // Named as in the error messages, not after the path that started it.
    CLI::App parser(isStepped ? "Plays Tarvok with no display, by commands on standard input; see docs/drive.md."
                              : "Tarvok: merge balls, earn gold, and smash down the tower.",
                    isStepped ? "tarvok-drive" : "tarvok");
    parser.add_option("--home", home, isStepped ? "The save folder" : "The save folder (~/.local/share/tarvok)")
        ->type_name("DIR")
        ->required(isStepped);
    parser.add_option("--config", config, "A JSON file of settings")->type_name("FILE");
    parser.add_option("--size", size, "The window's size, such as 540x960")->type_name("WxH");
    if (isStepped) {
        parser.add_option("--seed", line.options.seed, "The seed of the game's chance")->type_name("N");
        parser.add_option("--time", line.options.date, "The device's date at the start")->type_name("UNIX_SECONDS");
    }
    try {
        // A mistake that CLI11 finds is thrown as a type derived from std::runtime_error, so it
        // passes the handler below and reaches the caller like the errors thrown here.
        parser.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    }

    if (size) line.size = line.options.size = ParseSize(*size);
    if (config) line.settings = GameSettings::Load(RequirePath("--config", *config));
    // Only the game gets as far as the default, as a stepped run without --home has already failed
    // in the parse.
    line.options.home = home ? RequirePath("--home", *home) : Device::DefaultDataFolder();
    return line;
}

}  // namespace Tarvok
