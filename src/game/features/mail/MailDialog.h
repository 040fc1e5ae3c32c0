#pragma once

#include <vector>

#include "game/framework_layer/UGuiForm.h"
#include "game/online/NetValues.h"

namespace Tarvok {

class ScrollList;
class Text;

// Lists the mail that waits on the game server, to be received or deleted.
class MailDialog : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    // The close button, which waits for the server's list.
    void OnClose();

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;

private:
    void RequestMail();
    void ShowList();
    void updateCell(int index, Node* child);
    // Pays even when the dialog has been closed since the request.
    void onReceiveCell(const MailData& data);
    void onDeleCell(const MailData& data);

    Ref<ScrollList> m_scrollList;
    Ref<Text> m_tipText;
    Ref<Node> m_waitingNote;
    bool m_isOut = false;  // this opening's request has been answered
    std::vector<MailData> m_maildataList;
};

}  // namespace Tarvok
