/*
 * Pays 50 diamonds when the reward button is pressed, then closes the form.
 */
#include "game/features/update_reward/GameUpdateForm.h"

#include "game/features/Rewards.h"

namespace Tarvok {
namespace {

constexpr int kRewardDiamonds = 50;

}  // namespace

TARVOK_COMPONENT(GameUpdateForm)

void GameUpdateForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, GetRewardButton);
    TARVOK_HANDLER(binder, OnGetReward);
}

void GameUpdateForm::OnGetReward() {
    // Paid before closing, with the button's position as the starting point.
    Rewards::PayDiamonds(this, kRewardDiamonds, GetRewardButton->Position());
    Close(true);
}

}  // namespace Tarvok
