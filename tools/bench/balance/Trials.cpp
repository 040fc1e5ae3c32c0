/*
 * Runs the real game with scripted players and records what they achieve. ClimbBoard lets a
 * BoardPlayer follow the tutorial and then move until the ball level is reached, noting the clock
 * at each new level. PlayStage repeats one stage with a TowerPlayer, going back to the home screen
 * through GoHome before each try. Both check the log as they go, so a run with errors throws
 * instead of giving figures.
 */
#include "bench/balance/Trials.h"

#include "bench/balance/BoardPlayer.h"
#include "bench/balance/NewGame.h"
#include "drive/TowerPlayer.h"
#include "engine/core/Clock.h"
#include "engine/platform/Preferences.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/GuideForm.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/tower/GameHelper.h"

namespace Tarvok::Trials {
namespace {

// Game time on the stepped clock, not time on the wall.
constexpr double kLongestClimbSeconds = 12 * 60 * 60;
constexpr int kSettleFrames = 60;
constexpr int kPatienceFrames = 600;

const char* ButtonOf(GameMode mode) {
    if (mode == GameMode::Time) return "OnEndlessGame";
    return mode == GameMode::Hard ? "OnPlayHardGame" : "OnPlayGame";
}

// Past the revive offer, the result and whatever the home screen has to tell.
void GoHome(Driver& driver) {
    // Only AnswerDialog is used, so the seed merely varies its pauses.
    BoardPlayer player(driver, 0);
    for (int frames = 0; frames < kPatienceFrames; frames += kSettleFrames) {
        driver.Step(2 * kSettleFrames);
        if (UIExtension::HasUIForm(UIFormId::BlackMaskForm))
            driver.Tap("OnBackMergeBtnClick");
        else if (UIExtension::HasUIForm(UIFormId::BattleResultForm))
            driver.Tap("OnBtnClick");
        else if (UIExtension::HasUIForm(UIFormId::HomeLayer) && !player.AnswerDialog())
            return;
    }
    throw std::runtime_error("the stage does not lead back home");
}

}  // namespace

BoardClimb ClimbBoard(int ballLevel, uint64_t seed) {
    NewGame game(seed);
    game.driver.Start();
    BoardClimb climb{.reached = {0}};
    std::vector<double>& reached = climb.reached;
    // Growing the vector gives each new level the present time, and an unchanged level adds
    // nothing. If the level went from 1 to 3 between two calls, both new entries would get the
    // same time.
    const auto noteLevel = [&] { reached.resize(PlayerService::Instance().UserData().BallLevel, Clock::Time()); };

    BoardPlayer player(game.driver, seed);
    climb.tutorialStageSeconds = player.FollowTutorial(noteLevel);
    while (std::ssize(reached) < ballLevel) {
        if (Clock::Time() > kLongestClimbSeconds)
            throw std::runtime_error(fmt::format("the player is stuck at ball level {}", reached.size()));
        player.Move();
        noteLevel();
        game.RequireNoErrors();
    }
    return climb;
}

StageRecord PlayStage(GameMode mode, int stage, TowerSkill skill, int tries) {
    // The stage number is the seed, so measuring a stage again starts from the same one.
    NewGame game(stage, R"({"EndlessLevelLimit": 0, "HardModeLimit": 0, "SkinRetroPercent": 0,
                            "LocalServer": {"notices": []}})");
    // Set before Start, so that the game already finds both values when it launches.
    GuideForm::SetProgress(std::numeric_limits<int>::max());
    Preferences().SetInt(Constant::DataKey::EndlessGuide, 0);
    game.driver.Start();
    PlayerService& player = PlayerService::Instance();

    StageRecord record;
    for (; record.tries < tries; ++record.tries) {
        GoHome(game.driver);
        player.SetGameLevel(stage, mode == GameMode::Hard ? mode : GameMode::Survival);
        GMDictionaryData::Instance().SetValue(Constant::DataKey::EndlessPlayables, 1);
        // Cleared before each try, so the score read afterwards belongs to that try alone.
        player.SetCurScore(0, mode);
        game.driver.Tap(ButtonOf(mode));
        game.driver.Step(kSettleFrames);

        // A new seed for each try, so that the player does not repeat the same play.
        skill.seed = Random::Cosmetic().Bits();
        const double start = Clock::Time();
        if (!TowerPlayer(game.driver, skill).Play()) throw std::runtime_error("the stage does not end");
        record.scoreOfTries += player.GetCurScore(mode);
        record.bestScore = std::max(record.bestScore, player.GetCurScore(mode));
        game.RequireNoErrors();
        // A failed try counts in the tries and scores but adds no time; the mean time of a pass is
        // secondsOfPasses / passes.
        if (GameHelper::Instance().PlayState() != PlayState::Success) continue;
        ++record.passes;
        record.secondsOfPasses += Clock::Time() - start;
    }
    return record;
}

}  // namespace Tarvok::Trials
