#pragma once

#include <string>

#include "game/merge/dialogs/PrizeForm.h"

namespace Tarvok {

class Image;

// Shows one prize and grants it. It is opened with a PrizeInfo.
class GetPrizeForm : public PrizeForm {
public:
    void Bind(Binder& binder) override;
    void OnGet() override;
    void OnAdGet() override;

    // The grant by itself, with nothing shown and nobody told.
    static void Pay(const PrizeInfo& prize, int multiplier = 1);

protected:
    void OnOpen(const UserData& userData) override;

private:
    const PrizeInfo& Lead() const override { return Info; }
    void Give(const Grant& grant) override;

    // Each writes the record's texts and picks the picture.
    void Describe();
    void DescribeGold();
    void DescribeBall();
    void DescribeBoost();
    void DescribePieces();
    void ShowPicture(const std::string& path, bool setNativeSize = true) const;
    void ShowHomeSprite(const std::string& name) const;

    PrizeInfo Info;
    Ref<Image> PrizeImage;
    Ref<Node> ShadowImage;  // under a ball
    Ref<Text> PrizeMainText;
    Ref<Text> PrizeSubText;
};

}  // namespace Tarvok
