/*
 * Runs a stage from its first press to its result and reports scores, tasks and statistics on the
 * way. Update asks for the ball and the scene in separate frames, and OnShowEntitySuccess
 * announces the tower once enough road shadows are there. After that, battle events drive the rest
 * through BattleEvent. A start sets the play clock going, a pass or a fail records the score and
 * then closes the play in EndPlay, and a restart or next stage rebuilds the tower before it resets
 * the ball.
 */
#include "game/tower/SurvivalGame.h"
#include "game/tower/StageForms.h"

#include "engine/core/Timer.h"
#include "game/common/GMDebug.h"
#include "game/common/GMNotification.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/SoundIds.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/player/PlayerService.h"
#include "game/player/TaskManager.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/tower/BattleEvents.h"
#include "game/tower/GameHelper.h"
#include "game/tower/SceneObjectEntity.h"
#include "game/tower/Vibration.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/road/RoadShadowEntity.h"
#include "game/tower/screens/BattleResultForm.h"

namespace Tarvok {
namespace {

// Start-up spreads its loads over these frames.
constexpr int kLoadBallFrame = 5;
constexpr int kLoadSceneFrame = 10;
// The counter stops here, beyond both load frames, so neither load is asked for twice.
constexpr int kLoadedFrame = 15;

constexpr float kEndlessResultDelay = 0.5f;

constexpr std::pair<int64_t, AnalyticsEvent> kMilestones[] = {
    {200, AnalyticsEvent::BestScore200},   {500, AnalyticsEvent::BestScore500},   {1000, AnalyticsEvent::BestScore1000},
    {2000, AnalyticsEvent::BestScore2000}, {3000, AnalyticsEvent::BestScore3000}, {5000, AnalyticsEvent::BestScore5000},
};

void FireTask(const Object* sender, int64_t count, TaskType type) {
    TaskManager::Count(sender, TaskEventArgs{static_cast<int32_t>(count), type});
}

// Read afresh on each call, so AdvanceLevel has to take the passed level before it changes the
// stored one.
int CurrentLevel() {
    return PlayerService::Instance().GetGameLevel(RoadHelper::Mode());
}

void AnnounceUnlock(int passedLevel) {
    const ConfigComponent& config = GameEntry::Config();
    // Equality, not a lower bound, so passing a later level does not announce the mode again.
    if (passedLevel == config.EndlessLevelLimit) {
        SynthesisHelper::Instance().CheckPopMsg("无尽模式解锁");
    } else if (passedLevel == config.HardModeLimit) {
        SynthesisHelper::Instance().CheckPopMsg("地狱模式解锁");
    }
}

}  // namespace

std::vector<AnalyticsEvent> ScoreMilestones(int64_t best, int64_t current) {
    std::vector<AnalyticsEvent> reached;
    for (const auto& [score, event] : kMilestones)
        if (best < score && score <= current) reached.push_back(event);
    return reached;
}

void GameBase::Initialize() {
    // The handler is virtual, so a derived game receives the event in its own override without
    // subscribing again.
    GameEntry::Event().Subscribe<ShowEntitySuccessEventArgs>(this, &GameBase::OnShowEntitySuccess);
    GameEntry::Event().Subscribe<ShowEntityFailureEventArgs>(this, &GameBase::OnShowEntityFailure);
}

void GameBase::Shutdown() {
    GameEntry::Event().Unsubscribe<ShowEntitySuccessEventArgs>(this, &GameBase::OnShowEntitySuccess);
    GameEntry::Event().Unsubscribe<ShowEntityFailureEventArgs>(this, &GameBase::OnShowEntityFailure);
}

void GameBase::OnShowEntityFailure(const ShowEntityFailureEventArgs& e) {
    GMDebug::LogWarning("Show entity failure with error message '{}'.", e.ErrorMessage);
}

void SurvivalGame::Initialize() {
    GameBase::Initialize();
    GameEntry::Event().Subscribe<BattleEventArgs>(this, &SurvivalGame::BattleEvent);
    isStart = false;
    gameTime = 0;
}

void SurvivalGame::Shutdown() {
    GameEntry::Event().Unsubscribe<BattleEventArgs>(this, &SurvivalGame::BattleEvent);
    GameBase::Shutdown();
}

void SurvivalGame::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    if (loadIndex == kLoadBallFrame) {
        GMDebug::LogWarning("Game load ball");
        // The play state begins as Start, so it is set to Exit here, before the ball is asked for.
        GameHelper::Instance().ExitStage();
        EntityExtension::ShowBall(
            std::make_shared<BallData>(Constant::EntitySerialId::Ball, PlayerService::Instance().GetCurrentBallId()));
    }
    if (loadIndex == kLoadSceneFrame) {
        GMDebug::LogWarning("Game load scene");
        EntityExtension::ShowSceneObject(std::make_shared<SceneObjectEntityData>());
    }
    // Counts from 0 and after the tests, so the ball is asked for in the sixth update and the
    // scene in the eleventh.
    if (loadIndex < kLoadedFrame) ++loadIndex;
    if (isStart) gameTime += realElapseSeconds;
}

void SurvivalGame::OnShowEntitySuccess(const ShowEntitySuccessEventArgs& e) {
    // The type test comes first, so only road shadows raise the count. As the count must equal
    // VisibleCount exactly, the notification goes out once, and shadows shown later do not repeat
    // it.
    if (e.EntityLogicType == typeid(RoadShadowEntity) && ++roadShadowCount == RoadHelper::VisibleCount)
        GMNotification::Instance().Push(this, Constant::Notification::EventId_TowerReady,
                                        Constant::Notification::HideLoading);
}

void SurvivalGame::BattleEvent(const BattleEventArgs& e) {
    switch (e.EventType) {
        case BattleEventType::StartStage: return StartStage();
        case BattleEventType::PassStage: return PassStage();
        case BattleEventType::FailStage: return FailStage();
        case BattleEventType::RestartStage: return ReStart();
        case BattleEventType::NextStage: return NextStage();
        case BattleEventType::BallDead:
        case BattleEventType::PressDown: return;
    }
}

void SurvivalGame::ReStart() {
    RoadHelper::Instance()->CreateRoads();
    ResetBall();
}

void SurvivalGame::NextStage() {
    // The one difference from a restart: the layout is dropped before the roads are created.
    RoadHelper::Instance()->ForgetLayout();
    ReStart();
}

void SurvivalGame::ResetBall() {
    GameHelper::Instance().PlayStage();
    if (BallEntity* ball = BallEntity::Instance()) ball->ResetBall();
    GameEntry::SDK().OnEvent(AnalyticsEvent::BallReset);
}

void SurvivalGame::StartStage() {
    // Further start events in the same play are ignored, so the start is reported once and the
    // clock runs on. EndPlay opens the way for the next one.
    if (isStart) return;
    StatisticsManager::TeaStartPlay(RoadHelper::Mode(), CurrentLevel());
    isStart = true;
}

void SurvivalGame::FailStage() {
    // Has to run before the current score is set to 0 below, since it reads that score.
    RecordScore();
    EndPlay("fail");
    // An endless stage keeps its score for the result screen.
    if (RoadHelper::Mode() == GameMode::Time) return;
    PlayerService::Instance().SetCurScore(0, RoadHelper::Mode());
    GameEntry::Event().Fire(this, CurrentScoreUpdateArgs{0});
}

void SurvivalGame::PassStage() {
    RecordScore();
    if (RoadHelper::Mode() == GameMode::Time) {
        // Paid as the time runs out; the result shows once the floors have burst.
        BattleResultForm::EarnPrize();
        Timer::After(this, kEndlessResultDelay, [] {
            // The player may have restarted or gone home within the half second, and then no
            // result may open over the new state. The argument marks the prize as paid, so that it
            // is not earned a second time.
            if (GameHelper::Instance().PlayState() == PlayState::Success) StageForms::ShowBattleResult(true);
        });
    } else {
        AdvanceLevel();
        // Here the prize is not paid yet, so the default argument leaves the payment to
        // ShowBattleResult.
        StageForms::ShowBattleResult();
    }
    if (BallEntity* ball = BallEntity::Instance()) ball->MoveUp(false);
    Vibrate(Vibration::Long);
    BallEntity::PlaySound(BallSoundSlot::Pass);
    EndPlay("success");
}

void SurvivalGame::AdvanceLevel() {
    // Taken before the level is raised, as the hard-stage task and the unlock messages go by the
    // level just passed.
    const int passedLevel = CurrentLevel();
    PlayerService::Instance().SetGameLevel(1, RoadHelper::Mode(), true);
    FireTask(this, 1, TaskType::PassStage);
    if (RoadHelper::Mode() == GameMode::Hard)
        FireTask(this, passedLevel, TaskType::PassHardStage);
    else
        AnnounceUnlock(passedLevel);
}

void SurvivalGame::RecordScore() {
    PlayerService& player = PlayerService::Instance();
    const Tarvok::GameMode mode = RoadHelper::Mode();
    // Held from before the update, because the tasks and milestones below compare the score with
    // the old best.
    const int64_t best = player.GetBestScore(mode);
    const int64_t current = player.GetCurScore(mode);
    if (best < current) player.SetBestScore(current, mode);

    // Endless play counts each score, best or not, since one of its tasks is a total. The other
    // modes report only a new best, and the score milestones belong to neither endless nor hard
    // play.
    if (mode == GameMode::Time) {
        FireTask(this, current, TaskType::EndlessHighScore);
        FireTask(this, current, TaskType::EndlessTotalScore);
    } else if (best < current && mode == GameMode::Hard) {
        FireTask(this, current, TaskType::HardHighScore);
    } else if (best < current) {
        for (AnalyticsEvent event : ScoreMilestones(best, current)) GameEntry::SDK().OnEvent(event);
        FireTask(this, current, TaskType::HighestScore);
    }
}

void SurvivalGame::EndPlay(const char* result) {
    // The time is handed over before it is cleared. Clearing isStart stops the clock in Update and
    // lets the next StartStage count as a new play.
    StatisticsManager::TeaEndPlay(RoadHelper::Mode(), CurrentLevel(), result, gameTime);
    gameTime = 0;
    isStart = false;
}

}  // namespace Tarvok
