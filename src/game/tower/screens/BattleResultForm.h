#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/framework_layer/UGuiForm.h"
#include "game/player/GameMode.h"

namespace Tarvok {

class Animator;
class Button;
class Image;
class LayoutElement;
class Text;
struct Sprite;
struct StagePrize;

// Ends a stage: works out its rewards, and pays them plainly or multiplied after an advertisement.
class BattleResultForm final : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    // Works out what the stage that has just ended pays, into StagePrize::Current, and pays it in this frame, which
    // saves the stage. The counters show it when it is collected.
    static void EarnPrize();
    void SetBtnActive(bool active);
    void BackHomeByBackMergeStage();

private:
    // The buttons of a layout. The first of each pair shows an amount of diamonds.
    enum Role { kCollectDiamonds, kCollect, kMultiplyDiamonds, kMultiply };

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void ChooseLayout();
    void ShowDiamondReward();
    void ShowRewardRows(GameMode mode);
    void OfferNextStage();
    void ShowOnlyButtons(std::initializer_list<Role> roles);
    void SetCaption(Role role, std::string caption);

    void OnBtnClick();
    void OnADBtnClick();
    void CollectMultiplied();
    void Collect();
    // Eggs hatch on the board at once.
    static void Pay(const StagePrize& prize);

    Ref<Image> Tittle;
    std::vector<std::shared_ptr<Sprite>> TittleSprite;  // of a passed stage, and of endless play
    std::vector<Ref<Button>> ButtonList, ButtonList_B;
    std::vector<Ref<LayoutElement>> GetBtnList;  // the rows: with an advertisement, and without
    std::vector<int> ABTestHeight_A, ABTestHeight_B;
    Ref<Node> TopRoot, MiddleRoot;
    Ref<Text> TimeModeScoreText, TimeGoldText, TimeDiamondText, TimeEggText;

    Ref<Animator> Anim;
    std::vector<Ref<Button>> ButtonListUse;
    // The buttons' texts by Role, of each layout and of the one in use; the last role's has only its label.
    std::vector<Ref<Text>> Captions, Captions_B, CaptionsUse;
};

}  // namespace Tarvok
