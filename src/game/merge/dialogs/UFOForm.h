#pragma once

#include "game/merge/dialogs/OfferDialog.h"

namespace Tarvok {

class Image;
class Text;

// The ball in the saucer's capsules, for a player of that ball level.
int UfoRewardBall(int ballLevel);

// The saucer's offer: a minute of much more income, or four capsules.
class UFOForm : public OfferDialog {
public:
    enum class RewardType { Income, Capsules };

    void Bind(Binder& binder) override;

    void OnDiamondRewardClick();
    void OnVideoRewardClick();
    void OnCloseClick();
    void GetReward(bool isVideo, RewardType type);

protected:
    void OnOpen(const UserData& userData) override;

private:
    static constexpr int NEED_DIAMOND = 10;

    Ref<Image> m_RewardIMG;
    Ref<Text> m_RewardText;
    RewardType rewardType = RewardType::Income;
};

}  // namespace Tarvok
