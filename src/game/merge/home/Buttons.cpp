/*
 * Answers the taps on the home screen's buttons. The play buttons meet in OnPlayGame, which picks
 * the mode, builds the tower, closes the home layer and goes to the battle scene; the others open
 * a form, buy a ball or show an advertisement, among other things. Features that need the server
 * go through OpenOnline, which shows a message in place of the form when they are unavailable.
 * Where a button belongs to a step of the tutorial, its handler also closes that step through
 * CloseGuideStep.
 */
#include <memory>

#include "engine/platform/Device.h"
#include "framework/EventComponent.h"
#include "game/common/UiManager.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIData.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/FlyEvents.h"
#include "game/merge/GuideForm.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/home/HomeLayer.h"
#include "game/online/SDKComponent.h"
#include "game/online/TimeUtils.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/GameService.h"
#include "game/player/PlayerService.h"
#include "game/player/SkinRetroData.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/tower/GameHelper.h"
#include "game/tower/SceneObjectEntity.h"
#include "game/tower/StageForms.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/road/RoadHelper.h"

namespace Tarvok {
namespace {

constexpr int kStagesPerPrizeLevel = 5;
constexpr int kAdDiamonds = 5;
constexpr float kHideButtonsSeconds = 0.5f;

// The stage matters for the normal choice alone: stage 10 is a prize stage, since 10 % 5 is 0, and
// stage 11 is a survival stage.
GameMode ModeOf(HomeLayer::PlayChoice choice, int stage) {
    if (choice == HomeLayer::PlayChoice::Hard) return GameMode::Hard;
    if (choice == HomeLayer::PlayChoice::Endless) return GameMode::Time;
    return stage % kStagesPerPrizeLevel == 0 ? GameMode::Prize : GameMode::Survival;
}

// Reuses what is there: a root that exists is switched on again, and a ball that exists is kept.
// Roads are laid here only if a RoadHelper exists by then.
void ShowTower() {
    if (SceneObjectEntity* root = SceneObjectEntity::Instance())
        root->SetActive(true);
    else
        EntityExtension::ShowSceneObject(std::make_shared<SceneObjectEntityData>());
    if (RoadHelper* road = RoadHelper::Instance()) road->CreateRoads();
    if (BallEntity::Instance()) return;
    const int ballId = PlayerService::Instance().GetCurrentBallId();
    EntityExtension::ShowBall(std::make_shared<BallData>(Constant::EntitySerialId::Ball, ballId));
}

void Click() {
    SoundExtension::PlayUISound(UISoundId::Click);
}

// For the features that need the server. False when the player was told to check the network instead.
bool OpenOnline(UIFormId form, bool isAvailable) {
    Click();
    if (isAvailable)
        UIExtension::OpenUIForm(form);
    else
        UiManager::Instance().ShowMsgForm("请检查您的网络...");
    return isAvailable;
}

// While a step of the tutorial shows, the progress is already one further.
void CloseGuideStep(int step, bool warp) {
    SynthesisHelper::Instance().CloseGuide(step + 1, warp);
}

}  // namespace

void HomeLayer::OnPlayGame(PlayChoice mode) {
    SkinRetroData::Instance().RefreshDay();
    // This comes before the check below, so even a tap that is dropped there closes the step.
    CloseGuideStep(GuideStep::kPlay, true);
    // A second tap must not start the stage again while the first is on its way.
    if (isClick) return;
    isClick = true;

    // The mode is set before the stage and the tower are prepared, so that both find the new one.
    // The survival stage is passed whatever the choice, as ModeOf ignores it for the other two.
    RoadHelper::SetMode(ModeOf(mode, PlayerService::Instance().GetGameLevel(GameMode::Survival)));
    GameHelper::Instance().PlayStage();
    ShowTower();
    GameEntry::SDK().OnEvent(AnalyticsEvent::PlayButton);
    OnClose(false);
    StageForms::ShowBattleScene();
}

void HomeLayer::OnPlayHardGame() {
    GameEntry::SDK().OnEvent(AnalyticsEvent::HardPlayButton);
    OnPlayGame(PlayChoice::Hard);
}

void HomeLayer::OnEndlessGame() {
    // Any count but 0 starts at once, a negative one included. At 0 the advertisement earns one
    // play first.
    if (GMDictionaryData::Instance().GetInt(Constant::DataKey::EndlessPlayables, 0) != 0) {
        OnPlayGame(PlayChoice::Endless);
        GameEntry::SDK().OnEvent(AnalyticsEvent::EndlessFreePlay);
    } else {
        GameEntry::SDK().ShowAD(this, AdPlace::EndlessPlay, [this] {
            GameService::Instance().CalculationEndlessCount(1);
            // A late answer must not build a tower under a stage that is running; the play is kept.
            if (IsOpen()) OnPlayGame(PlayChoice::Endless);
            GameEntry::SDK().OnEvent(AnalyticsEvent::EndlessPlayByAd);
        });
    }
    Click();
}

void HomeLayer::OnTask() {
    // The event counts opened forms, so a tap that meets the network message is not reported.
    if (OpenOnline(UIFormId::TaskForm, TimeUtils::IsNetTime()))
        GameEntry::SDK().OnEvent(AnalyticsEvent::TaskCentreButton);
}

void HomeLayer::OnGashapon() {
    if (OpenOnline(UIFormId::GashaponForm, TimeUtils::IsNetTime()))
        GameEntry::SDK().OnEvent(AnalyticsEvent::GashaponButton);
}

void HomeLayer::OnEventButton() {
    OpenOnline(UIFormId::EventForm, Device::IsNetworkReachable() && IsInEvent());
}

void HomeLayer::OnSkinRetroButton() {
    GameEntry::SDK().OnEvent(AnalyticsEvent::SkinLotteryButton);
    OpenOnline(UIFormId::SkinRetroEventForm, Device::IsNetworkReachable() && IsInSkinRetro());
}

void HomeLayer::OnShop() {
    Click();
    UIExtension::OpenUIForm(UIFormId::ShopLayer);
}

void HomeLayer::OnSpeed() {
    Click();
    // The dialog calls this back later, so the callback holds the layer through a Ref of its own.
    UiManager::Instance().ShowIncomeSpeedDialog(UIData(1, [home = Ref<HomeLayer>(this)] {
        home->SetDoubleTime(false);
        SoundExtension::PlayUISound(UISoundId::SpeedUp);
    }));
}

void HomeLayer::OnBuyBall() {
    Click();
    SynthesisHelper::Instance().ToQuickPurchase();
    CloseGuideStep(GuideStep::kQuickBuy, false);
}

void HomeLayer::OnUserBall() {
    Click();
    // The tag form opens from a routine that waits first; the lines after this branch run during
    // that wait and are not held up by it.
    if (GameEntry::Config().IsNewSelectBallForm)
        StartRoutine(OpenTagSelection());
    else
        UIExtension::OpenUIForm(UIFormId::SelectBallForm);
    SynthesisHelper::Instance().UfoClose();
    CloseGuideStep(GuideStep::kChooseBall, true);
}

// A routine, so that starting a stage during the wait calls it off.
Routine HomeLayer::OpenTagSelection() {
    SynthesisHelper::Instance().ShowHomeLayerButton(false);
    // Gives the buttons half a second to leave before the form opens.
    co_await Seconds(kHideButtonsSeconds);
    UIExtension::OpenUIForm(UIFormId::TagSelectBallForm);
}

void HomeLayer::OnRanking() {
    GameEntry::SDK().OnEventOnce(AnalyticsEvent::FirstRankingButton);
    GameEntry::SDK().ShowLeaderboard();
}

void HomeLayer::OnDiamondAd() {
    // The diamonds are added in the callback, so an advertisement that does not lead to it pays
    // nothing. The flight and the credit take the same constant and so agree on 5.
    GameEntry::SDK().ShowAD(this, AdPlace::HomeDiamonds, [this] {
        GameEntry::Event().Fire(this, FlyDiamondEventArgs(kAdDiamonds));
        PlayerService::Instance().AddDiamond(kAdDiamonds);
    });
}

}  // namespace Tarvok
