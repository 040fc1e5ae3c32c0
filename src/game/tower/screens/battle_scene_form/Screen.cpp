/*
 * Sets up the play screen, fills it when it opens and keeps its figures up to date. OnInit wires
 * the buttons; OnOpen draws the figures, makes the stage ready and subscribes to the game's
 * messages, and OnClose ends the subscriptions. The handlers draw scores, diamonds and revive
 * props afresh from PlayerService, and the progress bar from RoadHelper. A next stage goes through
 * InitView and ReadyGameStart again without a new opening.
 */
#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/GMNotification.h"
#include "game/common/MathUtils.h"
#include "game/framework_layer/CustomEventHandler.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/merge/CurrencyView.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/player/ChangeDataEventArgs.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/tower/BattleEvents.h"
#include "game/tower/GameHelper.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/screens/BattleFlyEvents.h"
#include "game/tower/screens/BattleSceneForm.h"
#include "game/tower/screens/Spotlight.h"

namespace Tarvok {
namespace {

constexpr const char* kFirstEntryBattle = "FirstEntryBattle";
constexpr float kSliderJump = 0.1f;

float ShareOfFloorsBroken() {
    const RoadHelper* road = RoadHelper::Instance();
    // No tower or an empty one counts as nothing broken, which also avoids a division by zero; 12
    // floors of 48 give 0.25.
    if (!road || road->CurrentCount() <= 0) return 0;
    return static_cast<float>(road->BreakTotalRoad()) / static_cast<float>(road->CurrentCount());
}

// Start-up opens the screen once, over the first tower, only to have both ready.
bool HandBackAfterStartUp() {
    // The default is true, so a missing value means the first opening.
    if (!DataNodeHelper::Instance().GetValue(kFirstEntryBattle, true)) return false;
    GameHelper::Instance().BackToHomeFromBattle();
    DataNodeHelper::Instance().SetValue(kFirstEntryBattle, false);
    return true;
}

}  // namespace

TARVOK_COMPONENT(BattleSceneForm)

BattleSceneForm::BattleSceneForm() = default;
// Defined here, where CurrencyView is a complete type, as destroying the pointer to it requires.
BattleSceneForm::~BattleSceneForm() = default;

void BattleSceneForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, CurrentScoreText, MaxScoreText, CurrentLevelText, NextLevelText, RecurgenceCountText,
                DiamondText, PlayTimeText, startText, LevelSlider, HideParent, DiamondGO, RecurgenceGO, MaxScoreGO,
                btn_down, BombLineCurve, EndlessGuide, NoticeHole, ColorButton, ColorId);
    TARVOK_BIND(binder, BoardButtons, TimeProcess, TimeModeSlider, BombImg, RedBombImg, TimeModeText, BombBurningEffect,
                BombExplodeEffect);
    TARVOK_HANDLER(binder, OnBackBtnClick);
    TARVOK_HANDLER(binder, GetResurgencePropBtnClick);
    TARVOK_HANDLER(binder, ClickGuide);
}

void BattleSceneForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    btn_down->ActionPointerDown = [this](const PointerEvent&) { DownOnClickDown(); };
    // ColorId needs an entry for each button, since at throws past the end. The id is copied into
    // the handler, which does not depend on i later.
    for (size_t i = 0; i < ColorButton.size(); ++i)
        ColorButton[i]->onClick.Connect(this, [id = ColorId.at(i)] { ChangeColor(id); });
    mCurrencyView = std::make_unique<CurrencyView>(GetComponent<CurrencyEntity>());
    if (GameEntry::Config().IsNoSynthesis)
        for (Node* button : BoardButtons) button->SetActive(false);
}

void BattleSceneForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    if (!GameEntry::Config().IsNoSynthesis) {
        // The start-up opening ends here, before the music, the stage and the subscriptions.
        if (HandBackAfterStartUp()) return;
        ShowFirstStageGuide();
    }
    SoundExtension::PlayMusic(MusicId::Stage);
    InitView();
    ReadyGameStart();
    // Kept out of InitView and ReadyGameStart, since NextStage calls both again while the
    // subscriptions still stand.
    SubscribeEvent();
    GameEntry::SDK().OnEvent(AnalyticsEvent::PlayScreenOpened);
    StatisticsManager::TeaAdEvent(StatisticsManager::kAdButtonShow, AdPlace::ReviveProp);
    PaintColorButtons();
}

void BattleSceneForm::OnClose(const UserData& userData) {
    // Messages are cut off first, so that none redraws a screen that is closing. The fuse sound
    // loops and would go on if the screen closed in the middle of an endless stage.
    UnsubscribeEvent();
    HideLabels();
    SoundExtension::StopSound(spillSoundId);
    UGuiForm::OnClose(userData);
}

void BattleSceneForm::InitView() {
    const GameMode mode = RoadHelper::Mode();
    TimeProcess->SetActive(mode == GameMode::Time);
    LevelSlider->SetActive(mode != GameMode::Time);
    // A stage in mode Time starts from 0, and the other modes keep the score they have. This has
    // to precede UpdateCurrentScoreAndSlider, which reads the score back.
    if (mode == GameMode::Time) PlayerService::Instance().SetCurScore(0, mode);
    MaxScoreText->SetText(std::to_string(PlayerService::Instance().GetBestScore(mode)));
    ShowLevels();
    ShowReviveProps();
    ShowDiamonds();
    UpdateCurrentScoreAndSlider();
}

void BattleSceneForm::ShowLevels() {
    const int64_t level = PlayerService::Instance().GetGameLevel(RoadHelper::Mode());
    CurrentLevelText->SetText(std::to_string(level));
    NextLevelText->SetText(std::to_string(level + 1));
}

void BattleSceneForm::ShowDiamonds() {
    const auto diamonds = static_cast<double>(PlayerService::Instance().ShownDiamonds());
    DiamondText->SetText(MathUtils::GetFormattedData(diamonds, 2));
}

void BattleSceneForm::ShowReviveProps() {
    RecurgenceCountText->SetText(std::to_string(PlayerService::Instance().GetResurgenceCount()));
}

void BattleSceneForm::PaintColorButtons() {
    for (size_t i = 0; i < ColorButton.size(); ++i) {
        const Color top = ColorSkinManager::Instance().GetSkin(ColorId.at(i)).colObj1;
        // The skin's own alpha is dropped, so a button is opaque even if its skin is not.
        ColorButton[i]->GetComponent<Image>()->SetColor({Vec3(top), 1});
    }
}

void BattleSceneForm::UpdateCurrentScoreAndSlider() {
    CurrentScoreText->SetText(std::to_string(PlayerService::Instance().GetCurScore(RoadHelper::Mode())));
    m_LevelSliderValue = ShareOfFloorsBroken();
    LevelSlider->SetValue(m_LevelSliderValue);
}

void BattleSceneForm::JumpSlider(float abs) {
    // Measured from the stored share rather than from where the slider stands, so repeated calls
    // do not add up: with 0.25 stored, an abs of 0.5 gives 0.3, and 0 brings back 0.25.
    LevelSlider->SetValue(abs * kSliderJump + m_LevelSliderValue);
}

// UnsubscribeEvent has to name the same pairs of message and handler; a pair added here belongs
// there too.
void BattleSceneForm::SubscribeEvent() {
    GMNotification::SubscribeNotification<CurrentScoreUpdateArgs>(this, &BattleSceneForm::OnCurrentScoreUpdate);
    GMNotification::SubscribeNotification<ChangeDataEventArgs>(this, &BattleSceneForm::OnChangeData);
    GMNotification::SubscribeNotification<BattleEventArgs>(this, &BattleSceneForm::OnBattleEvent);
    GMNotification::SubscribeNotification<FlyDiamondBattleEventArgs>(this, &BattleSceneForm::OnFlyDiamond);
    GMNotification::SubscribeNotification<FlyLiveEventArgs>(this, &BattleSceneForm::OnFlyLive);
}

void BattleSceneForm::UnsubscribeEvent() {
    GMNotification::UnsubscribeNotification<CurrentScoreUpdateArgs>(this, &BattleSceneForm::OnCurrentScoreUpdate);
    GMNotification::UnsubscribeNotification<ChangeDataEventArgs>(this, &BattleSceneForm::OnChangeData);
    GMNotification::UnsubscribeNotification<BattleEventArgs>(this, &BattleSceneForm::OnBattleEvent);
    GMNotification::UnsubscribeNotification<FlyDiamondBattleEventArgs>(this, &BattleSceneForm::OnFlyDiamond);
    GMNotification::UnsubscribeNotification<FlyLiveEventArgs>(this, &BattleSceneForm::OnFlyLive);
}

void BattleSceneForm::OnCurrentScoreUpdate(const CurrentScoreUpdateArgs& /*args*/) {
    UpdateCurrentScoreAndSlider();
}

// The message tells just the kind of change; the amounts come from PlayerService.
void BattleSceneForm::OnChangeData(const ChangeDataEventArgs& args) {
    if (args.EventType == ChangeDataEventType::ChangeDiamond) ShowDiamonds();
    if (args.EventType == ChangeDataEventType::ResurgenceCount) ShowReviveProps();
}

// The game mode hears these first, so the tower of a next stage stands already.
void BattleSceneForm::OnBattleEvent(const BattleEventArgs& args) {
    const PlayerService& player = PlayerService::Instance();
    const GameMode mode = RoadHelper::Mode();
    switch (args.EventType) {
        case BattleEventType::PassStage:
        case BattleEventType::FailStage:
            // The larger of the two is right whether or not a new best has been stored yet: with a
            // best of 900 and a score of 1200 it shows 1200.
            MaxScoreText->SetText(std::to_string(std::max(player.GetBestScore(mode), player.GetCurScore(mode))));
            break;
        case BattleEventType::NextStage:
            InitView();
            // Back to Ready, without which GameStart would ignore the first press of the new
            // stage.
            ReadyGameStart();
            break;
        default: break;
    }
}

void BattleSceneForm::OnFlyDiamond(const FlyDiamondBattleEventArgs& args) {
    mCurrencyView->AddDiamond(args.Count, args.mWorldPos, args.action);
}

// On this screen the bar's coin is the revive prop.
void BattleSceneForm::OnFlyLive(const FlyLiveEventArgs& args) {
    mCurrencyView->AddCoin(args.Count, args.mWorldPos);
}

}  // namespace Tarvok
