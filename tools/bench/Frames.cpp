#include <fmt/core.h>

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
    fmt::print("  {:<26}failed: {}\n", ToString(opening.form), error.what());
}

void MeasureStageHitches() {
    TimedGame game(Drawing::On);
    PrintWorst("first stage built", game.EnterStage(kFirstLevel));
    PrintWorst("played, gauge and tips", game.PlayStage());
    PrintWorst("BattleResultForm", game.AwaitForm(UIFormId::BattleResultForm));
    game.GoHome();
    PrintWorst("second stage built", game.EnterStage(kFirstLevel + 1));
    TowerPlayer(game.Drive()).Die();
    PrintWorst("BlackMaskForm", game.AwaitForm(UIFormId::BlackMaskForm));
}

}  // namespace

void MeasureFrames() {
    fmt::print("{:<28}{:>7}{:>9}{:>9}{:>11}   {}\n", "A frame at 540x960, ms", "frames", "median", "99th", "processor",
               "limit");
    for (const Drawing drawing : {Drawing::Off, Drawing::On}) {
        const bool drawn = drawing == Drawing::On;
        TimedGame game(drawing);
        PrintFrames(drawn ? "full board, drawn" : "full board, not drawn", game.Frames(kBoardFrames),
                    drawn ? "99th 16.7" : "median 0.2");
        PrintFrames(drawn ? "stage in play, drawn" : "stage in play, not drawn", PlayStages(game),
                    drawn ? "99th 16.7" : "median 0.5");
    }
}

void MeasureHitches() {
    fmt::print("{:<28}{:>7}{:>11}   limit 33\n", "Worst frame, first time, ms", "elapsed", "processor");
    MeasureStageHitches();
    for (const FormOpening& opening : HomeForms()) MeasureOpening(opening);
}

}  // namespace Tarvok
