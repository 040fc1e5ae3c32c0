/*
 * Lets the player browse the balls on the carousel and choose an unlocked one. OnOpen lists the
 * balls, finds the current one and lays out the row around it; from then on the carousel calls
 * OnCenter whenever another ball takes the middle, which renews the texts and the select button.
 * Items refer to balls by their index in BallDataArray, so the list must not change while items
 * are active. OnSelect hands the centred ball to SynthesisHelper and closes the form.
 */
#include "game/merge/selection/SelectBallForm.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/StringUtils.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/merge/BallDisplay.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/online/SDKComponent.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"

namespace Tarvok {
namespace {

constexpr Color kEnabledOutline{83 / 255.0f, 46 / 255.0f, 0, 1};
constexpr Color kDisabledOutline{68 / 255.0f, 68 / 255.0f, 68 / 255.0f, 1};

}  // namespace

TARVOK_COMPONENT(SelectBallItem)
TARVOK_COMPONENT(SelectBallForm)

void SelectBallItem::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, ScaleContent, SelectMark, MysteryMark, BallImg, BallButton);
}

void SelectBallItem::Awake() {
    // Calls a copy, because OnDespawn clears OnClickBall and would otherwise destroy the function
    // while it runs. An item in the pool has no action, so a click on it does nothing.
    BallButton->onClick.Connect(this, [this] {
        if (const auto action = OnClickBall) action();  // the move may put this item back in the pool
    });
}

void SelectBallItem::Init(int index, SelectBallForm* form) {
    // Comes first, since the select mark, the icon and the lock state all depend on Id.
    Id = form->IndexId2BallId(index);
    ResetSelectMark();
    BallDisplay::ShowIcon(BallImg, BallDisplay::Row(Id));
    const bool isUnlocked = BallDisplay::IsUnlocked(Id);
    BallImg->SetColor(isUnlocked ? kWhite : BallDisplay::kSilhouette);
    MysteryMark->SetActive(!isUnlocked);
    // Captures the carousel index and not the ball's Id, as ClickBall works in indices.
    OnClickBall = [form, index] { form->ClickBall(index); };
}

void SelectBallItem::ResetSelectMark() const {
    SelectMark->SetActive(Id == PlayerService::Instance().GetCurrentBallId());
}

void SelectBallForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, Width, Padding, AccelerationFactor, content, SelectButton, SelectButtonImage,
                SelectButtonOutline);
    TARVOK_BIND(binder, BallName, BallProfile);
    TARVOK_HANDLER(binder, OnSelect);
    TARVOK_HANDLER(binder, OnPointerDown);
    TARVOK_HANDLER(binder, OnBeginDrag);
    TARVOK_HANDLER(binder, OnDrag);
    TARVOK_HANDLER(binder, OnPointerUp);
    TARVOK_HANDLER(binder, OnEndDrag);
}

void SelectBallForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    GameEntry::SDK().OnEventOnce(AnalyticsEvent::FirstBallSelection);
    // The template's items all start in the pool. SpawnItem takes them from there and creates
    // none, so their number limits the length of the row.
    for (SelectBallItem* item : content->GetComponentsInChildren<SelectBallItem>()) DespawnItem(item);
    // Has to be read before ResetSelectButton first replaces the material.
    GrayMaterial = SelectButtonImage->GetMaterial();
}

void SelectBallForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    SynthesisHelper::Instance().SwitchHomeLayerDetectTouch(false);
    ListBalls();
    const auto current = std::ranges::find(BallDataArray, PlayerService::Instance().GetCurrentBallId(), &DRBall::Id);
    // -1 matches no index, so with the current ball missing from the list the carousel starts at
    // the first ball and any unlocked ball can be selected. It is set before ResetCenter, whose
    // OnCenter call already reads it for the button.
    CurrentBallIndex = current == BallDataArray.end() ? -1 : static_cast<int>(current - BallDataArray.begin());
    ResetCenter(std::max(CurrentBallIndex, 0));
}

void SelectBallForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    SynthesisHelper::Instance().SwitchHomeLayerDetectTouch(true);
    // Ends a running move at its next check, before it can ask for CenterX of the emptied row.
    AutoMoving = false;
    DespawnAll();
}

// The skin list also holds the first merge ball, which is on the carousel already.
void SelectBallForm::ListBalls() {
    const DataTable<DRBall>& balls = *GameEntry::DataTable().GetDataTable<DRBall>();
    BallDataArray = balls.GetDataRows([](const DRBall& ball) { return ball.Id < kFirstSkinId; });
    for (const int skinId : PlayerService::Instance().UserData().ExtraBallSkin)
        if (const DRBall* skin = balls.GetDataRow(skinId); skin && skinId >= kFirstSkinId)
            BallDataArray.push_back(skin);
    // The modulus for all wrapping of indices, so it has to follow each change of the list.
    TotalCount = static_cast<int>(BallDataArray.size());
}

int SelectBallForm::IndexId2BallId(int index) const {
    return BallDataArray.at(index)->Id;
}

void SelectBallForm::OnCenter(int centerIdx) {
    // Set before ResetSelectButton, which judges the ball at CenterIdx. A locked ball can be
    // centred, but its name stays hidden.
    CenterIdx = centerIdx;
    const DRBall& ball = *BallDataArray.at(centerIdx);
    const bool isUnlocked = BallDisplay::IsUnlocked(ball.Id);
    BallName->SetText(isUnlocked ? ball.BallName : "? ? ?");
    BallProfile->SetText(isUnlocked ? StringUtils::Wrap(ball.Describe) : "");
    ResetSelectButton();
    SoundExtension::PlayBallSound(ball.Id, BallSoundSlot::Newopenball);
}

void SelectBallForm::ResetSelectButton() const {
    // The button is off for the ball already in use as well as for a locked one.
    const bool isEnabled = CenterIdx != CurrentBallIndex && BallDisplay::IsUnlocked(IndexId2BallId(CenterIdx));
    SelectButton->Interactable = isEnabled;
    SelectButtonImage->SetMaterial(isEnabled ? nullptr : GrayMaterial);
    SelectButtonOutline->SetOutlineColor(isEnabled ? kEnabledOutline : kDisabledOutline);
}

void SelectBallForm::ClickBall(int idx) {
    // A click on the centred ball gives an offset of 0 and only straightens the row if it is off
    // the middle.
    StartToCenter(idx);
    SoundExtension::PlayUISound(UISoundId::Click);
}

void SelectBallForm::OnSelect() {
    const DRBall& ball = *BallDataArray.at(CenterIdx);
    SynthesisHelper::Instance().SetUserBall(ball.Id, false, true);
    // The button compares with this index and the marks with PlayerService's ball, so both are
    // brought up to date here.
    CurrentBallIndex = CenterIdx;
    for (const SelectBallItem* item : ActiveItem) item->ResetSelectMark();
    GameEntry::SDK().OnEvent(BallChosenEvent(ball.Level, ball.TypeMark));
    ResetSelectButton();
    SoundExtension::PlayBallSound(ball.Id, BallSoundSlot::Newopenball);
    Close();
}

}  // namespace Tarvok
