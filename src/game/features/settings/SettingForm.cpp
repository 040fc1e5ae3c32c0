/*
 * Draws the three toggles from the current settings, writes each change back and reports it, and
 * keeps the login row up to date. Music and interface sounds share ToggleSoundGroup, while
 * vibration has its own path through DataNodeHelper and the Setting component. OnOpen subscribes
 * OnEventHandle, through which a change of login reaches SetLoginStatus.
 */
#include "game/features/settings/SettingForm.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/SettingComponent.h"
#include "game/common/GMNotification.h"
#include "game/common/UIUtils.h"
#include "game/common/UiManager.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/online/SDKComponent.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr int kBindAccountLogin = 3;

bool IsVibrationOn() {
    return DataNodeHelper::Instance().GetValue(Constant::Setting::Vibrate, true);
}

// Gives whether the group is to be heard from now on.
bool ToggleSoundGroup(const char* group, const char* mutedKey) {
    // The old muted state is the new audible state. A muted group gives true here, so false is
    // stored under its muted key and the group is unmuted; an audible group goes the other way.
    const bool isOn = SoundExtension::IsMuted(group);
    DataNodeHelper::Instance().SetValue(mutedKey, !isOn);
    SoundExtension::Mute(group, !isOn);
    return isOn;
}

}  // namespace

TARVOK_COMPONENT(SettingForm)

void SettingForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, m_MusicBtn, m_SoundBtn, m_ShakeBtn, musicTexts, soundTexts, shakeTexts);
    TARVOK_BIND(binder, m_accountRow, mLoginBtn, mNickName, mLoginInfoNode, m_cheatButton);
    TARVOK_HANDLER(binder, OnCloseClick);
    TARVOK_HANDLER(binder, OnMusicClick);
    TARVOK_HANDLER(binder, OnSoundClick);
    TARVOK_HANDLER(binder, OnShakeClick);
    TARVOK_HANDLER(binder, OnFeedbackClick);
    TARVOK_HANDLER(binder, OnCheat);
    TARVOK_HANDLER(binder, OnBindLoginEvent);
}

void SettingForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    m_accountRow->SetActive(GameEntry::Config().IsHaveLoginView);
    // The button may be unbound, hence the null test. When present, it shows only if the player's
    // switch is not 0.
    if (m_cheatButton) m_cheatButton->SetActive(PlayerService::Instance().GetSwitch(SwitchID::SID_2) != 0);
}

void SettingForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    DrawToggle(*m_MusicBtn, musicTexts, !SoundExtension::IsMuted(SoundGroupName::Music));
    DrawToggle(*m_SoundBtn, soundTexts, !SoundExtension::IsMuted(SoundGroupName::UISound));
    DrawToggle(*m_ShakeBtn, shakeTexts, IsVibrationOn());
    GameEntry::SDK().OnEventOnce(AnalyticsEvent::FirstSettings);
    GameEntry::SDK().OnEvent(AnalyticsEvent::SettingsOpened);
    GMNotification::Instance().AddNotification(Constant::Notification::EventId_SETTING, this,
                                               &SettingForm::OnEventHandle);
    // Draws the login row for the state at opening; later changes come in through the subscription
    // above.
    SetLoginStatus();
}

// Exactly one of the two captions is active afterwards. Each list needs at least two entries, as
// at() throws on a shorter one.
void SettingForm::DrawToggle(const Button& button, const Captions& captions, bool isOn) {
    UIUtils::UpdateImage(button.GetNode(), isOn ? OpenButtonName : CloseButtonName, true);
    captions.at(0)->SetActive(isOn);
    captions.at(1)->SetActive(!isOn);
}

// Without a login view nothing is touched. A visitor only has the login info hidden, and this is
// tested before the login state, so a visitor's nickname is not shown. A player who is not logged
// in leaves the row as it is; otherwise the nickname takes the place of the login button.
void SettingForm::SetLoginStatus() {
    if (!GameEntry::Config().IsHaveLoginView) return;
    if (GameEntry::SDK().IsVisitor()) return mLoginInfoNode->SetActive(false);
    if (!GameEntry::SDK().IsLoginStatus()) return;
    mLoginBtn->SetActive(false);
    mLoginInfoNode->SetActive(true);
    mNickName->SetText(PlayerService::Instance().UserData().NickName);
}

void SettingForm::OnEventHandle(const GMEventArgs& args) {
    // Other events that arrive under the same notification id are ignored.
    if (args.EventType == Constant::Notification::LoginStatus) SetLoginStatus();
}

void SettingForm::OnCloseClick() {
    SoundExtension::PlayUISound(UISoundId::Click);
    GMNotification::Instance().RmoveNotification(Constant::Notification::EventId_SETTING, this,
                                                 &SettingForm::OnEventHandle);
    Close();
}

void SettingForm::OnMusicClick() {
    // The click can come first here, because it belongs to the interface sounds and not to the
    // group being switched.
    SoundExtension::PlayUISound(UISoundId::Click);
    const bool isOn = ToggleSoundGroup(SoundGroupName::Music, Constant::Setting::MusicMuted);
    DrawToggle(*m_MusicBtn, musicTexts, isOn);
    GameEntry::SDK().OnEvent(isOn ? AnalyticsEvent::MusicOn : AnalyticsEvent::MusicOff);
}

// The click comes last, so that it is heard only when the sounds have been switched on.
void SettingForm::OnSoundClick() {
    const bool isOn = ToggleSoundGroup(SoundGroupName::UISound, Constant::Setting::UISoundMuted);
    DrawToggle(*m_SoundBtn, soundTexts, isOn);
    GameEntry::SDK().OnEvent(isOn ? AnalyticsEvent::UISoundOn : AnalyticsEvent::UISoundOff);
    SoundExtension::PlayUISound(UISoundId::Click);
}

void SettingForm::OnShakeClick() {
    SoundExtension::PlayUISound(UISoundId::Click);
    const bool isOn = !IsVibrationOn();
    // Both stores get the value. IsVibrationOn reads the first one, so without this write the next
    // click would work out the same state again instead of switching back.
    DataNodeHelper::Instance().SetValue(Constant::Setting::Vibrate, isOn);
    GameEntry::Setting().SetBool(Constant::Setting::Vibrate, isOn);
    DrawToggle(*m_ShakeBtn, shakeTexts, isOn);
    GameEntry::SDK().OnEvent(isOn ? AnalyticsEvent::VibrationOn : AnalyticsEvent::VibrationOff);
}

void SettingForm::OnFeedbackClick() {
    Close();
    UiManager::Instance().ShoProposalForm();
}

void SettingForm::OnCheat() {
    UIExtension::OpenUIForm(UIFormId::CheatForm);
}

// The row is not changed here; that waits until a LoginStatus event calls SetLoginStatus.
void SettingForm::OnBindLoginEvent() {
    GameEntry::SDK().Login(kBindAccountLogin);
}

}  // namespace Tarvok
