#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/player/GameMode.h"

namespace Tarvok {

enum class AnalyticsEvent;
struct BattleEventArgs;
struct ShowEntityFailureEventArgs;
struct ShowEntitySuccessEventArgs;

// A way to play, run by the main procedure.
class GameBase : public Object {
public:
    virtual Tarvok::GameMode GameMode() const = 0;
    virtual void Initialize();
    virtual void Shutdown();
    virtual void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

protected:
    virtual void OnShowEntitySuccess(const ShowEntitySuccessEventArgs&) {}
    void OnShowEntityFailure(const ShowEntityFailureEventArgs& e);
};

// Runs the stages of every mode: loads the first tower, keeps the best scores and moves on from stage to stage.
class SurvivalGame final : public GameBase {
public:
    Tarvok::GameMode GameMode() const override { return Tarvok::GameMode::Survival; }
    void Initialize() override;
    void Shutdown() override;
    void Update(float elapseSeconds, float realElapseSeconds) override;

    void ReStart();
    void NextStage();

private:
    void OnShowEntitySuccess(const ShowEntitySuccessEventArgs& e) override;
    void BattleEvent(const BattleEventArgs& e);
    void ResetBall();
    void RecordScore();
    void StartStage();
    void FailStage();
    void PassStage();
    void AdvanceLevel();
    void EndPlay(const char* result);

    int loadIndex = 0;
    float gameTime = 0;  // real seconds since the stage's first press
    bool isStart = false;
    int roadShadowCount = 0;
};

// The milestones that lie above the old best score and within the new one, lowest first.
std::vector<AnalyticsEvent> ScoreMilestones(int64_t best, int64_t current);

}  // namespace Tarvok
