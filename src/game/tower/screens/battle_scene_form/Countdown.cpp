/*
 * Runs the clock of an endless stage, from the bomb at rest to the collapse of the tower.
 * PlayTimer sets a finish time and derives the seconds left from it in each frame of play; the
 * number, the ticks and the fuse are drawn from that one value. A time prop therefore has to move
 * the finish time and the time left together. When nothing is left, the stage is passed, the bomb
 * goes off and the remaining floors break.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/player/GameService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/tower/FinishStageTrigger.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/screens/BattleSceneForm.h"
#include "game/tower/screens/StageRewards.h"

namespace Tarvok {
namespace {

constexpr float kUrgentBelow = 3;
// The half second lets the first pulse start without a jump: at 10.5 the sine in BurnFuse is at a
// peak, so the bomb still has scale 1 and no red.
constexpr float kPulsesBelow = 10.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kFuseHeight = 83;
constexpr float kCollapseSeconds = 0.5f;

struct Tick {
    float belowSeconds;
    UISoundId sound;
};
// Longest time first, since ShowSecondsLeft steps through the entries one by one and plays the
// last one reached.
constexpr std::array kTicks{Tick{10, UISoundId::Countdown}, Tick{kUrgentBelow, UISoundId::CountdownUrgent}};

}  // namespace

void BattleSceneForm::ResetBomb() {
    Node& fuse = *TimeModeSlider->GetNode();
    fuse.SetSize({fuse.Parent()->Parent()->Size().x, fuse.Size().y});
    TimeModeSlider->SetValue(1);
    TimeModeText->SetText(std::to_string(GameEntry::Config().EndlessTime));
    BombImg->SetActive(true);
    CalmBomb();
}

void BattleSceneForm::CalmBomb() {
    BombImg->GetNode()->SetLocalScale(Vec3(1));
    RedBombImg->SetAlpha(0);
}

// It stands still under the revive screen, even at zero: such a stage ends as soon as it is revived.
Routine BattleSceneForm::PlayTimer() {
    LightFuse();
    while (PlayingState == State::Playing || PlayingState == State::Failed) {
        if (PlayingState == State::Playing) {
            if (GameLeftTime <= 0) {
                Explode();
                co_await BreakRemainingFloors();
                co_return;
            }
            RequestTimeProps();
            // Taken from the clock rather than summed up frame by frame, so uneven frames add no
            // drift.
            GameLeftTime = static_cast<float>(GameFinishTime - Clock::Time());
            ShowSecondsLeft();
            BurnFuse();
        }
        co_await NextFrame();
    }
}

void BattleSceneForm::LightFuse() {
    RoadHelper::Instance()->RenewEndlessLevel();
    GameService::Instance().CalculationEndlessCount(-1);
    StagePrize::Current() = {};
    m_propPhase = 0;
    m_tickLevel = 0;
    m_shownSeconds = GameEntry::Config().EndlessTime;
    GameLeftTime = TimeSLiderMax = static_cast<float>(m_shownSeconds);
    GameFinishTime = Clock::Time() + GameLeftTime;
    BombBurningEffect->Play();
    spillSoundId = SoundExtension::PlayUILoopSound(UISoundId::Fuse);
}

// One for each period of play.
void BattleSceneForm::RequestTimeProps() {
    const double phase = std::fmod(Clock::Time() - GameStartTime, GameEntry::Config().EndlessTimePropAppear);
    // The phase falls when a period ends, as from 9.9 to 0.1 with a period of 10. The tolerance
    // ignores the tiny drop that rounding can leave when a revival shifts GameStartTime.
    if (m_propPhase > phase + Clock::kTolerance) RoadHelper::Instance()->OweTimeProp();
    m_propPhase = phase;
}

void BattleSceneForm::ShowSecondsLeft() {
    // Rounded up, so 0.2 seconds still read as 1, and 0 appears only when the time is out.
    const int seconds = std::max(Saturate<int>(std::ceil(GameLeftTime)), 0);
    if (std::exchange(m_shownSeconds, seconds) == seconds) return;
    TimeModeText->SetText(std::to_string(seconds));
    if (m_tickLevel < std::ssize(kTicks) && GameLeftTime <= kTicks[m_tickLevel].belowSeconds) ++m_tickLevel;
    if (m_tickLevel > 0 && seconds > 0) SoundExtension::PlayUISound(kTicks[m_tickLevel - 1].sound);
}

void BattleSceneForm::BurnFuse() {
    TimeModeSlider->SetValue(GameLeftTime / TimeSLiderMax);
    Node& flame = *BombBurningEffect->GetNode();
    const float height = (BombLineCurve.Evaluate(1 - TimeModeSlider->Value()) - 0.5f) * kFuseHeight;
    flame.SetLocalPosition({flame.LocalPosition().x, height, flame.LocalPosition().z});

    if (GameLeftTime >= kPulsesBelow) return;
    const float pulsesPerSecond = GameLeftTime < kUrgentBelow ? 2 : 1;
    const float calm = std::abs(std::sin(GameLeftTime * pulsesPerSecond * kPi));
    BombImg->GetNode()->SetLocalScale(Vec3(Lerp(kPulseScale, 1.0f, calm)));
    RedBombImg->SetAlpha(1 - calm);
}

// The fuse keeps its length and burns more slowly from now on.
void BattleSceneForm::GetTimeProp(float getTime) {
    const float before = GameLeftTime;
    GameLeftTime += getTime;
    GameFinishTime += getTime;
    // With 20 of 60 left, a gain of 10 makes the length 90, and 30 of 90 is still a third. With
    // nothing left there is no share to keep, and the division has to be skipped.
    if (before > 0) TimeSLiderMax *= GameLeftTime / before;
    // BurnFuse leaves the bomb alone while there is much time left, so a pulse cut short has to be
    // undone here.
    CalmBomb();
    ShowTimeGain(getTime);
}

// The game mode opens the result screen when it hears of the pass.
void BattleSceneForm::Explode() {
    RoadHelper::Instance()->FinishTrigger()->Finish();
    BombExplodeEffect->Play();
    BombImg->SetActive(false);
    if (BallEntity* ball = BallEntity::Instance(); ball && !ball->Dead()) ball->BallDieEffect();
}

Routine BattleSceneForm::BreakRemainingFloors() {
    const Ref<RoadHelper> road = RoadHelper::Instance();
    const float interval = kCollapseSeconds / static_cast<float>(std::max<size_t>(road->RoadEntityIDList().size(), 1));
    // Time is spent as a budget, and a debt carries over to the next frame. With 50 floors the
    // interval is 0.01, so a frame of 0.016 breaks two floors and leaves -0.004.
    float budget = Clock::DeltaTime();
    while (road && !road->RoadEntityIDList().empty()) {
        if (budget < 0) {
            co_await NextFrame();
            budget += Clock::DeltaTime();
        } else {
            budget -= interval;
            road->BreakFloor(road->BreakTotalRoad());
        }
    }
}

}  // namespace Tarvok
