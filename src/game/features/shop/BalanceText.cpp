#include <optional>

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/common/MathUtils.h"
#include "game/player/PlayerService.h"

namespace Tarvok {

// Keeps the text on its node at the player's gold or diamonds, for forms that spend them and cover the currency bar.
class BalanceText final : public Component {
public:
    void Bind(Binder& binder) override {
        Component::Bind(binder);
        binder.Field("diamonds", m_diamonds);
    }

private:
    void Update() override {
        const PlayerService& player = PlayerService::Instance();
        const double balance = m_diamonds ? static_cast<double>(player.ShownDiamonds()) : player.ShownGold();
        if (std::exchange(m_shown, balance) == balance) return;
        GetComponent<Text>()->SetText(MathUtils::GetFormattedData(balance, 2));
    }

    bool m_diamonds = false;
    std::optional<double> m_shown;
};

TARVOK_COMPONENT(BalanceText)

}  // namespace Tarvok
