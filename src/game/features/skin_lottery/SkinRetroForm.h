#pragma once

#include <vector>

#include "game/features/wheel/WheelForm.h"

namespace Tarvok {

class Image;
class Text;
struct PrizeInfo;

// The skin lottery: pieces from the tower pay for spins, and every spin that misses the skin makes it likelier.
class SkinRetroForm final : public WheelForm {
public:
    void Bind(Binder& binder) override;

    void OnGasha(bool IsAd);
    void RefreshPieceCount();

private:
    static constexpr int kSkinPrize = 7;

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnGashaDecided(int TargetReward, bool IsAd) override;
    void OnGashaGet(int TargetReward, bool IsAd) override;
    PrizeInfo PrizeOf(int slot) const override;

    void ShowSkins();
    void OfferSkin();

    std::vector<int> BallIdList;
    int SkinPrizeId = kSkinPrize;  // the slot whose weight grows
    int SkinOriiginWeight = 0;
    Ref<Text> PieceCount;
    Ref<Image> SkinImage;
    std::vector<Ref<Image>> OtherSkinImages;
    Ref<Node> NoSkin;                   // stands in for the showcase when the lottery has no skins
    std::vector<Ref<Node>> OwnedMarks;  // on the skins of the showcase, SkinImage first
};

}  // namespace Tarvok
