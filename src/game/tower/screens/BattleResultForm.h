#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/framework_layer/UGuiForm.h"
#include "game/tower/GameMode.h"

namespace Tarvok {

class Animator;
class Button;
class Image;
class LayoutElement;
class Text;
struct Sprite;

// Ends a stage: works out its rewards, and pays them plainly or multiplied after an advertisement.
class BattleResultForm final : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    void SetBtnActive(bool active);
    // Pays StagePrize::Current and empties it.
    static void GetPrize();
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

    Ref<Image> Tittle;
    std::vector<std::shared_ptr<Sprite>> TittleSprite;  // of a passed stage, and of endless play
    std::vector<Ref<Button>> ButtonList, ButtonList_B;
    std::vector<Ref<LayoutElement>> GetBtnList;  // the rows: with an advertisement, and without
    std::vector<int> ABTestHeight_A, ABTestHeight_B;
    Ref<Node> TopRoot, MiddleRoot;
    Ref<Text> TimeModeScoreText, TimeGoldText, TimeDiamondText, TimeEggText;

    Ref<Animator> Anim;
    std::vector<Ref<Button>> ButtonListUse;
};

}  // namespace Tarvok
