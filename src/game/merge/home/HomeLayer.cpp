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
#include "game/merge/CurrencyView.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/player/FestivalEventData.h"
#include "game/player/PlayerService.h"
#include "game/player/SkinRetroData.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

HomeLayer::HomeLayer() = default;
HomeLayer::~HomeLayer() = default;

void HomeLayer::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, UserBallRotateSpeed, AccelerateEffect, MoneyEffect);
    TARVOK_BIND(binder, m_EndlessButton, m_EDes1Text, m_EDes2Text, m_EDes3Text, m_EndlessImage, m_TimeText);
    TARVOK_BIND(binder, m_setMenuView);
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
    return PlayerService::Instance().GetSwitch(SwitchID::SID_6) != 0;
}

bool HomeLayer::IsInSkinRetro() {
    return PlayerService::Instance().HasConfiguration(SkinRetroData::kConfigurationKey);
}

void HomeLayer::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    SetInstanceLocked(true);
    mCurrencyView = std::make_unique<CurrencyView>(GetComponent<CurrencyEntity>());
    FindWidgets();
    ShowModelPicture();
    QueueStartUp();
}

void HomeLayer::FindWidgets() {
    Anim = GetComponent<Animator>();
    m_goldText = Get<Text>("GoldText");
    m_diamondText = Get<Text>("DiamondText");
    m_levelText = Get<Text>("LevelText");
    m_NormalLevelText = Get<Text>("NormalLevelText");
    m_HardLevelText = Get<Text>("HardLevelText");
    m_HardLimitText = Get<Text>("HardLimitText");
    m_SpeedText = Get<Text>("SpeedText");
    m_incomeText = Get<Text>("IncomeText");
    m_speedUpText = Get<Text>("SpeedUpText");
    m_expSlider = Get<Slider>("ExpSlider");
    m_buyText = Get<Text>("BuyText");
    m_buyBallImage = Get<Image>("BuyBallImage");
    m_speedText2 = Get<Text>("SpeedUpText2");
    m_RecyclingImage = Get<Image>("RecyclingImage");
    m_taskButton = Get<Button>("TaskButton");
    m_gashaponButton = Get<Button>("GashaponButton");
    m_buyButton = Get<Button>("BuyButton");
    m_playButton = Get<Button>("PlayButton");
    m_changeBallButton = Get<Button>("ChangeBallButton");
    m_PlayHardButton = Get<Button>("PlayHardButton");
    m_composeModel = GetGameObject("ComposeModel");
    m_cellParent = GetGameObject("SynthesisNode");
    m_moreCellsNote = GetGameObject("MoreCellsNote");
    m_DoubleTransform = GetGameObject("Double");
    m_DoubleAnimator = Get<Animator>("Double");
    ShopFreeMark = GetGameObject("FreeMark");
}

void HomeLayer::ShowModelPicture() {
    constexpr int kPixels = 1024;
    const auto picture = std::make_shared<RenderTexture>(kPixels, kPixels);
    Get<Camera>("ModelNode/3DPart/3DUICamera")->targetTexture = picture;
    RawImage* image = Get<RawImage>("ModelNode/3DImage");
    image->SetTexture(picture);
    image->SetActive(true);
}

void HomeLayer::Start() {
    SynthesisHelper& board = SynthesisHelper::Instance();
    board.SetHomeLayer(this);
    board.InitOriginalVisibleCell();
    board.SetUserBall(PlayerService::Instance().GetCurrentBallId(), true);
    board.InitOutputNuber(GetGameObject("OutpotObject"));
}

void HomeLayer::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    SynthesisHelper& board = SynthesisHelper::Instance();
    board.IsHomeLayer = true;
    ++board.OpenHomeCount;

    UpdateAll();
    TaskHintChange();
    GashaponHintChange();
    m_composeModel->SetLayer(Layer::Named("3DUI"));
    CheckShopFreeMark();
    SetDoubleTime(true);
    SubscribeNotification();
    board.RestBallAnimation();
    GMDebug::Log("Open HomeLayer");
    CloseOrReportFirstOpen();

    DetectTouch = true;
    ResumeSkillEffects();
    ResetTipTime(kIdleTipSeconds);
    PlayerService& player = PlayerService::Instance();
    if (player.IsCanUpData()) CheckMail();
    player.SendTimeRequeset();
    SoundExtension::PlayMusic(MusicId::Home);
    RefreshLiveEvents();
    StertPopUIForm();
    player.SendUpodataUserData();
}

// For test group A the first opening of a run ends at once, and leaves the screen to the play screen. In the game
// without a board nothing would open it again, and loading waits for it, so there the loading screen closes it.
void HomeLayer::CloseOrReportFirstOpen() {
    const bool isFirst = SynthesisHelper::Instance().OpenHomeCount == 1;
    if (isFirst && GameEntry::SDK().GetABValue(Constant::DataKey::MegerOrBallABTest) == "A") {
        GMDebug::Log("Close HomeLayer1");
        if (!GameEntry::Config().IsNoSynthesis) OnClose(false);
        return;
    }
    for (AdPlace place : {AdPlace::HomeDiamonds, AdPlace::EndlessPlay})
        StatisticsManager::TeaAdEvent(StatisticsManager::kAdButtonShow, place);
}

void HomeLayer::RefreshLiveEvents() {
    FestivalEventData& festival = FestivalEventData::Instance();
    festival.RefreshDay();
    GetGameObject("EventButton")->SetActive(IsInEvent());
    GetGameObject("SkinRetroButton")->SetActive(IsInSkinRetro());

    const bool cameByPush = PlayerService::Instance().GetPushNotification("view") == "1";
    festival.RefreshCanGasha();
    EventHintChange();
    if (festival.FirstShow && (cameByPush || festival.CanGasha > festival.GetGasha)) SetPopEvent(false);
}

void HomeLayer::OnClose(bool /*isRecycling*/) {
    SoundExtension::PlayUISound(UISoundId::Click);
    Close(true);
    isClick = false;
}

void HomeLayer::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    isClick = false;
    SynthesisHelper::Instance().IsHomeLayer = false;
    SynthesisHelper::Instance().UfoClose();
    UnsubscribeNotification();
    IsPopUIForm = false;
}

void HomeLayer::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    UGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    for (CanvasOrder* order : GetNode()->GetComponentsInChildren<CanvasOrder>()) order->Resort();
    for (DragonBoneOrder* order : GetNode()->GetComponentsInChildren<DragonBoneOrder>()) order->Resort();
}

TARVOK_COMPONENT(HomeLayer)

}  // namespace Tarvok
