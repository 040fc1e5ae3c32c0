#pragma once

#include <optional>

#include "game/features/gashapon/GashaponView.h"
#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class Animator;
class Button;
class Text;

// The nodes of the capsule machine's form.
class GashapoEntity final : public Component {
public:
    Ref<Node> GashaponRoot;  // the machine's page
    Ref<Node> GashaponMask;  // takes the presses during a draw
    Ref<Node> Black;
    Ref<Node> RewardRoot;  // the prize's page
    Ref<Node> IconRoot;    // a child for each type of prize, named by its number
    Ref<Button> GashaponBack, ad, diamond, diamondFree, RewardGet;
    Ref<Animator> GashaponAnimation, EggAnimation;
    Ref<Text> infoText, DetailText, countText;

    void Bind(Binder& binder) override;
};

// The capsule machine.
class GashaponForm final : public UGuiForm {
private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

    std::optional<GashaponView> mGashaponView;
};

}  // namespace Tarvok
