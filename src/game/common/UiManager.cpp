/*
 * Turns each named call into OpenUIForm with the matching form id, so callers need not know the id
 * or how the form is opened. ShowDialog is the exception, since its caller chooses the id. Strings
 * and UserData are taken by value and moved onward, while UIData goes through by reference.
 * Nothing is remembered between calls, nor is any check made here for a form that is already open.
 */
#include "game/common/UiManager.h"

#include "game/common/GMDebug.h"
#include "game/framework_layer/UIData.h"
#include "game/framework_layer/UIExtension.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

using UIExtension::HasUIForm;
using UIExtension::OpenUIForm;

void UiManager::ShowGetBallLayer(std::string userData) {
    OpenUIForm(UIFormId::GetBallLayer, std::move(userData));
    GMDebug::Log("ShowGetBallLayer");
}

void UiManager::ShowUFOForm() {
    OpenUIForm(UIFormId::UFOForm);
}

void UiManager::ShowSettingForm() {
    OpenUIForm(UIFormId::SettingForm);
}

void UiManager::ShowFeedbackForm() {
    OpenUIForm(UIFormId::FeedbackForm);
}

void UiManager::ShoProposalForm() {
    OpenUIForm(UIFormId::ProposalForm);
}

void UiManager::ShowFreeUpdataDialog(const UIData& data) {
    OpenUIForm(UIFormId::FreeUpdataDialog, data);
}

void UiManager::ShowCapsuleDialog(const UIData& data) {
    OpenUIForm(UIFormId::CapsuleDialog, data);
}

// For forms without a method of their own here; left out, the data is an empty UserData.
void UiManager::ShowDialog(UIFormId uiFormId, UserData data) {
    OpenUIForm(uiFormId, std::move(data));
    GMDebug::Log("ShowDialog");
}

void UiManager::ShowMsgForm(std::string data) {
    OpenUIForm(UIFormId::ShowMsgForm, std::move(data));
}

void UiManager::ShowPlayerLevelupDialog(UserData data) {
    OpenUIForm(UIFormId::PlayerLevelupDialog, std::move(data));
}

void UiManager::ShowIncomeSpeedDialog(const UIData& data) {
    OpenUIForm(UIFormId::IncomeSpeedDialog, data);
}

void UiManager::ShowMailDialog() {
    OpenUIForm(UIFormId::MailDialog);
}

}  // namespace Tarvok
