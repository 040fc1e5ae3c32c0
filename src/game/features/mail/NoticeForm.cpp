/*
 * Pages through a queue of notices and claims their rewards one at a time. SetContent moves the
 * front notice into ActiveNoticeData, which feeds the page and the reward button. A press on that
 * button puts a copy into m_claims; the first claim there is sent, and its answer removes it and
 * sends the next. The claims are kept apart from the page, so the player can go on reading while
 * one waits.
 */
#include "game/features/mail/NoticeForm.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/common/GMDebug.h"
#include "game/common/MathUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/UIUtils.h"
#include "game/common/UiManager.h"
#include "game/common/widgets/LinkImageText.h"
#include "game/features/mail/ServerClaims.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/online/SDKComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

// The room under the text.
constexpr float kFooterWithReward = 250;
constexpr float kFooterWithoutReward = 80;

}  // namespace

TARVOK_COMPONENT(NoticeForm)

void NoticeForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, MainText, InscriberText, RewardCountText, RewardButton, RewardImage, CloseText, ScrollView);
    TARVOK_HANDLER(binder, OnNextOrClose);
    TARVOK_HANDLER(binder, OnGetReward);
}

void NoticeForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    MainText->onHrefClick.Connect(this, [this](const std::string& hrefKey) { ClickHref(hrefKey); });
}

void NoticeForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    m_NoticedataList.clear();
    if (const auto* notices = UserDataAs<NetArray<NoticeData>>(userData))
        m_NoticedataList.assign(notices->value.begin(), notices->value.end());
    SetContent();
}

void NoticeForm::SetContent() {
    if (m_NoticedataList.empty()) return Close(true);
    ActiveNoticeData = std::move(m_NoticedataList.front());
    m_NoticedataList.pop_front();

    ShowReward();
    MainText->SetText(StringUtils::SpecialCharacters(ActiveNoticeData.content));
    InscriberText->SetText(ActiveNoticeData.signature);
    // The notice on show has already left the list. With three notices, the first two pages offer
    // the next one and the third offers to close.
    CloseText->SetText(m_NoticedataList.empty() ? "关 闭" : "下一页");

    auto& scrolling = *ScrollView->GetComponent<Tarvok::ScrollView>();
    // Without this, a scroll still running from the last page would carry the new text away from
    // its top.
    scrolling.StopMovement();
    scrolling.Content()->SetAnchoredPosition(Vec2(0));
}

void NoticeForm::ShowReward() {
    const NoticeData& notice = ActiveNoticeData;
    const bool hasReward = notice.reward > 0;
    RewardButton->SetActive(hasReward);
    // Moves just the lower edge, so a notice without a reward has 170 units more room for its
    // text.
    ScrollView->SetOffsets({ScrollView->OffsetMin().x, hasReward ? kFooterWithReward : kFooterWithoutReward},
                           ScrollView->OffsetMax());
    if (!hasReward) return;

    // Short, as the mail and the currency bar show amounts, so that a large one is not shrunk to fit.
    RewardCountText->SetText(MathUtils::GetFormattedData(notice.reward, 2));
    // A reward already received is still shown, with its button gray.
    EnableRewardButton(notice.isReceive == 0);
    const char* icon = notice.rewardType == kGoldRewardType ? "home_jinbi_1" : "home_baoshi_1";
    UIUtils::UpdateImageInAtlas(RewardImage.Get(), "UIHomeAtlas", icon, true);
}

void NoticeForm::EnableRewardButton(bool isEnabled) {
    RewardButton->Interactable = isEnabled;
    UIUtils::SetGray(RewardButton->GetNode(), !isEnabled);
}

void NoticeForm::OnNextOrClose() {
    SetContent();
    SoundExtension::PlayUISound(UISoundId::Click);
}

void NoticeForm::OnGetReward() {
    SoundExtension::PlayUISound(UISoundId::Click);
    EnableRewardButton(false);
    // Opening the form again can enable the button while the claim is still waiting. The id check
    // keeps the same notice from being queued twice.
    if (std::ranges::count(m_claims, ActiveNoticeData.id, &NoticeData::id) > 0) return;
    m_claims.push_back(ActiveNoticeData);
    // A size of 1 means that no other claim was waiting. Otherwise the answer to the one ahead
    // sends this one in its turn.
    if (m_claims.size() == 1) SendFirstClaim();
}

void NoticeForm::SendFirstClaim() {
    const NoticeData& notice = m_claims.front();
    const bool isSent = ServerClaims::Instance().Send(this, Commands::ReceiveNotice, notice.id, notice.rewardType,
                                                      notice.reward, RewardButton->GetNode()->Position(),
                                                      [this](bool isGranted) { OnClaimAnswered(isGranted); });
    // A request that was not sent gets no callback, so it is treated as refused here; otherwise it
    // would block the queue.
    if (!isSent) OnClaimAnswered(false);
}

void NoticeForm::OnClaimAnswered(bool isGranted) {
    // Taken out before the pop, because its id is still needed below.
    const NoticeData notice = std::move(m_claims.front());
    m_claims.pop_front();
    if (!m_claims.empty()) SendFirstClaim();

    // The player may have turned the page, and the button belongs to the notice on show. A grant
    // leaves it gray, and a refusal lets the player try again.
    if (notice.id == ActiveNoticeData.id) EnableRewardButton(!isGranted);
    if (!isGranted) GMDebug::LogWarning("领取公告奖励失败");
}

void NoticeForm::ClickHref(const std::string& hrefKey) {
    if (!GameEntry::SDK().JoinQQGroup(hrefKey)) UiManager::Instance().ShowMsgForm("未安装手机QQ或安装的版本不支持");
}

}  // namespace Tarvok
