#pragma once

#include <memory>

#include "game/features/shop/ShopRowEntity.h"

namespace Tarvok {

class Image;
class UIBallShopData;

// What a ball's row offers. A Known ball has been merged but is not yet on sale; a Disable one is still a secret.
enum class BuyState { None, Disable, Gem, Advertisement, Coin, Known };

BuyState BallOffer(int level, int unlockedLevels, int advertisedLevel);
// The level that the player can have for an advertisement; below 1 while there is none.
int AdvertisedBallLevel();

// A row of the shop's ball tab.
class UIBallShopEntity final : public ShopRowEntity {
public:
    void Bind(Binder& binder) override;

private:
    void Draw() override;

    void InitBallShop(int BallId);
    void CheckState(int BallId);
    void Describe(int BallId);
    void MakeOffer(int BallId);
    void UpdatePrice(int BallId);

    BuyState State = BuyState::None;
    Ref<Image> m_picture;
    Ref<Node> m_secretMark;
    Ref<Text> m_name;
    Ref<Text> m_level;
    Ref<Text> m_income;
};

// Shows it by its row of the Entity table, in its group; see EntityExtension::ShowEntity.
namespace EntityExtension {
int ShowUIBallShop(std::shared_ptr<UIBallShopData> data, int priority = 0);
}  // namespace EntityExtension

}  // namespace Tarvok
