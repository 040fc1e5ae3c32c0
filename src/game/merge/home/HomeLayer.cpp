/*
 * Sets the home screen up and carries it through opening and closing. OnInit fills the pop-up
 * queue without starting it; OnOpen refreshes the counters and hints, subscribes to events, takes
 * up the speed-up and, near its end, starts the queue. Start hands the screen to the board's
 * helper, which the other methods reach through SynthesisHelper::Instance(). The two OnClose
 * overloads do different work: the one with a bool asks for the closing, the one with UserData
 * cleans up after it.
 */
#include "game/merge/home/HomeLayer.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/GMDebug.h"
#include "game/common/widgets/CanvasOrder.h"
#include "game/features/settings/SetMenuView.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/CurrencyView.h"
#include "game/merge/OfflineIncome.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/online/TimeUtils.h"
#include "game/player/FestivalEventData.h"
#include "game/player/PlayerService.h"
#include "game/player/SkinRetroData.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

void HomeLayer::ShowHomeLayer() {
    // Returning here also keeps the analytics events from being sent again for a screen that is
    // already up.
    if (UIExtension::HasUIForm(UIFormId::HomeLayer)) return;
    UIExtension::OpenUIForm(UIFormId::HomeLayer);
    GameEntry::SDK().OnEventOnce(AnalyticsEvent::FirstHome);
    GameEntry::SDK().OnEvent(AnalyticsEvent::HomeShown);
    GameEntry::SDK().OnEvent(AnalyticsEvent::HomeEntered);
}

HomeLayer::HomeLayer() = default;
HomeLayer::~HomeLayer() = default;

void HomeLayer::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, UserBallRotateSpeed, AccelerateEffect, MoneyEffect);
    TARVOK_BIND(binder, m_EndlessButton, m_EDes1Text, m_EDes2Text, m_EDes3Text, m_EndlessImage, m_TimeText);
    TARVOK_BIND(binder, m_setMenuView);
    TARVOK_BIND(binder, m_goldText, m_diamondText, m_levelText, m_NormalLevelText, m_HardLevelText, m_HardLimitText);
    TARVOK_BIND(binder, m_SpeedText, m_incomeText, m_speedUpText, m_expSlider, m_buyText, m_buyBallImage, m_speedText2);
    TARVOK_BIND(binder, m_RecyclingImage, m_taskButton, m_gashaponButton, m_buyButton, m_playButton,
                m_changeBallButton);
    TARVOK_BIND(binder, m_PlayHardButton, m_composeModel, m_cellParent, m_moreCellsNote, m_DoubleTransform);
    TARVOK_BIND(binder, m_DoubleAnimator, ShopFreeMark, m_eventButton, m_eventHint, m_skinRetroButton, m_skinRetroHint);
    TARVOK_BIND(binder, m_taskHint, m_gashaponHint);
    TARVOK_BIND(binder, m_outputNumber, m_tipFinger, m_modelCamera, m_modelImage, m_recyclingEffects);
    // OnPlayGame takes a PlayChoice with a default, so a lambda calls it without one and the
    // button starts a Level.
    binder.Handle("OnPlayGame", [this] { OnPlayGame(); });
    TARVOK_HANDLER(binder, OnPlayHardGame);
    TARVOK_HANDLER(binder, OnEndlessGame);
    TARVOK_HANDLER(binder, OnTask);
    TARVOK_HANDLER(binder, OnGashapon);
    TARVOK_HANDLER(binder, OnEventButton);
    TARVOK_HANDLER(binder, OnSkinRetroButton);
    TARVOK_HANDLER(binder, OnShop);
    TARVOK_HANDLER(binder, OnSpeed);
    TARVOK_HANDLER(binder, OnBuyBall);
    TARVOK_HANDLER(binder, OnUserBall);
    TARVOK_HANDLER(binder, OnRanking);
    TARVOK_HANDLER(binder, OnDiamondAd);
}

bool HomeLayer::IsInEvent() {
    // A switch of 0 means off; any other value turns the festival on.
    return PlayerService::Instance().GetSwitch(SwitchID::SID_6) != 0;
}

bool HomeLayer::IsInSkinRetro() {
    return PlayerService::Instance().HasConfiguration(SkinRetroData::kConfigurationKey);
}

void HomeLayer::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    SetInstanceLocked(true);
    mCurrencyView = std::make_unique<CurrencyView>(GetComponent<CurrencyEntity>());
    Anim = GetComponent<Animator>();
    ShowModelPicture();
    // The entries just wait in the queue here; OnOpen starts it once the screen has been
    // refreshed.
    QueueStartUp();
}

void HomeLayer::ShowModelPicture() {
    constexpr int kPixels = 1024;
    // Camera and image share one texture, so what the camera draws appears in the image on the
    // screen.
    const auto picture = std::make_shared<RenderTexture>(kPixels, kPixels);
    m_modelCamera->targetTexture = picture;
    m_modelImage->SetTexture(picture);
    m_modelImage->SetActive(true);
}

void HomeLayer::Start() {
    SynthesisHelper& board = SynthesisHelper::Instance();
    // The helper reaches the cells' parent and the ball's turntable through this screen, so it is
    // given the screen before it is asked to set up cells and ball.
    board.SetHomeLayer(this);
    board.InitOriginalVisibleCell();
    board.SetUserBall(PlayerService::Instance().GetCurrentBallId(), true);
    board.InitOutputNuber(m_outputNumber.Get());
}

void HomeLayer::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    SynthesisHelper& board = SynthesisHelper::Instance();
    board.OnHomeLayerOpen();

    UpdateAll();
    TaskHintChange();
    GashaponHintChange();
    // The dots that wait for the server's time show once it comes.
    if (!TimeUtils::IsNetTime())
        TimeUtils::WhenKnown([home = Ref<HomeLayer>(this)] {
            // The time may come after the screen has gone or closed, so the callback holds a Ref
            // and checks both before it touches the hints.
            if (home && home->IsOpen()) home->RefreshHints();
        });
    m_composeModel->SetLayer(Layer::Named("3DUI"));
    CheckShopFreeMark();
    // Reads the stored seconds back and counts from now, so the time between the last count and
    // this opening is not taken off.
    SetDoubleTime(true);
    SubscribeNotification();
    board.RestBallAnimation();
    GMDebug::Log("Open HomeLayer");
    CloseOrReportFirstOpen();

    DetectTouch = true;
    ResumeSkillEffects();
    // A full idle period begins anew, and a tip left from before is stopped.
    ResetTipTime(kIdleTipSeconds);
    PlayerService& player = PlayerService::Instance();
    if (player.IsCanUpData()) CheckMail();
    player.SendTimeRequeset();
    SoundExtension::PlayMusic(MusicId::Home);
    RefreshLiveEvents();
    // Time away that ended while the screen was closed, in a stage.
    if (OfflineIncome::Owed() > 0) SetPopOfflineIncome(false);
    // Starts what was queued above and in OnInit; while the queue is already running the call does
    // nothing.
    StertPopUIForm();
    player.SendUpodataUserData();
}

// For test group A the first opening of a run ends at once, and leaves the screen to the play screen. In the game
// without a board nothing would open it again, and loading waits for it, so there the loading screen closes it.
void HomeLayer::CloseOrReportFirstOpen() {
    const bool isFirst = SynthesisHelper::Instance().OpenHomeCount() == 1;
    if (isFirst && GameEntry::SDK().GetABValue(Constant::DataKey::MegerOrBallABTest) == "A") {
        GMDebug::Log("Close HomeLayer1");
        // A bool picks the overload that clicks and calls Close, not the one with UserData that
        // cleans up.
        if (!GameEntry::Config().IsNoSynthesis) OnClose(false);
        return;
    }
    for (AdPlace place : {AdPlace::HomeDiamonds, AdPlace::EndlessPlay})
        StatisticsManager::TeaAdEvent(StatisticsManager::kAdButtonShow, place);
}

void HomeLayer::RefreshLiveEvents() {
    FestivalEventData& festival = FestivalEventData::Instance();
    festival.RefreshDay();
    m_eventButton->SetActive(IsInEvent());
    m_skinRetroButton->SetActive(IsInSkinRetro());

    const bool cameByPush = PlayerService::Instance().GetPushNotification("view") == "1";
    festival.RefreshCanGasha();
    EventHintChange();
    // QueueStartUp queues the festival when FirstShow is false, this line when it is true. It then
    // takes a push, or CanGasha above GetGasha: 3 against 2 queues it, 2 against 2 does not.
    if (festival.FirstShow && (cameByPush || festival.CanGasha > festival.GetGasha)) SetPopEvent(false);
}

void HomeLayer::RefreshHints() {
    TaskHintChange();
    GashaponHintChange();
    EventHintChange();
}

void HomeLayer::OnClose(bool /*isRecycling*/) {
    SoundExtension::PlayUISound(UISoundId::Click);
    Close(true);
    isClick = false;
}

void HomeLayer::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    isClick = false;
    SynthesisHelper::Instance().SetHomeLayerUsable(false);
    SynthesisHelper::Instance().UfoClose();
    // The task, gashapon and festival hints hear no events from here on, which is why OnOpen works
    // them out afresh.
    UnsubscribeNotification();
    // Left set, this flag would keep StertPopUIForm from starting the queue at the next opening.
    // Entries not yet shown stay in PopUIForm and can go on then.
    IsPopUIForm = false;
}

void HomeLayer::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    UGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // The base class takes the new depth first; the ordered parts below the screen sort themselves
    // again afterwards.
    for (CanvasOrder* order : GetNode()->GetComponentsInChildren<CanvasOrder>()) order->Resort();
    for (DragonBoneOrder* order : GetNode()->GetComponentsInChildren<DragonBoneOrder>()) order->Resort();
}

TARVOK_COMPONENT(HomeLayer)

}  // namespace Tarvok
