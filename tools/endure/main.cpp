/*
 * Runs the trials chosen on the command line one after another, each over a number of cases, and
 * turns the sum of their failures into the exit status. The parser fills the options, which then
 * pick rows from the table of trials and set the seed, cases and jobs handed to each. An exception
 * that reaches the top is printed to stderr and fails the run too.
 */
#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <thread>

#include "endure/Trial.h"
#include "endure/Trials.h"

namespace Tarvok {
namespace {

constexpr Trial kTrials[] = {
    {"play", Trials::Play, 3, 100},
    {"repeat", Trials::Repeat, 1, 10},
    {"kills", Trials::Kill, 4, 200},
    {"full-disk", Trials::FillDisk, 2, 20},
    {"damage", Trials::DamageSave, 3, 60},
    {"clock", Trials::MoveClock, 2, 60},
    // Those that mutate what the game reads.
    {"tables", Trials::FuzzTables, 3, 100},
    {"documents", Trials::FuzzDocuments, 3, 100},
    {"replies", Trials::FuzzReplies, 2, 60},
    {"messages", Trials::FuzzMessages, 2, 30},
    {"markup", Trials::FuzzMarkup, 1, 20},
    {"numbers", Trials::FuzzNumbers, 1, 20},
};

struct Options {
    std::vector<std::string> trials;
    bool isShort = false;
    uint64_t seed = 1;
    std::optional<int> cases;
    // The library may report 0 cores when it can't tell, and the parser checks only values it is
    // given, so the floor of 1 is kept here.
    int jobs = std::max(1u, std::thread::hardware_concurrency());
};

// The parser keeps references to these fields and writes them as it parses, so `options` must
// outlive the parsing.
void Describe(CLI::App& parser, Options& options) {
    std::vector<std::string> names;
    for (const Trial& trial : kTrials) names.emplace_back(trial.name);
    parser.add_option("trials", options.trials, "The trials to run (all)")->check(CLI::IsMember(names));
    parser.add_flag("--short", options.isShort, "Only a few cases of each");
    parser.add_option("--seed", options.seed, "The seed of the first case (1)");
    parser.add_option("--cases", options.cases, "How many cases of each")->check(CLI::PositiveNumber);
    parser.add_option("--jobs", options.jobs, "How many at once (one for each core)")->check(CLI::PositiveNumber);
    parser.add_flag("--verbose", Tally::Shared().isNarrating, "Tell what each case does");
}

int CountFailures(const Options& options) {
    int failures = 0;
    for (const Trial& trial : kTrials) {
        // Naming a trial twice still runs it once, in the table's order.
        if (!options.trials.empty() && std::ranges::count(options.trials, trial.name) == 0) continue;
        // An explicit count wins: `--short --cases 7` runs 7.
        const int cases = options.cases.value_or(options.isShort ? trial.shortCases : trial.longCases);
        failures += RunTrial(trial, options.seed, cases, options.jobs);
    }
    return failures;
}

}  // namespace
}  // namespace Tarvok

int main(int count, char** arguments) try {
    using namespace Tarvok;
    Options options;
    CLI::App parser("Is hard on Tarvok: random play, kills, damage, the clock and fuzzing; see docs/endure.md.");
    Describe(parser, options);
    // Returns from main here on `--help` or a bad argument.
    CLI11_PARSE(parser, count, arguments);

    // A write to a closed pipe then gives an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The count itself won't do as a status: where only its low 8 bits are kept, 256 failures
    // would read as success.
    return CountFailures(options) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "tarvok-endure: {}\n", error.what());
    return EXIT_FAILURE;
}
