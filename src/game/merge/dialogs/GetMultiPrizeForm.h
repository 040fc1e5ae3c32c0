#pragma once

#include <vector>

#include "game/merge/dialogs/PrizeForm.h"

namespace Tarvok {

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
    static void DrawExchangePieces(int draws, const Node* slot);

    // Null beyond the last.
    Node* Slot(int index) const;
    static void Show(PrizeInfo& prize, const Node& slot);

    std::vector<PrizeInfo> InfoList;
    Ref<Node> PrizeArea;  // a slot for each prize
};

}  // namespace Tarvok
