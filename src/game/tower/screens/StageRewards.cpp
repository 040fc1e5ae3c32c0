/*
 * Works out what a finished stage pays. For picks the rule by game mode: Survival and Hard pay
 * diamonds by score, while Prize and Time multiply what was found, with gold scaled by income and
 * boost, and then add the bonus of the ball's skill. The rules only read the outcome and return a
 * new prize; the running one is reached through StagePrize::Current.
 */
#include "game/tower/screens/StageRewards.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Run.h"
#include "game/shell/Constant.h"
#include "game/shell/rows/BallRows.h"

namespace Tarvok {
namespace {

constexpr int64_t kHighScore = 1000;
constexpr int kHardFactor = 2;
constexpr int kGoldModeAdFactor = 2;

constexpr int kDiamondsPerEndlessPrize = 3;
constexpr double kIncomeSecondsPerEndlessPrize = 200;
constexpr double kConsolationIncomeSeconds = 10;
constexpr double kConsolationGold = 1000;
constexpr int kDiamondsPerProp = 2;
constexpr double kIncomeSecondsPerProp = 2;

constexpr float kEggsBelow = 0.1f;
constexpr float kDiamondsBelow = 0.3f;
constexpr int kMostLevelsBelowBest = 7;
constexpr int kFewestLevelsBelowBest = 5;

int DiamondsForScore(int64_t score) {
    return score >= kHighScore ? Constant::UI::NormalDiamondNum2 : Constant::UI::NormalDiamondNum1;
}

// The value of these skills is a bonus in percent.
StagePrize WithSkill(StagePrize prize, const StageOutcome& outcome, int goldSkill, int diamondSkill) {
    // A value of 50 makes 150 percent. Diamonds are rounded up, so 3 become 4.5 and then 5, and
    // Saturate keeps a huge result within an int. A skill that matches neither id changes nothing.
    const auto percent = static_cast<float>(outcome.skillValue + 100);
    if (outcome.skillId == goldSkill) prize.PrizeGold *= percent / 100;
    if (outcome.skillId == diamondSkill)
        prize.PrizeDiamond = Saturate<int>(std::ceil(percent * static_cast<float>(prize.PrizeDiamond) / 100));
    return prize;
}

StagePrize ForLevel(const StageOutcome& outcome) {
    // This skill adds its value as a number of diamonds, not as a percentage: a value of 5 adds 5.
    const int bonus = outcome.skillId == BallSkillId::kResultDiamond ? outcome.skillValue : 0;
    return {.PrizeDiamond = DiamondsForScore(outcome.score) + bonus};
}

StagePrize ForPrizeLevel(const StageOutcome& outcome) {
    // Three gold props at an income of 10 and a boost of 1 pay 2 * 3 * 10 = 60.
    const StagePrize plain{kIncomeSecondsPerProp * outcome.found.PrizeGold * (outcome.income * outcome.boost),
                           kDiamondsPerProp * outcome.found.PrizeDiamond};
    return WithSkill(plain, outcome, BallSkillId::kPrizeLevelGold, BallSkillId::kPrizeLevelDiamond);
}

StagePrize ForEndless(const StageOutcome& outcome) {
    // Two gold prizes at an income of 5 and a boost of 1 pay 2 * 5 * 200 = 2000. Eggs are passed
    // on as found, without a factor.
    const StagePrize plain{outcome.found.PrizeGold * (outcome.income * kIncomeSecondsPerEndlessPrize * outcome.boost),
                           kDiamondsPerEndlessPrize * outcome.found.PrizeDiamond, outcome.found.PrizeEgg};
    const StagePrize prize = WithSkill(plain, outcome, BallSkillId::kEndlessGold, BallSkillId::kEndlessDiamond);
    // Less than one whole gold counts as nothing.
    if (prize.PrizeGold >= 1 || prize.PrizeDiamond != 0 || prize.PrizeEgg != 0) return prize;
    // Nobody leaves endless play with nothing.
    const double gold = outcome.income * kConsolationIncomeSeconds * outcome.boost;
    // An income of 30 with a boost of 2 gives 600. An income of 0.05 with a boost of 1 gives only
    // 0.5, so the fixed sum is paid instead.
    return {.PrizeGold = gold < 1 ? kConsolationGold : gold};
}

}  // namespace

StagePrize& StagePrize::Current() {
    return Run::Get<StagePrize>();
}

StagePrize StagePrize::Times(int factor) const {
    return {PrizeGold * factor, PrizeDiamond * factor, PrizeEgg * factor};
}

StagePrize StageRewards::For(const StageOutcome& outcome) {
    switch (outcome.mode) {
        case GameMode::Survival: return ForLevel(outcome);
        // Twice the diamonds of a normal level, with no skill counted.
        case GameMode::Hard: return {.PrizeDiamond = kHardFactor * DiamondsForScore(outcome.score)};
        case GameMode::Prize: return ForPrizeLevel(outcome);
        case GameMode::Time: return ForEndless(outcome);
    }
    return {};
}

// Must agree with For: these are the modes whose prize has nothing but PrizeDiamond set, and
// AdFactor picks its multiple by it.
bool StageRewards::PaysOnlyDiamonds(GameMode mode) {
    return mode == GameMode::Survival || mode == GameMode::Hard;
}

int StageRewards::AdFactor(GameMode mode) {
    return PaysOnlyDiamonds(mode) ? Constant::UI::VideoDiamondMultiple : kGoldModeAdFactor;
}

EndlessPrize StageRewards::EndlessPrizeFor(float roll) {
    // The bounds belong to the next prize up: a roll of 0.1 gives diamonds and 0.3 gives gold.
    // With even rolls from 0 to 1 that is a tenth eggs, a fifth diamonds and the rest gold.
    if (roll < kEggsBelow) return EndlessPrize::Egg;
    return roll < kDiamondsBelow ? EndlessPrize::Diamond : EndlessPrize::Gold;
}

int StageRewards::HatchEgg(int ballLevel) {
    // Level 12 makes the best ball 11 and the range 4 to 6, where the added 1 makes up for an
    // upper bound that is left out. At level 3 both ends are held at 0, so the egg gives ball 0.
    const int bestBall = ballLevel - 1;
    return Random::Range(std::max(bestBall - kMostLevelsBelowBest, 0),
                         std::max(bestBall - kFewestLevelsBelowBest, 0) + 1);
}

}  // namespace Tarvok
