/*
 * Runs a node's effects from the front of a list, each by the game clock. An effect starts when
 * its turn comes, is updated each frame, and leaves the list once its time is up.
 */
#include "game/common/EffectController.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"

namespace Tarvok {

TARVOK_COMPONENT(EffectController)

void EffectComponentUtil::Start() {
    start = true;
    timeStart = Clock::Time();
    onStart();
}

bool EffectComponentUtil::IsOver() const {
    return GetLifeTime() + Clock::kTolerance >= effectTime;
}

float EffectComponentUtil::GetLifeTime() const {
    return start ? static_cast<float>(Clock::Time() - timeStart) : 0;
}

// A quarter of a sine wave: half the time gives about 0.71. A time of 0 counts as complete and
// avoids the division.
float EffectComponentUtil::GetffTimerFloat() const {
    if (effectTime < 0) return 0;
    if (effectTime == 0) return 1;
    return std::sin(Clamp01(GetLifeTime() / effectTime) * kPi / 2);
}

Node* EffectComponentUtil::GetTargetObject() {
    if (targetObjName.empty() || !target) return target;
    if (!subTarget) subTarget = target->Find(targetObjName);
    return subTarget;
}

void RigidMoveComponentControll::Update() {
    Node* body = GetTargetObject();
    if (!body) return;
    // Read at the first update, since effects before this one may have moved the body.
    if (std::exchange(first, false)) fromPos = body->Position();
    body->SetPosition(Lerp(fromPos, toPos, GetffTimerFloat()));
}

EffectComponentUtil* EffectController::AddEffect(std::unique_ptr<EffectComponentUtil> effect) {
    effect->SetTargetObj(GetNode());
    return listEffects.emplace_back(std::move(effect)).get();
}

void EffectController::UpdateEffects() {
    size_t index = 0;
    while (index < listEffects.size()) {
        const std::shared_ptr<EffectComponentUtil> effect = listEffects[index];  // it may clear the list
        if (!effect->isStarted()) effect->Start();
        effect->Update();
        // After an erase the next effect slides into the same index and runs in this frame. With A
        // marked next, then B and C, A and B run together and C waits for B.
        if (effect->IsOver())
            std::erase(listEffects, effect);
        else if (effect->IsNext())
            ++index;
        else
            return;
    }
}

}  // namespace Tarvok
