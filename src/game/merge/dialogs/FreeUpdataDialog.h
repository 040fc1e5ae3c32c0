#pragma once

#include <vector>

#include "game/framework_layer/UIData.h"
#include "game/merge/dialogs/OfferDialog.h"

namespace Tarvok {

class Image;
class Text;

// Offers a ball for a cell that the board keeps free. It is opened with a UIData: IntValue is the ball, Entity the
// cell, and CallBack2 hears (the ball id, or nothing when it is declined; the cell).
class FreeUpdataDialog : public OfferDialog {
public:
    void Bind(Binder& binder) override;

    // Declines the offer.
    void OnClose();
    void OnDiamond();
    void OnVideo();

protected:
    using OfferDialog::OnClose;
    void OnOpen(const UserData& userData) override;

private:
    void ShowBall() const;
    void ShowPrice();
    void Answer(const UserData& ballId);

    UIData m_uiData;
    int m_ballId = -1;
    int Price = 0;
    Ref<Node> Offers;  // the two cards, which the second button style animates
    // The ball on each card.
    std::vector<Ref<Image>> BallImages;
    std::vector<Ref<Text>> NameTexts;
    std::vector<Ref<Text>> LvTexts;
    Ref<Text> PriceText;
    Ref<Text> DiscountText;
};

}  // namespace Tarvok
