#pragma once

#include "game/features/shop/ShopRowEntity.h"

namespace Tarvok {

// A row of the shop's card tab. Of each type of card only the next grade is on sale.
class UICardShopEntity final : public ShopRowEntity {
public:
    void Bind(Binder& binder) override;

private:
    void Draw() override;
    void InitCardShop(int CardId);

    Ref<Node> m_picture;
    Ref<Text> m_name;
    Ref<Text> m_profile;
};

}  // namespace Tarvok
