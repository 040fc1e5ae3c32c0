#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class Animator;
class Button;
class Camera;
class CurrencyView;
class Image;
class ParticleSystem;
class RawImage;
class SetMenuView;
class Slider;
class Text;
struct FlyCoinEventArgs;
struct FlyDiamondEventArgs;
struct FlyExpEventArgs;
struct GMEventArgs;
struct PrizeInfo;
struct UIData;

// The home screen: the counters, the frame of the merge board, the ways into every feature, and the queue that shows
// pop-ups one at a time. It is made once, and opens and closes around every stage.
class HomeLayer : public UGuiForm {
public:
    enum class PlayChoice { Level, Endless, Hard };
    enum class RecyclingStatus { Shut, Open, Recycled };

    // How long the player is left alone before a finger shows what to do.
    static constexpr float kIdleTipSeconds = 15;

    // Opens it unless it is open, and tells analytics that it is shown, and the first time ever that it was.
    static void ShowHomeLayer();

    HomeLayer();
    ~HomeLayer() override;
    void Bind(Binder& binder) override;

    // Closes it at once, with a click.
    void OnClose(bool isRecycling);

    // Starting a stage.
    void OnPlayGame(PlayChoice mode = PlayChoice::Level);
    void OnPlayHardGame();
    // Asks for an advertisement first when no play is left.
    void OnEndlessGame();

    // The other buttons.
    void OnTask();
    void OnGashapon();
    void OnEventButton();
    void OnSkinRetroButton();
    void OnShop();
    void OnSpeed();
    void OnBuyBall();
    void OnUserBall();
    void OnRanking();
    void OnDiamondAd();

    // Counters and captions.
    void UpdateGold();
    void UpdateDiamond();
    void UpdateExperience();
    void UpdateAttributes();
    void UpdateQuickPurchase();
    void UpdateEndlessStatus();
    void UpdateHardModeStatus();
    void CheckShopFreeMark();

    // Whether the server has switched the festival, or the skin lottery, on.
    static bool IsInEvent();
    static bool IsInSkinRetro();

    // The pop-up queue. With `StertPop` the queue starts running; without, the entry waits for its next start.
    void SetPopGuide(bool StertPop);
    void SetPopOfflineIncome(bool StertPop);
    void SetPopOwedPrizes();
    void SetPopNoticeForm(bool StertPop);
    void SetPopEvent(bool StertPop);
    void SetPopSkinRetro(bool StertPop);
    void SetPopSingleGet(const PrizeInfo& prize, bool StertPop);
    void SetPopMultiGet(const std::vector<PrizeInfo>& PrizeList, bool StertPop);
    void SetPopMsgForm(const std::string& msg, bool StertPop);
    void StertPopUIForm();
    // With `preset` the notices take their place in the queue now, and not when the server has answered.
    void CheckNotice(bool preset, bool StartPop);
    void CheckMail();

    // The speed-up. `isInit` takes up the stored countdown; otherwise the seconds, or one period, are added to it.
    void SetDoubleTime(bool isInit);
    void SetDoubleTime(int time, bool isInit);
    // Counts off at most one second.
    void CheckDoubleTime();
    void ShowMoneyEffect(bool play);

    // For the board.
    void ChangeRecyclingImageStatus(RecyclingStatus status);
    void SwitchDetectTouch(bool Detect) { DetectTouch = Detect; }
    void ResetTipTime(float afterSecond);

    // For the board's helper: where the cells go, the turntable of the player's ball, the finger of the idle tip
    // and the caption of the quick purchase.
    Node* CellParent() const { return m_cellParent.Get(); }
    Node* ComposeModel() const { return m_composeModel.Get(); }
    Image* TipFinger() const { return m_tipFinger.Get(); }
    const Text* BuyText() const { return m_buyText.Get(); }

    // Plays "Show" and "Hide" on the buttons and the board.
    Ref<Animator> Anim;
    Ref<Button> m_buyButton;

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
    void Start() override;
    void OnDisable() override { UnsubscribeNotification(); }

private:
    void ShowModelPicture();
    void CloseOrReportFirstOpen();
    Routine OpenTagSelection();
    void UpdateAll();
    void UpdateLevelCaptions();
    void ResumeSkillEffects();
    void RefreshLiveEvents();

    void QueueStartUp();
    void Enqueue(std::function<void()> entry, bool StertPop);
    Routine PopUIFormListen();

    void SubscribeNotification();
    void UnsubscribeNotification();
    void OnListeningotification(const GMEventArgs& args);
    void HandleEvent(const FlyCoinEventArgs& fly);
    void HandleEvent(const FlyExpEventArgs& fly);
    void HandleEvent(const FlyDiamondEventArgs& fly);
    void TaskHintChange();
    void GashaponHintChange();
    void EventHintChange();
    void RefreshHints();

    void Update() override;
    void UpdateEndlessClock();
    void HandOverTouch();

    void PlaySKillEffect(const UIData& skill);
    void ShowDoubleTime();
    void CheckSkillBanner();

    float UserBallRotateSpeed = 0;  // degrees a second
    Ref<Text> m_goldText;
    Ref<Text> m_diamondText;
    Ref<Text> m_levelText;
    Ref<Text> m_NormalLevelText;
    Ref<Text> m_HardLevelText;
    Ref<Text> m_HardLimitText;
    Ref<Text> m_SpeedText;
    Ref<Text> m_incomeText;
    Ref<Text> m_speedUpText;
    Ref<Slider> m_expSlider;
    Ref<Text> m_buyText;
    Ref<Image> m_buyBallImage;
    Ref<Text> m_speedText2;
    Ref<Image> m_RecyclingImage;
    Ref<Button> m_taskButton;
    Ref<Button> m_gashaponButton;
    Ref<Button> m_playButton;
    Ref<Button> m_changeBallButton;
    Ref<Button> m_PlayHardButton;
    Ref<Button> m_EndlessButton;
    Ref<Text> m_EDes1Text;  // locked
    Ref<Text> m_EDes2Text;  // plays are left
    Ref<Text> m_EDes3Text;  // a play costs an advertisement
    Ref<Image> m_EndlessImage;
    Ref<Text> m_TimeText;
    Ref<Node> m_composeModel;
    Ref<Node> m_cellParent;
    Ref<Node> m_moreCellsNote;  // fills the third row while no cell is there
    Ref<Node> m_DoubleTransform;
    Ref<Animator> m_DoubleAnimator;
    Ref<ParticleSystem> AccelerateEffect;
    Ref<ParticleSystem> MoneyEffect;
    Ref<Node> ShopFreeMark;
    Ref<Node> m_taskHint, m_gashaponHint;
    Ref<Node> m_eventButton, m_eventHint;
    Ref<Node> m_skinRetroButton, m_skinRetroHint;
    Ref<Node> m_outputNumber;  // the template of the gold that rises from a ball
    Ref<Image> m_tipFinger;
    Ref<Camera> m_modelCamera;  // draws the player's ball into m_modelImage
    Ref<RawImage> m_modelImage;
    std::vector<Ref<ParticleSystem>> m_recyclingEffects;  // when a ball goes in the bin
    Ref<SetMenuView> m_setMenuView;
    std::unique_ptr<CurrencyView> mCurrencyView;

    bool DetectTouch = false;
    bool isClick = false;  // a stage is being started
    int m_DoubleTime = 0;  // seconds of speed-up left
    double m_DoubleStartTime = 0;
    double ShowTipTime = 0;

    std::deque<std::function<void()>> PopUIForm;
    bool IsPopUIForm = false;
    UserData m_noticeData;  // the notices that wait to be shown
};

}  // namespace Tarvok
