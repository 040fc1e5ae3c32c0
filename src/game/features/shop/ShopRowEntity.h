#pragma once

#include <functional>

#include "game/framework_layer/Entity.h"

namespace Tarvok {

class Button;
class Text;

// What the rows of both tabs share: finding their cell, and the buy button.
class ShopRowEntity : public Entity {
public:
    void Bind(Binder& binder) override;

    // The listeners of the buy button. One is known by its owner.
    void SetButtonEvent(Owner owner, std::function<void()> call);
    void RemoveButtonEvent(const Object* owner);
    void RemoveAllButtonEvent();

protected:
    // The face of the buy button says what it costs.
    struct ButtonLook {
        const char* sprite;
        const char* textOutline;
    };
    static constexpr ButtonLook kGoldLook{"Shop/shop_jinbigoumai_1", "#532e00"};
    static constexpr ButtonLook kDiamondLook{"Shop/shop_baoshigoumai_1", "#02366f"};
    static constexpr ButtonLook kAdvertisementLook{"Shop/shop_mianfeianniu_1", "#026f0f"};

    void OnShow(const UserData& userData) override;
    void OnHide(const UserData& userData) override;

    // A row without an action is grey.
    void Offer(const ButtonLook& look, std::function<void()> action);

    Ref<Button> m_buyButton;
    Ref<Text> m_price;

private:
    // The row is in its cell.
    virtual void Draw() = 0;
};

}  // namespace Tarvok
