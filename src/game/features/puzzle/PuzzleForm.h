#pragma once

#include <vector>

#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class Button;
class Image;
class ParticleSystem;
class Text;

// A picture under twelve covers. Each piece lifts one, and the whole picture earns a skin. Opened with the puzzle's id.
class PuzzleForm final : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    // Places the pieces that wait, and shows how far the puzzle is.
    void CheckPuzzle();
    void OnAdGet();
    void OnClickClose();

private:
    void OnOpen(const UserData& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    void ShowPicture();
    void ShowCovers();
    void PlacePieces(int count);
    void WinSkin();
    void ShowSkin() const;
    Routine OnGetBall();

    int32_t& Waiting() const;
    std::vector<int32_t>& Uncovered() const;
    // 1 for each place that is covered, else 0.
    std::vector<int> CoverWeights() const;
    int CoveredCount() const;

    Ref<Node> PuzzleRoot;
    std::vector<Ref<Node>> PuzzleItem;
    std::vector<Ref<Image>> PuzzleImage;
    std::vector<Ref<ParticleSystem>> NewPuzzleEffect;
    Ref<ParticleSystem> GteBallEF;
    Ref<Button> AdGetButton;
    Ref<Button> CloseButton;
    Ref<Image> MainPuzzleImage;
    Ref<Image> PictureBall;
    Ref<Image> PrizeIcon;
    Ref<Text> CountText;
    int PuzzleId = 0;
};

}  // namespace Tarvok
