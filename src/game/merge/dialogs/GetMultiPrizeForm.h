#pragma once

#include <vector>

#include "game/merge/dialogs/PrizeForm.h"

namespace Tarvok {

class Image;
class Text;

// The parts of one prize's slot, named once for all of them.
class PrizeSlot final : public Component {
public:
    void Bind(Binder& binder) override;

    Ref<Image> image;
    Ref<Node> shadow;     // under a ball
    Ref<Image> subImage;  // the piece that an exchange draw gave
    Ref<Text> text;
};

// Shows prizes side by side and grants them; an advertisement doubles only diamonds. It is opened with a
// std::vector<PrizeInfo>.
class GetMultiPrizeForm : public PrizeForm {
public:
    void Bind(Binder& binder) override;

protected:
    void OnOpen(const UserData& userData) override;

private:
    const PrizeInfo& Lead() const override { return InfoList.front(); }
    void Give(const Grant& grant) override;
    static void DrawPuzzlePieces(int draws);
    static void DrawExchangePieces(int draws, const PrizeSlot* slot);

    // Null beyond the last.
    PrizeSlot* Slot(int index) const;
    static void Show(PrizeInfo& prize, const PrizeSlot& slot);

    std::vector<PrizeInfo> InfoList;
    std::vector<Ref<PrizeSlot>> Slots;
};

}  // namespace Tarvok
