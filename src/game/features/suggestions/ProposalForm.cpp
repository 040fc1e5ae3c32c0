/*
 * Sends the player's text to the server, limits how many are accepted in a day and pays a daily
 * reward. OnSendClick checks the text, the pending request and the day's count before it sends
 * through CommandHandler. The answer clears _isSending, and an accepted one goes to CountAccepted,
 * which handles the reward and stores the new count. The count and the reward date are kept in the
 * settings, so they outlast the form. PostSuggestion is a separate route over HTTP that touches
 * neither.
 */
#include "game/features/suggestions/ProposalForm.h"

#include <optional>

#include "engine/platform/Http.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/SettingComponent.h"
#include "game/common/GMDebug.h"
#include "game/common/UiManager.h"
#include "game/common/WebUtility.h"
#include "game/features/Rewards.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/online/CommandHandler.h"
#include "game/online/SDKComponent.h"
#include "game/online/TimeUtils.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr int kDailyLimit = 3;
constexpr int kRewardDiamonds = 10;
constexpr int kFirstErrorStatus = 400;
constexpr const char* kRewardDateKey = "ProposalTime";
constexpr const char* kServiceUrlKey = "SuggestionUrl";

// The date is part of the key, so each day has a count of its own and nothing has to be reset.
std::string TodaysCountKey() {
    return kRewardDateKey + TimeUtils::CurrentNetTime().Format("yyyyMMdd");
}

// A reward given with the clock ahead is today's.
bool IsRewardedToday() {
    // A date that is missing or cannot be parsed means that today's reward has not been given.
    std::optional<DateTime> date = DateTime::Parse(GameEntry::Setting().GetString(kRewardDateKey));
    const DateTime today = TimeUtils::CurrentNetTime().Date();
    if (date && TimeUtils::PullBack(*date, today)) GameEntry::Setting().SetString(kRewardDateKey, today.Format());
    return date && TimeUtils::TimeIsToday(*date);
}

void PayTodaysReward(const Object* sender, Vec3 from) {
    // Several suggestions may wait for the server's time and then all arrive here. The first
    // stores the date, and the others stop at this test.
    if (IsRewardedToday()) return;
    GameEntry::SDK().OnEventOnce(AnalyticsEvent::FirstSuggestionSent);
    SettingComponent& settings = GameEntry::Setting();
    settings.SetString(kRewardDateKey, TimeUtils::CurrentNetTime().Date().Format());
    settings.Save();
    Rewards::PayDiamonds(sender, kRewardDiamonds, from);
}

std::string ServiceUrl() {
    const auto& configs = GameEntry::Config().NetConfigs;
    const auto found = configs.find(kServiceUrlKey);
    return found == configs.end() ? "" : found->second;
}

void LogPostFailure(const std::string& reason) {
    GMDebug::Log("[UrlController]PostSuggestion = {}", reason);
}

}  // namespace

TARVOK_COMPONENT(ProposalForm)

void ProposalForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, inputText, inputField, sendButton);
    TARVOK_HANDLER(binder, OnCloseClick);
    TARVOK_HANDLER(binder, OnSendClick);
}

void ProposalForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    GameEntry::SDK().OnEventOnce(AnalyticsEvent::FirstSuggestionForm);
    inputField->SetText("");
    // OnSendClick reads this text and not the input field, so both are emptied.
    inputText->SetText("");
}

void ProposalForm::OnCloseClick() {
    Close();
    SoundExtension::PlayUISound(UISoundId::Click);
}

void ProposalForm::OnSendClick() {
    SoundExtension::PlayUISound(UISoundId::Click);
    UiManager& ui = UiManager::Instance();
    if (inputText->GetText().empty()) return ui.ShowMsgForm("请输入反馈内容！");
    if (_isSending) return ui.ShowMsgForm("正在提交您的反馈！");
    // Only accepted suggestions are counted: with 2 stored a third may go out, and once 3 are
    // stored the next is refused.
    const int count = GameEntry::Setting().GetInt(TodaysCountKey());
    if (count >= kDailyLimit) return ui.ShowMsgForm("您今天反馈次数已达上限！");

    _isSending = true;
    // The serial number marks this opening. If the form was closed and opened again before the
    // answer, the numbers differ and the new opening stays on screen.
    SendSuggestion(inputText->GetText(), [this, count, opening = SerialId()](bool isAccepted) {
        _isSending = false;
        if (isAccepted)
            CountAccepted(count);
        else
            UiManager::Instance().ShowMsgForm("服务器繁忙，请稍后再提交。");
        if (SerialId() == opening && IsOpen() && !IsLeave) Close();
    });
}

void ProposalForm::CountAccepted(int sentBefore) {
    SettingComponent& settings = GameEntry::Setting();
    // Only the server's time tells whether today has had its reward, so it waits for the time, in this run.
    if (TimeUtils::IsNetTime())
        PayTodaysReward(this, sendButton->GetNode()->Position());
    else
        TimeUtils::WhenKnown([] { PayTodaysReward(nullptr, {}); });
    settings.SetInt(TodaysCountKey(), sentBefore + 1);
    settings.Save();
}

void ProposalForm::SendSuggestion(const std::string& context, std::function<void(bool isAccepted)> action) {
    // No reply, or a value other than 1, is reported as not accepted.
    CommandHandler::Send(this, Commands::AdviceKeslin, {context},
                         [action](const NetIntValue* reply) { action(reply && reply->value == 1); });
}

// The text and the action are taken by value because the routine is suspended while it waits, and
// references to the caller's objects might not last that long.
Routine ProposalForm::PostSuggestion(std::string postData, std::function<void(const std::string& reply)> action) {
    const std::string url = ServiceUrl();
    if (url.empty()) co_return LogPostFailure(fmt::format("NetConfigs has no '{}'.", kServiceUrlKey));

    // The transfer belongs to this routine, which may be stopped before the answer comes.
    const Object transfer;
    std::optional<HttpResponse> response;
    // The escaped text is joined directly to the configured address, so that address must already
    // end with whatever has to come before the text.
    Http::Current().Send(&transfer, {.url = url + WebUtility::EscapeString(postData)},
                         [&response](const HttpResponse& answer) { response = answer; });
    co_await Until([&response] { return response.has_value(); });

    if (!response->Completed()) co_return LogPostFailure(response->error);
    // An answer below 400 reaches the action with its body. After any failure the action is not
    // called, so a caller must not count on it to finish its work.
    if (response->status >= kFirstErrorStatus) co_return LogPostFailure(fmt::format("HTTP {}", response->status));
    action(response->body);
}

}  // namespace Tarvok
