/*
 * Carries a stage through the states Ready, Playing, Failed and Finished, and switches the parts
 * of the screen along. GameStart, GameFail, GameResurgence and GameFinish check the state they
 * come from and do nothing in a wrong one, so a repeated call has no effect. The first press of a
 * stage starts play. Play time is counted from GameStartTime, which a revival moves forward by the
 * length of the wait.
 */
#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "framework/EventComponent.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/online/SDKComponent.h"
#include "game/player/PlayerService.h"
#include "game/player/TaskManager.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/tower/BattleEvents.h"
#include "game/tower/GameHelper.h"
#include "game/tower/SceneObjectEntity.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/screens/BattleFlyEvents.h"
#include "game/tower/screens/BattleSceneForm.h"
#include "game/tower/screens/StageRewards.h"

namespace Tarvok {
namespace {

constexpr int kRevivePropsPerAd = 2;

}  // namespace

std::string PlayClockText(double seconds) {
    const auto hundredths = Saturate<int64_t>(seconds * 100);
    // The parts come from one whole number of hundredths, so the seconds cannot read 60: 75.5 is
    // 7550, which gives 1:15.50. Below a minute the minutes are left out, as in 09.50.
    const int64_t minutes = hundredths / 100 / 60;
    const std::string rest = fmt::format("{:02}.{:02}", hundredths / 100 % 60, hundredths % 100);
    return minutes > 0 ? fmt::format("{}:{}", minutes, rest) : rest;
}

void BattleSceneForm::Update() {
    // Before the test of the state, because the endless tutorial runs while the stage is still
    // Ready and holds back the press that would start it.
    FollowEndlessGuide();
    if (PlayingState != State::Playing) return;
    PlayTimeText->SetText(PlayClockText(Clock::Time() - GameStartTime));
    if (RoadHelper* road = RoadHelper::Instance()) road->RecordPlayTime(PlayTimeText->GetText());
}

void BattleSceneForm::ReadyGameStart() {
    PlayingState = State::Ready;
    PlayTimeText->SetText(PlayClockText(0));
    CurrentScoreText->SetActive(true);
    SetStartGroupActive(true);
    if (SceneObjectEntity* root = SceneObjectEntity::Instance()) root->FadeIn();
    if (RoadHelper::IsEndless()) ResetBomb();
    ShowEndlessGuide();
}

void BattleSceneForm::GameStart() {
    if (PlayingState != State::Ready) return;
    PlayingState = State::Playing;
    SetStartGroupActive(false);
    GameStartTime = Clock::Time();
    if (!RoadHelper::IsEndless()) return;
    TaskManager::Count(this, TaskEventArgs{1, TaskType::PlayEndless});
    // The state and the start time have to be set by now: PlayTimer ends at once in state Ready,
    // and its time props are counted from GameStartTime.
    StartRoutine(PlayTimer());
}

void BattleSceneForm::GameFail() {
    if (PlayingState != State::Playing) return;
    PlayingState = State::Failed;
    RecurgenceGO->SetActive(!GameEntry::Config().IsNoSynthesis);
    GameStopTime = Clock::Time();
    SoundExtension::StopSound(spillSoundId);
}

void BattleSceneForm::GameResurgence() {
    if (PlayingState != State::Failed) return;
    PlayingState = State::Playing;
    SetStartGroupActive(false);
    // Takes the wait out of the play time: started at 100, failed at 130 and revived at 150, the
    // start becomes 120 and the clock goes on from 30.
    GameStartTime += Clock::Time() - GameStopTime;
    if (!RoadHelper::IsEndless()) return;
    // GameLeftTime stood still since the fail, so the end is set anew from it. PlayTimer has been
    // waiting meanwhile and must not be started again.
    GameFinishTime = Clock::Time() + GameLeftTime;
    if (!spillSoundId) spillSoundId = SoundExtension::PlayUILoopSound(UISoundId::Fuse);
}

void BattleSceneForm::GameFinish() {
    if (PlayingState != State::Playing && PlayingState != State::Failed) return;
    // After a fail the stop time is already set, and the wait since then is not play.
    if (PlayingState == State::Playing) GameStopTime = Clock::Time();
    PlayingState = State::Finished;
    DiamondGO->SetActive(!GameEntry::Config().IsNoSynthesis);
    // The other results show the score themselves, and their title stands in its place.
    CurrentScoreText->SetActive(StageRewards::PaysOnlyDiamonds(RoadHelper::Mode()));
    if (!RoadHelper::IsEndless()) return;
    BombBurningEffect->Stop();
    SoundExtension::StopSound(spillSoundId);
    MaxScoreGO->SetActive(false);
}

void BattleSceneForm::SetStartGroupActive(bool active) {
    const bool showsCounters = active && !GameEntry::Config().IsNoSynthesis;
    HideParent->SetActive(active);
    MaxScoreGO->SetActive(active);
    DiamondGO->SetActive(showsCounters);
    RecurgenceGO->SetActive(showsCounters);
}

// The ball reads the release itself.
void BattleSceneForm::DownOnClickDown() {
    const RoadHelper* road = RoadHelper::Instance();
    if (!road || (RoadHelper::IsEndless() && road->EndlessGuideState() > 0)) return;
    GameHelper& game = GameHelper::Instance();
    if (game.BallBattleState() == BallBattleState::Normal) {
        DataNodeHelper::Instance().ResetDataNodeOnceBreakRoadCount();
        GameEntry::Event().Fire(this, BattleEventArgs{BattleEventType::StartStage});
        GameStart();
    }
    game.PressBall();
    if (game.PlayState() != PlayState::Success)
        GameEntry::Event().Fire(this, BattleEventArgs{BattleEventType::PressDown});
}

void BattleSceneForm::OnBackBtnClick() {
    GameHelper::Instance().BackToHomeFromBattle();
    SoundExtension::PlayUISound(UISoundId::Click);
}

void BattleSceneForm::GetResurgencePropBtnClick() {
    GameEntry::SDK().ShowAD(this, AdPlace::ReviveProp, [this] { GrantReviveProps(); });
    SoundExtension::PlayUISound(UISoundId::Click);
}

void BattleSceneForm::GrantReviveProps() {
    PlayerService::Instance().SetResurgenceCount(kRevivePropsPerAd);
    ShowReviveProps();
    GameEntry::SDK().OnEvent(AnalyticsEvent::RevivePropByAd);
    // Props won in hard play count under both events.
    if (RoadHelper::Mode() == GameMode::Hard) GameEntry::SDK().OnEvent(AnalyticsEvent::HardRevivePropByAd);
    GameEntry::Event().Fire(this, FlyLiveEventArgs());
}

void BattleSceneForm::ChangeColor(int id) {
    if (RoadHelper* road = RoadHelper::Instance()) road->ChangeColor(id);
}

}  // namespace Tarvok
