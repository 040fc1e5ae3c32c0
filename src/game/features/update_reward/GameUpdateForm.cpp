#include "game/features/update_reward/GameUpdateForm.h"

#include "framework/EventComponent.h"
#include "game/merge/FlyEvents.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr int kRewardDiamonds = 50;

}  // namespace

TARVOK_COMPONENT(GameUpdateForm)

void GameUpdateForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_HANDLER(binder, OnGetReward);
}

void GameUpdateForm::OnGetReward() {
    PlayerService::Instance().AddDiamond(kRewardDiamonds);
    GameEntry::Event().Fire(this, FlyDiamondEventArgs(kRewardDiamonds, GetGameObject("GetRewardButton")->Position()));
    Close(true);
}

}  // namespace Tarvok
