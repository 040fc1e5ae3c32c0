/*
 * Draws the chance prizes of endless play, counts them and pops up labels that rise and fade.
 * ShowPopUp does the motion for prizes and time gains alike, and the caller's function fills in
 * icon and text. The ids stay in two lists until a label is hidden, so HideLabels can clear
 * whatever is left when the form closes.
 */
#include "engine/core/Random.h"
#include "engine/scene/NodeTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/UIUtils.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/player/NumberText.h"
#include "game/shell/GameEntry.h"
#include "game/tower/screens/BattleSceneForm.h"
#include "game/tower/screens/HudEntities.h"
#include "game/tower/screens/StageRewards.h"

namespace Tarvok {
namespace {

constexpr float kTimeGainFontSize = 80;
constexpr float kCurrencyScale = 1.6f;

void Count(EndlessPrize prize, StagePrize& counts) {
    switch (prize) {
        case EndlessPrize::Egg: ++counts.PrizeEgg; break;
        case EndlessPrize::Diamond: ++counts.PrizeDiamond; break;
        case EndlessPrize::Gold: ++counts.PrizeGold; break;
    }
}

void ShowPrize(EndlessPrize prize, BaseHudEntity& label) {
    label.MainText->SetActive(false);
    Image* icon = label.Icon;
    // An egg leaves here and so keeps scale 1.
    if (prize == EndlessPrize::Egg) return UIUtils::UpdateImage(icon, "Game/game_wujindan_1", true);
    UIUtils::UpdateImageInAtlas(icon, "UIHomeAtlas", prize == EndlessPrize::Diamond ? "home_baoshi_1" : "home_jinbi_1");
    label.GetNode()->SetLocalScale(Vec3(kCurrencyScale));
}

}  // namespace

void BattleSceneForm::EndlessGetPrize() {
    // The prize is settled before the label is asked for and handed over by value, so the count
    // and the icon agree even if the label loads later.
    const EndlessPrize prize = StageRewards::EndlessPrizeFor(Random::Value());
    Count(prize, StagePrize::Current());
    ShowPopUp({.start = 150, .rest = 300, .end = 450}, [prize](BaseHudEntity& label) { ShowPrize(prize, label); });
}

void BattleSceneForm::ShowTimeGain(float seconds) {
    ShowPopUp({.start = 200, .rest = 350, .end = 500}, [seconds](BaseHudEntity& label) {
        Image* icon = label.Icon;
        UIUtils::UpdateImage(icon, "Game/game_shijian_2", true);
        label.MainText->SetActive(true);
        label.MainText->SetText("+" + NumberText(seconds));
        label.MainText->SetFontSize(kTimeGainFontSize);
    });
}

void BattleSceneForm::ShowPopUp(Rise rise, std::function<void(BaseHudEntity&)> fill) {
    // Closing the form hides its labels, those still loading too, so none outlives it.
    const auto setUp = [this, rise, fill = std::move(fill)](BaseHudEntity& label) {
        Node* node = label.GetNode();
        // Has to come before fill, which may set a larger scale for gold and diamonds.
        node->SetLocalScale(Vec3(1));
        node->SetLocalRotation(kNoRotation);
        node->SetLocalPosition(kUp * rise.start);
        label.Icon->SetActive(true);
        fill(label);
        // The label climbs to rest while it fades in, waits there, and climbs on to end while it
        // fades out: 150, 300 and 450 for a prize. The second move starts when the fade-in and the
        // hold are over.
        FadeHudInAndOut(label.canvasGroup)
            .Insert(0, TweenLocalY(node, rise.rest, kHudFadeSeconds))
            .Insert(kHudFadeSeconds + kHudHoldSeconds, TweenLocalY(node, rise.end, kHudFadeSeconds))
            .OnComplete([this, id = label.Id()] { HideEndlessPrizeHud(id); });
    };
    EndlessPrizeHudList.push_back(EntityExtension::ShowBaseHud(
        std::make_shared<BaseHudData>(EntityExtension::GenerateSerialId(), BaseHudData::kTypeId, GetNode(), setUp)));
}

void BattleSceneForm::HideEndlessPrizeHud(int hudId) {
    std::erase(EndlessPrizeHudList, hudId);
    GameEntry::Entity().HideEntity(hudId);
}

void BattleSceneForm::ShowTimePropUI(Vec3 pos) {
    TimeHudList.push_back(EntityExtension::ShowTimeHud(TimeHudData::Spawn(TimeHudData::kTypeId, pos)));
}

void BattleSceneForm::HideTimePropUI(int HudId) {
    std::erase(TimeHudList, HudId);
    GameEntry::Entity().HideEntity(HudId);
}

// Each hide takes its own id off the list, and without that these loops would not end.
void BattleSceneForm::HideLabels() {
    while (!TimeHudList.empty()) HideTimePropUI(TimeHudList.back());
    while (!EndlessPrizeHudList.empty()) HideEndlessPrizeHud(EndlessPrizeHudList.back());
}

}  // namespace Tarvok
