#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class Image;
class RecyclingScrollView;
struct DRShop;
struct Sprite;

// The shop: a tab of balls and a tab of skill cards. The board controller makes the purchases.
class ShopForm final : public UGuiForm {
public:
    static constexpr int kBallTab = 0;
    static constexpr int kCardTab = 1;

    void Bind(Binder& binder) override;

    void ClickTag(int tagID);
    void OnReturn();
    // Draws the rows in view again, without scrolling.
    void ReFreshContent(int contentId);

    int CardIndex2Id(int cardIndex) const;
    // -1 when there is no such card.
    int CardId2Index(int CardId) const;
    // The integer after the last "_", or -1.
    static int GetID(std::string_view itemName);
    // Negative when x comes first: the cards on sale, then later grades, then those bought; by grade, then by type.
    static int CompareCard(const DRShop& x, const DRShop& y);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;

    void ResetCardOrder();
    void SwitchTag(int tagID);
    void Refill(int tagID);
    void HideItem(int tagID);

    int DefaultActiveTagID = kBallTab;
    int ActiveTagID = kBallTab;
    std::shared_ptr<Sprite> ActvieTagSprite;
    std::shared_ptr<Sprite> InactvieTagSprite;
    std::vector<Ref<Image>> ShopTagImage;
    std::vector<Ref<RecyclingScrollView>> ShopItemContent;
    std::vector<const DRShop*> CardDataList;
};

}  // namespace Tarvok
