/*
 * Decides whether a shop row is drawn or hidden, and puts one action at a time on its buy button.
 * OnShow calls the subclass's Draw only once the target parent confirms that the row's node
 * belongs at that index. Draw then hands Offer a look and an action.
 */
#include "game/features/shop/ShopRowEntity.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/UIUtils.h"
#include "game/features/shop/ShopCells.h"
#include "game/framework_layer/EntityExtension.h"

namespace Tarvok {
namespace {

constexpr const char* kGreyOutline = "#444444";

}  // namespace

void ShopRowEntity::Bind(Binder& binder) {
    Entity::Bind(binder);
    TARVOK_BIND(binder, m_buyButton, m_price);
}

void ShopRowEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    const auto data = DataAs<ShopRowData>();
    if (data && data->TargetParent && data->TargetParent->IsRightParent(data->TargetIndex, *GetNode()))
        Draw();
    else
        EntityExtension::HideEntity(this);
}

void ShopRowEntity::OnHide(const UserData& userData) {
    Entity::OnHide(userData);
    RemoveAllButtonEvent();
}

void ShopRowEntity::Offer(const ButtonLook& look, std::function<void()> action) {
    UIUtils::UpdateImage(m_buyButton->GetNode(), look.sprite, true);
    UIUtils::SetGray(m_buyButton->GetNode(), !action);
    // The outline string must be a valid colour, because the parsed result is dereferenced at
    // once.
    m_price->SetOutlineColor(*ParseColor(action ? look.textOutline : kGreyOutline));
    // Earlier listeners go first, or a row redrawn for another item would also buy the former one.
    RemoveAllButtonEvent();
    if (action) SetButtonEvent(this, std::move(action));
}

void ShopRowEntity::SetButtonEvent(Owner owner, std::function<void()> call) {
    m_buyButton->onClick.Connect(owner, std::move(call));
}

void ShopRowEntity::RemoveButtonEvent(const Object* owner) {
    m_buyButton->onClick.Disconnect(owner);
}

void ShopRowEntity::RemoveAllButtonEvent() {
    m_buyButton->onClick.DisconnectAll();
}

}  // namespace Tarvok
