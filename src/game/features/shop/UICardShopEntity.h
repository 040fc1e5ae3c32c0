#pragma once

#include <memory>

#include "game/features/shop/ShopRowEntity.h"

namespace Tarvok {

class UICardShopData;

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

// Shows it by its row of the Entity table, in its group; see EntityExtension::ShowEntity.
namespace EntityExtension {
int ShowUICardShop(std::shared_ptr<UICardShopData> data, int priority = 0);
}  // namespace EntityExtension

}  // namespace Tarvok
