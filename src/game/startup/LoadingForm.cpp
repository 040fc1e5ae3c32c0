/*
 * Covers the screen during start-up, moves a bar and leaves when the data is ready. TowerReady
 * starts the first stage and opens the home and battle screens behind it. DataReady leads to
 * OnClose(), which either shows the login panel and stays subscribed, or hides this screen.
 * Failure events put a list of the failed names where the bar was.
 */
#include "game/startup/LoadingForm.h"

#include <fmt/format.h>
#include <algorithm>
#include <filesystem>

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GMNotification.h"
#include "game/common/ShowMsgForm.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/home/HomeLayer.h"
#include "game/online/SDKComponent.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/tower/GameHelper.h"
#include "game/tower/StageForms.h"

namespace Tarvok {
namespace {

using namespace Constant::Notification;

constexpr int kSortingOrder = 31000;  // over every form
// The bar counts frames, not loaded items: 143 frames of 0.007 give 1.001, so it is full after
// about 2.4 seconds at 60 frames a second.
constexpr float kProgressPerFrame = 0.007f;
constexpr float kHideLogoFrame = 2;
constexpr int kAccountLogin = 2;
constexpr const char* kTableHeading = "数据表加载失败";
constexpr const char* kFileHeading = "游戏资源加载失败";

}  // namespace

TARVOK_COMPONENT(LoadingForm)

void LoadingForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, LoadingSlider, m_loadingTextIamge, m_loginObjcet, m_loginFailedNote, m_failurePanel,
                m_failureHeading, m_failedNames);
    TARVOK_HANDLER(binder, OnTouristLoginEvent);
    TARVOK_HANDLER(binder, OnLoginEvent);
}

void LoadingForm::Start() {
    LoadingSlider->SetValue(0);
    GetComponent<Canvas>()->SetSortingOrder(kSortingOrder);
    GMNotification::Instance().AddNotification(EventId_TowerReady, this, &LoadingForm::OnEventHandle);
    // The cast picks the overload that takes GMEventArgs, as the class also brings in
    // UGuiForm::OnClose.
    GMNotification::Instance().AddNotification(EventId_DataReady, this, NotificationHandler{&LoadingForm::OnClose});
    GMNotification::Instance().AddNotification(EventId_SETTING, this, &LoadingForm::OnLoginResult);
    GameEntry::Event().Subscribe<LoadDataTableFailureEventArgs>(this, &LoadingForm::OnTableFailed);
    GameEntry::Event().Subscribe<OpenUIFormFailureEventArgs>(this, &LoadingForm::OnFormFailed);
    GameEntry::Event().Subscribe<ShowEntityFailureEventArgs>(this, &LoadingForm::OnEntityFailed);
}

void LoadingForm::Update() {
    LoadingSlider->SetValue(++loadingPro * kProgressPerFrame);
    // loadingPro is a float, but it rises by 1 and holds such small whole numbers exactly, so the
    // equality is met once, on the second update.
    if (loadingPro == kHideLogoFrame) GameEntry::SDK().HideLogo();
}

void LoadingForm::OnEventHandle(const GMEventArgs&) {
    // Removed first, so that a later tower does not start the stage and open the screens again.
    GMNotification::Instance().RmoveNotification(EventId_TowerReady, this, &LoadingForm::OnEventHandle);
    PlayerService::Instance().CheckBestScore();
    GameHelper::Instance().PlayStage();
    HomeLayer::ShowHomeLayer();
    StageForms::ShowBattleScene();
}

void LoadingForm::OnClose(const GMEventArgs&) {
    const bool needsLogin = NeedsLogin();
    SynthesisHelper::Instance().SetHomeLayerUsable(!needsLogin);
    if (needsLogin) {
        // Returning here keeps the DataReady handler, so the next notification repeats the check.
        // A guest then passes, because mIsShowLogin is set; a player who is still not logged in
        // gets the panel again.
        mIsShowLogin = true;
        return ShowInPlaceOfBar(m_loginObjcet);
    }

    GMNotification::Instance().RmoveNotification(EventId_DataReady, this, NotificationHandler{&LoadingForm::OnClose});
    GameEntry::Event().UnsubscribeAll(this);  // hidden for good, it has no failure left to name
    SetActive(false);
    // Without the board the home screen only had to load, and now it would hide the tower.
    if (GameEntry::Config().IsNoSynthesis)
        for (UIFormId form : {UIFormId::HomeLayer, UIFormId::GuideForm}) StageForms::Close(form);
    ShowMsgForm::ShowSaveNotices(this);
    if (!mIsShowLogin && !GameEntry::SDK().IsVisitor()) PlayerService::Instance().RequesFindUserData();
    // Without a login view there is no panel to press, so the guest login is sent from here.
    if (!GameEntry::Config().IsHaveLoginView) OnTouristLoginEvent();
}

// A guest is offered the panel once in every run.
bool LoadingForm::NeedsLogin() const {
    if (!GameEntry::Config().IsHaveLoginView) return false;
    return !GameEntry::SDK().IsLoginStatus() || (GameEntry::SDK().IsVisitor() && !mIsShowLogin);
}

// A toast would lie under this screen.
void LoadingForm::OnLoginResult(const GMEventArgs& args) {
    // Any other event type hides the note again, so it does not outlast a failed try.
    m_loginFailedNote->SetActive(args.EventType == LoginFial);
}

// Start-up waits for ever after this, so the player is told why.
void LoadingForm::OnTableFailed(const LoadDataTableFailureEventArgs& args) {
    m_tableFailed = true;
    m_failureHeading->SetText(kTableHeading);
    NameFailure(args.DataTableName);
}

// The screens behind this one are made from files; without one of them the board never gets ready.
void LoadingForm::OnFormFailed(const OpenUIFormFailureEventArgs& args) {
    NameFile(args.UIFormAssetName);
}

void LoadingForm::OnEntityFailed(const ShowEntityFailureEventArgs& args) {
    NameFile(args.EntityAssetName);
}

void LoadingForm::NameFile(const std::string& assetName) {
    // A table failure keeps its heading even when files fail later; in the other order
    // OnTableFailed() replaces the file heading.
    if (!m_tableFailed) m_failureHeading->SetText(kFileHeading);
    // Leaves the bare name: a path ending in HomeLayer.template becomes HomeLayer.
    NameFailure(std::filesystem::path(assetName).stem().string());
}

void LoadingForm::NameFailure(const std::string& name) {
    // A name that fails twice is listed once. The text is rebuilt from the whole list each time,
    // as in "HomeLayer, GuideForm".
    if (std::ranges::find(m_failed, name) != m_failed.end()) return;
    m_failed.push_back(name);
    m_failedNames->SetText(fmt::format("{}", fmt::join(m_failed, ", ")));
    ShowInPlaceOfBar(m_failurePanel);
}

void LoadingForm::ShowInPlaceOfBar(Node* panel) {
    LoadingSlider->SetActive(false);
    m_loadingTextIamge->SetActive(false);
    panel->SetActive(true);
}

void LoadingForm::OnTouristLoginEvent() {
    PlayerService::Instance().RequestUserLogin(PlayerService::kTouristLogin);
}

void LoadingForm::OnLoginEvent() {
    GameEntry::SDK().Login(kAccountLogin);
}

}  // namespace Tarvok
