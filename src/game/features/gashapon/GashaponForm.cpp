/*
 * Connects the capsule machine's nodes to the view that runs it. OnInit builds the view once,
 * since its constructor connects to the buttons, which must be bound by then.
 */
#include "game/features/gashapon/GashaponForm.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/online/StatisticsManager.h"

namespace Tarvok {

TARVOK_COMPONENT(GashapoEntity)
TARVOK_COMPONENT(GashaponForm)

void GashapoEntity::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, GashaponRoot, GashaponMask, Black, RewardRoot, IconRoot);
    TARVOK_BIND(binder, GashaponBack, ad, diamond, diamondFree, RewardGet);
    TARVOK_BIND(binder, GashaponAnimation, EggAnimation, infoText, DetailText, countText);
}

void GashaponForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    SetInstanceLocked(true);  // a draw goes on after the form has closed
    mGashaponView.emplace(GetComponent<GashapoEntity>());
}

void GashaponForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    mGashaponView->Refresh();
    // Refresh has to come first: it hides the prize page, which an owed draw then shows again.
    mGashaponView->GrantOwedDraw();
    StatisticsManager::TeaAdEvent(StatisticsManager::kAdButtonShow, AdPlace::Gashapon);
}

}  // namespace Tarvok
