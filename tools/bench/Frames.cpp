/*
 * Times the game's frames in two ways. MeasureFrames gives the median and 99th percentile of
 * steady play, first undrawn and then drawn, and sets the drawn figures against a separate bare
 * program. MeasureHitches gives the worst frame when a stage or form appears for the first time,
 * which is why it starts a new game for each form of the home screen.
 */
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "bench/Speed.h"
#include "bench/TimedGame.h"
#include "drive/TowerPlayer.h"

namespace Tarvok {
namespace {

constexpr int kBoardFrames = 600;
constexpr int kFirstLevel = 21;  // from here on towers have their full height
constexpr int kStages = 4;

void PrintFrames(std::string_view what, const Costs& costs, std::string_view limit) {
    fmt::print("  {:<26}{:>7}{:>9.3f}{:>9.3f}{:>11.3f}   {}\n", what, costs.Count(), costs.Median().elapsed,
               costs.Percentile(99).elapsed, costs.Median().processor, limit);
}

struct BareFrames {
    double median = 0;
    double percentile99 = 0;
};

// The bare tower draws with multisampling and one blended layer over the whole screen, as the game does.
std::optional<BareFrames> MeasureBareTower() {
#ifdef TARVOK_BARE_TOWER
    // The program's path comes from the build; without it the other branch is compiled and no
    // comparison is made.
    const std::string command = fmt::format("SDL_VIDEODRIVER=offscreen '{}' 4 1", TARVOK_BARE_TOWER);
    FILE* output = popen(command.c_str(), "r");
    if (!output) return std::nullopt;
    std::string text(256, '\0');
    // Cut to the bytes that arrived, at most 256, so the figures have to stand within that much
    // output.
    text.resize(std::fread(text.data(), 1, text.size(), output));
    pclose(output);
    BareFrames frames;
    // Skips whatever is printed before the figures. "median 0.41 ms, p99 0.90 ms" fills both
    // fields, and finding only one of them counts as no result.
    const size_t figures = text.find("median");
    if (figures == std::string::npos ||
        std::sscanf(text.c_str() + figures, "median %lf ms, p99 %lf ms", &frames.median, &frames.percentile99) != 2)
        return std::nullopt;
    return frames;
#else
    return std::nullopt;
#endif
}

// Measured before and after the game's drawn frames, so that both see much the same machine.
std::optional<BareFrames> Average(const std::optional<BareFrames>& before, const std::optional<BareFrames>& after) {
    if (!before || !after) return std::nullopt;
    return BareFrames{(before->median + after->median) / 2, (before->percentile99 + after->percentile99) / 2};
}

// Prints ratios, not times: a median of 1.2 ms against a bare 0.8 ms shows as 1.50. The limit
// applies to the median alone.
void PrintAgainstBare(std::string_view what, const Costs& costs, const BareFrames& bare, double most) {
    fmt::print("  {:<26}{:>16.2f}{:>9.2f}{:>14}   median {:.1f}\n", what, costs.Median().elapsed / bare.median,
               costs.Percentile(99).elapsed / bare.percentile99, "", most);
}

// Plays levels 21 to 24 and keeps only the frames of play. Those spent entering a stage and going
// home are dropped, since their loading would distort the percentiles.
Costs PlayStages(TimedGame& game) {
    Costs costs;
    for (int stage = 0; stage < kStages; ++stage) {
        game.EnterStage(kFirstLevel + stage);
        costs.Add(game.PlayStage());
        game.GoHome();
    }
    return costs;
}

void PrintWorst(std::string_view what, const Costs& costs) {
    fmt::print("  {:<26}{:>7.1f}{:>11.1f}\n", what, costs.Worst().elapsed, costs.Worst().processor);
}

// In a run of its own, so that no other form has loaded anything for it.
void MeasureOpening(const FormOpening& opening) try {
    TimedGame game(Drawing::On);
    PrintWorst(ToString(opening.form), game.Open(opening));
} catch (const std::runtime_error& error) {
    // One failing form costs only its own row, and the forms after it are still measured. The game
    // is already destroyed when this runs.
    fmt::print("  {:<26}failed: {}\n", ToString(opening.form), error.what());
}

// The order matters, as each step is to be the first of its kind in this run. The second stage
// shows what building still costs once one has been built.
void MeasureStageHitches() {
    TimedGame game(Drawing::On);
    PrintWorst("first stage built", game.EnterStage(kFirstLevel));
    PrintWorst("played, gauge and tips", game.PlayStage());
    PrintWorst("BattleResultForm", game.AwaitForm(UIFormId::BattleResultForm));
    game.GoHome();
    PrintWorst("second stage built", game.EnterStage(kFirstLevel + 1));
    // The first stage was played to its result form, so this one ends in death to bring up the
    // other form. The frames of dying are not in the printed row.
    TowerPlayer(game.Drive()).Die();
    PrintWorst("BlackMaskForm", game.AwaitForm(UIFormId::BlackMaskForm));
}

}  // namespace

void MeasureFrames() {
    fmt::print("{:<28}{:>7}{:>9}{:>9}{:>11}   {}\n", "A frame at 540x960, ms", "frames", "median", "99th", "processor",
               "limit");
    Costs board, stages;
    std::optional<BareFrames> bare;
    // The drawn pass must come last: board and stages are overwritten in each pass, and the ratios
    // at the end are taken from what remains.
    for (const Drawing drawing : {Drawing::Off, Drawing::On}) {
        const bool drawn = drawing == Drawing::On;
        const std::optional<BareFrames> before = drawn ? MeasureBareTower() : std::nullopt;
        TimedGame game(drawing);
        board = game.Frames(kBoardFrames);
        PrintFrames(drawn ? "full board, drawn" : "full board, not drawn", board, drawn ? "99th 16.7" : "median 0.2");
        stages = PlayStages(game);
        PrintFrames(drawn ? "stage in play, drawn" : "stage in play, not drawn", stages,
                    drawn ? "99th 16.7" : "median 0.5");
        // The game is still alive here, though it runs no frames while the bare program is timed.
        if (drawn) bare = Average(before, MeasureBareTower());
    }
    // Also reached when the bare program ran but its figures could not be read, before or after
    // the game.
    if (!bare) {
        fmt::print("There is no bare tower to measure beside: configure with -DTARVOK_BARE_TOWER=FILE.\n");
        return;
    }
    fmt::print("  {:<26}{:>16.3f}{:>9.3f}\n", "bare tower, drawn", bare->median, bare->percentile99);
    fmt::print("{:<28}{:>16}{:>9}{:>14}   limit\n", "Drawn, times the bare tower", "median", "99th", "");
    PrintAgainstBare("full board", board, *bare, 2);
    PrintAgainstBare("stage in play", stages, *bare, 1.5);
}

void MeasureHitches() {
    fmt::print("{:<28}{:>7}{:>11}   limit 33\n", "Worst frame, first time, ms", "elapsed", "processor");
    MeasureStageHitches();
    for (const FormOpening& opening : HomeForms()) MeasureOpening(opening);
}

}  // namespace Tarvok
