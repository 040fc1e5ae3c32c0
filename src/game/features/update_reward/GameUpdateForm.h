#pragma once

#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

// Thanks the player for updating with a few diamonds, each time it is opened.
class GameUpdateForm final : public UGuiForm {
public:
    void Bind(Binder& binder) override;
    void OnGetReward();

private:
    Ref<Node> GetRewardButton;  // where the diamonds fly from
};

}  // namespace Tarvok
