/*
 * Fills one row from a MailData and turns its buttons into requests to the server. Receiving goes
 * through ServerClaims, which records and pays the reward, while deleting sends the same command
 * directly, as there is nothing to pay. The list's callbacks run after a successful answer, so a
 * failed request leaves the row in place.
 */
#include "game/features/mail/MailCell.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/MathUtils.h"
#include "game/common/UiManager.h"
#include "game/features/mail/ServerClaims.h"
#include "game/online/CommandHandler.h"
#include "game/online/SDKComponent.h"
#include "game/online/TimeUtils.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr int64_t kLongPressMilliseconds = 1500;

}  // namespace

TARVOK_COMPONENT(MailCell)

void MailCell::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, m_titleText, m_timeText, m_contentText, m_receiveButton, m_deleteButton);
    TARVOK_BIND(binder, m_goldObjcet, m_goldText, m_diamondObjcet, m_diamondText);
    TARVOK_HANDLER(binder, OnReceive);
    TARVOK_HANDLER(binder, OnDelete);
}

void MailCell::SetMailData(const MailData& mailData) {
    m_mailData = mailData;
    if (mailData.type == MailData::kSystem) m_titleText->SetText("系统邮件");
    if (mailData.type == MailData::kFeedbackReply) m_titleText->SetText("反馈邮件");
    m_contentText->SetText(mailData.content);
    m_timeText->SetText(GMTimeUtils::GetShowTime(mailData.date, 1));

    const bool hasReward = mailData.reward != 0;
    const bool isGold = mailData.rewardType == kGoldRewardType;
    // Exactly one of the two buttons shows, so mail with a reward cannot be deleted unclaimed from
    // its row.
    m_receiveButton->SetActive(hasReward);
    m_deleteButton->SetActive(!hasReward);
    m_goldObjcet->SetActive(hasReward && isGold);
    m_diamondObjcet->SetActive(hasReward && !isGold);
    (isGold ? m_goldText : m_diamondText)->SetText(MathUtils::GetFormattedData(mailData.reward, 2));
}

void MailCell::OnReceive() {
    // Although this is a reference, the lambda's capture copies the mail itself, so refilling the
    // row does not change what the callback gets.
    const MailData& mail = m_mailData;
    ServerClaims::Instance().Send(this, Commands::ComfirmMail, mail.id, mail.rewardType, mail.reward, {},
                                  [this, mail](bool isGranted) {
                                      if (isGranted) onReceiveCell(mail);
                                  });
}

void MailCell::OnDelete() {
    CommandHandler::Send(this, Commands::ComfirmMail, {m_mailData.id},
                         [this, mail = m_mailData](const NetIntValue* reply) {
                             if (reply && reply->value == 1) onDeleCell(mail);
                         });
}

void MailCell::OnPointerDown(const PointerEvent& /*event*/) {
    m_touchDownTime = GMTimeUtils::RunMilliseconds();
    m_isTouch = true;
}

void MailCell::Update() {
    // A press that began at 10000 copies in the first update from 11500 on. Release or disabling
    // ends it earlier.
    if (!m_isTouch || GMTimeUtils::RunMilliseconds() - m_touchDownTime < kLongPressMilliseconds) return;
    // Ending the touch first keeps the next frame from copying again while the finger is still
    // down.
    EndTouch();
    GameEntry::SDK().CopyToClipboard(m_contentText->GetText());
    UiManager::Instance().ShowMsgForm("已拷贝成功");
}

}  // namespace Tarvok
