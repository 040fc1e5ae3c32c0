#pragma once

#include "game/merge/dialogs/OfferDialog.h"

namespace Tarvok {

class Text;
struct DRPlayerLevelupInfo;

// Celebrates the player's new level and pays its reward.
class PlayerLevelupDialog : public OfferDialog {
public:
    void Bind(Binder& binder) override;

    void OnTeceive();
    void OnVideo();
    // Brings the reward to `p` times, and shows it.
    void AddGoldAndDiamond(int p);

protected:
    // Shows the lowest level whose reward is held.
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // However it closes, the counters show the reward, and the next level's dialog opens.
    void OnClose(const UserData& userData) override;

private:
    void AnimateRewards() const;
    // Hidden while the new ball's dialog is up, it pops in once that closes.
    void WaitUnseenUnderANewBall();

    // The row of the level shown.
    const DRPlayerLevelupInfo* m_info = nullptr;
    bool m_isCovered = false;
    Ref<Text> CrossText;  // the new level
    Ref<Text> GoldText;
    Ref<Text> DiamondText;
    Ref<Node> Rewards;  // the two cards, which the button styles animate
};

}  // namespace Tarvok
