/*
 * Prints tables for judging the game's balance. The board and the stages are played by simulated
 * players in Trials, while months and diamonds are calculated from the data tables, which are read
 * after booting a new game. The board table sets both side by side, so the forecast can be checked
 * against play before it is trusted for the later levels in PrintMonths.
 */
#include "bench/balance/Balance.h"

#include <fmt/core.h>

#include <algorithm>

#include "bench/balance/Forecast.h"
#include "bench/balance/NewGame.h"
#include "bench/balance/Trials.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/MathUtils.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok::Balance {
namespace {

constexpr int kPlayedBallLevel = 15;
constexpr int kBoardPlayers = 3;
constexpr int kStageTries = 60;
constexpr int kDiamondBallGap = 2;  // the shop's best ball for diamonds is this far under the highest

// Both react in 250 ms on average, with the long tail of slow reactions that people have. It is the tail that kills.
constexpr TowerSkill kCasualPlayer{.reactionSeconds = 0.195f, .lapseSeconds = 0.055f};  // standard deviation 59 ms
// Both means add up to 250 ms, 195 + 55 and 215 + 35, so a gap between the two players comes from
// the tail alone.
constexpr TowerSkill kSteadyPlayer{.reactionSeconds = 0.215f, .lapseSeconds = 0.035f};  // 43 ms

// Rounds to whole seconds before splitting: 125.4 becomes 2:05.
std::string Minutes(double seconds) {
    const int whole = RoundTo<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void PrintStagesOf(GameMode mode, const char* name, std::initializer_list<int> stages) {
    for (const int stage : stages) {
        const Trials::StageRecord casual = Trials::PlayStage(mode, stage, kCasualPlayer, kStageTries);
        const Trials::StageRecord steady = Trials::PlayStage(mode, stage, kSteadyPlayer, kStageTries);
        // Only the pass rate is shown for both players; seconds, score and best are the casual
        // player's. With no pass at all, the divisor is held at 1.
        fmt::print("{:7} {:5} {:6}% {:6}% {:8.1f} {:6} {:5}\n", name, stage, 100 * casual.passes / casual.tries,
                   100 * steady.passes / steady.tries, casual.secondsOfPasses / std::max(casual.passes, 1),
                   casual.scoreOfTries / casual.tries, casual.bestScore);
        // A row takes many tries to work out, so it is pushed out at once even when the output
        // goes to a file or pipe.
        std::fflush(stdout);
    }
}

}  // namespace

void PrintBoard() {
    std::vector<Trials::BoardClimb> climbs;
    // Each player has a seed of its own, 1 to 3, and all of them finish before the game for the
    // forecast is booted.
    for (int seed = 1; seed <= kBoardPlayers; ++seed) climbs.push_back(Trials::ClimbBoard(kPlayedBallLevel, seed));
    NewGame game(0);
    game.driver.Boot();
    const Forecast::Climb calculated = Forecast::InOneSitting(kPlayedBallLevel);

    double stage = 0;
    // Each share is divided as it is added, so the sum is already the mean. The same is done for
    // the levels below.
    for (const Trials::BoardClimb& climb : climbs) stage += climb.tutorialStageSeconds / kBoardPlayers;
    fmt::print("The board in one sitting, mean of {} players, minutes:seconds.\n", kBoardPlayers);
    fmt::print(
        "Level 2 is the first merge. The way to level 3 includes the tutorial's stage, {} of play that\n"
        "\"reached\" counts and \"took\" leaves out.\n",
        Minutes(stage));
    fmt::print("level  reached     took  earliest   latest  calculated\n");
    double before = 0;
    for (int level = 2; level <= kPlayedBallLevel; ++level) {
        std::vector<double> times;
        double mean = 0;
        for (const Trials::BoardClimb& climb : climbs)
            mean += times.emplace_back(climb.reached[level - 1]) / kBoardPlayers;
        // Levels count from 1 and the lists from 0. If level 2 is reached at 60 s and level 3 at
        // 200 s with a tutorial stage of 50 s, level 3 took 200 - 60 - 50 = 90 s.
        const double took = mean - before - (level == 3 ? stage : 0);
        fmt::print("{:5} {:>8} {:>8} {:>9} {:>8} {:>11}\n", level, Minutes(mean), Minutes(took),
                   Minutes(std::ranges::min(times)), Minutes(std::ranges::max(times)),
                   Minutes(calculated[level - 1].seconds));
        // The stage's time stays in this mean, so it cancels out for level 4 and must be taken off
        // only once.
        before = mean;
    }
}

void PrintMonths() {
    NewGame game(0);
    game.driver.Boot();
    const Forecast::Climb climb = Forecast::InDailyPlay(GameEntry::Config().BallCount);
    fmt::print("Daily play, calculated from the tables: {} sittings of {} minutes, offline income and cards.\n",
               Forecast::kSittingsPerDay, Forecast::kMinutesPerSitting);
    fmt::print("level     day  took  player level  cards\n");
    // Starts at index 14, ball level 15, where the played table ends. The row before is read for
    // the difference, so the first index must be at least 1.
    for (size_t index = kPlayedBallLevel - 1; index < climb.size(); ++index) {
        const auto& [seconds, playerLevel, incomeFactor] = climb[index];
        fmt::print("{:5} {:7.2f} {:5.2f} {:13.0f} {:5.1f}x\n", index + 1, seconds / Forecast::kSecondsPerDay,
                   (seconds - climb[index - 1].seconds) / Forecast::kSecondsPerDay, playerLevel, incomeFactor);
    }
}

// Slow, since each of the 23 stages listed is tried 60 times by both players, 2760 tries in all.
void PrintStages() {
    fmt::print("Stages passed, of {} first tries, by two players who react in 250 ms on average.\n", kStageTries);
    fmt::print("Every fifth stage of level play is a prize level, which has no black pieces.\n");
    fmt::print("mode    stage  casual  steady  seconds  score  best\n");
    PrintStagesOf(GameMode::Survival, "level", {1, 2, 3, 4, 5, 8, 12, 16, 21, 28, 29, 30, 31, 32, 48, 71});
    PrintStagesOf(GameMode::Hard, "hard", {1, 5, 10, 20, 40, 65});
    PrintStagesOf(GameMode::Time, "endless", {31});
}

// Turns prices into days of saving: with 60 diamonds a day, a price of 300 is 5.0 days. The income
// counts daily tasks and signing in, nothing else.
void PrintDiamonds() {
    NewGame game(0);
    game.driver.Boot();
    const double day = Forecast::DailyTaskDiamonds() + Forecast::SignInDiamonds();
    fmt::print("A day pays {:.0f} diamonds: {:.0f} for tasks and {:.0f} for signing in.\n", day,
               Forecast::DailyTaskDiamonds(), Forecast::SignInDiamonds());
    fmt::print("price  days  purchase\n");
    const auto print = [day](double price, const std::string& purchase) {
        fmt::print("{:5.0f} {:5.1f}  {}\n", price, price / day, purchase);
    };
    const DataTableComponent& tables = GameEntry::DataTable();
    // At ball level 10 the shop's row is 10 - 1 - 2 = 7. Every tenth level is shown, up to the
    // highest ball.
    for (int level = 10; level <= GameEntry::Config().BallCount; level += 10)
        print(tables.GetDataRow<DRBallShop>(level - 1 - kDiamondBallGap)->BaseBuyDiamond,
              fmt::format("the shop's best ball at ball level {}", level));
    // Every row of this table is listed, whatever it sells. Its price has to be converted to a
    // number first, unlike the other two.
    for (const DRShop* card : tables.GetDataTable<DRShop>()->GetAllDataRows())
        print(MathUtils::ScientificNotation(card->Price), card->IconName);
    // Only balls marked for diamonds are listed, and for these GetTime is used as the price.
    for (const DRBall* ball : tables.GetDataTable<DRBall>()->GetAllDataRows())
        if (ball->TypeMark == BallTypeMark::kDiamond) print(ball->GetTime, fmt::format("skin {}", ball->Id));
}

// The tables print in this order with a blank line after each. None needs another to have run, as
// each sets up what it uses.
void PrintAll() {
    for (const auto print : {PrintBoard, PrintMonths, PrintStages, PrintDiamonds}) {
        print();
        fmt::print("\n");
    }
}

}  // namespace Tarvok::Balance
