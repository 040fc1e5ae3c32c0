#pragma once

#include "game/merge/PrizeInfo.h"
#include "game/merge/dialogs/OfferDialog.h"

namespace Tarvok {

class Text;

// What the two reward pop-ups share: the buttons, and the rules of when and how often a prize is granted.
class PrizeForm : public OfferDialog {
public:
    void Bind(Binder& binder) override;

    virtual void OnGet();
    virtual void OnAdGet();
    void OnClickClose();
    // With `JustShow` the prize has been granted already, and only its fly-in is left.
    void GetReward(bool AdGet, bool JustShow);

protected:
    // One run of GetReward.
    struct Grant {
        bool adGet;
        bool justShow;
        int multiplier;

        // A prize granted as the pop-up opens flies when a button is pressed.
        bool Flies(const PrizeInfo& prize) const { return !prize.FastGet || justShow || adGet; }
    };

    // The record that decides the buttons and hears of the grant.
    virtual const PrizeInfo& Lead() const = 0;
    virtual void Give(const Grant& grant) = 0;

    void ShowButtons();
    void GiveDiamonds(const PrizeInfo& prize, const Grant& grant) const;
    static void GivePieces(int slot, int count);
    static bool IsBall(const PrizeInfo& prize);

private:
    Ref<Node> CloseButton;
    Ref<Node> AdGetButton;
    Ref<Text> GetButtonText;
};

}  // namespace Tarvok
