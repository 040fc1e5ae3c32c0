#pragma once

#include <utility>

#include "game/framework_layer/Singletons.h"

namespace Tarvok {

class Animator;
class Node;
class UGuiForm;

// Shorthands for forms, particles and animators.
class UIHelper : public Singleton<UIHelper> {
public:
    // The power gauge has nearly filled during a press, so a tip follows if it falls back.
    void NoteGaugeNearlyFull() { MayBeShowTipZhiChaYiDian = true; }
    void ForgetGaugeNearlyFull() { MayBeShowTipZhiChaYiDian = false; }
    // Whether the tip is owed; it is then owed no longer.
    bool TakeGaugeNearlyFull() { return std::exchange(MayBeShowTipZhiChaYiDian, false); }

    void OpenUIForm(int formId);
    void CloseUIForm(UGuiForm* form);
    void PlayParticleSystem(Node* node);
    // Plays the state "11" from its start.
    void PlayAnimation222(Animator* animator);
    void OnCollisionEnter(const Node* other);

private:
    bool MayBeShowTipZhiChaYiDian = false;
};

}  // namespace Tarvok
