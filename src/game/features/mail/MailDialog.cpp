/*
 * Lists the server's mail and drops each row once its mail has been received or deleted. Opening
 * asks ServerClaims for the list; until the answer comes, the waiting note shows and the close
 * button does nothing. The rows are drawn from m_maildataList, so each change to it is followed by
 * a new child count for the scroll list.
 */
#include "game/features/mail/MailDialog.h"

#include "engine/ui/Text.h"
#include "game/common/GMDebug.h"
#include "game/common/GMNotification.h"
#include "game/features/mail/MailCell.h"
#include "game/features/mail/ServerClaims.h"
#include "game/framework_layer/ScrollList.h"
#include "game/online/SDKComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

TARVOK_COMPONENT(MailDialog)

void MailDialog::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, m_scrollList, m_tipText, m_waitingNote);
    // OnClose has two overloads, and the lambda picks the one without arguments.
    binder.Handle("OnClose", [this] { OnClose(); });
}

void MailDialog::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    m_scrollList->onItemRender = [this](int index, Node* child) { updateCell(index, child); };
}

void MailDialog::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    m_isOut = false;
    ShowList();
    GameEntry::SDK().OnEventOnce(AnalyticsEvent::FirstMailDialog);
    RequestMail();
}

void MailDialog::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    m_maildataList.clear();
    m_scrollList->SetChildCount(0);
    GMNotification::Instance().Push(this, Constant::Notification::EventId_Home, Constant::Notification::CheckMail);
}

void MailDialog::OnClose() {
    if (m_isOut) Close(true);
}

void MailDialog::RequestMail() {
    ServerClaims::Instance().FindMail(this, [this](const NetArray<MailData>* reply) {
        // A late answer must not refill the list that closing has emptied.
        if (!IsOpen()) return;
        if (reply) m_maildataList = reply->value;
        // Set after a failed request as well, or the close button would never work.
        m_isOut = true;
        ShowList();
    });
}

void MailDialog::ShowList() {
    m_scrollList->SetChildCount(static_cast<int>(m_maildataList.size()));
    m_tipText->SetActive(m_isOut && m_maildataList.empty());
    m_waitingNote->SetActive(!m_isOut);
}

void MailDialog::updateCell(int index, Node* child) {
    MailCell& cell = *child->GetComponent<MailCell>();
    cell.SetMailData(m_maildataList.at(index));
    // Only once: a row is filled again from inside these very callbacks.
    if (!cell.onDeleCell) {
        cell.onDeleCell = [this](const MailData& data) { onDeleCell(data); };
        cell.onReceiveCell = [this](const MailData& data) { onReceiveCell(data); };
    }
    GMDebug::Log("updateCell{}", index);
}

void MailDialog::onReceiveCell(const MailData& data) {
    GameEntry::SDK().OnEventOnce(AnalyticsEvent::FirstMailReceived);
    onDeleCell(data);
}

void MailDialog::onDeleCell(const MailData& data) {
    // Matched by id, since rows move up as others go: once the first of three is removed, the
    // third is at index 1. An id that is no longer listed removes nothing.
    std::erase_if(m_maildataList, [&](const MailData& mail) { return mail.id == data.id; });
    ShowList();
}

}  // namespace Tarvok
