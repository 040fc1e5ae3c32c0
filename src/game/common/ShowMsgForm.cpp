/*
 * Shows a short message that closes after two seconds, and polls for save notices to show in the
 * same way. Each notice is turned into a text and passed to the form as its user data.
 */
#include "game/common/ShowMsgForm.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIComponent.h"
#include "game/common/UiManager.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr float kShownSeconds = 2;

const char* TextOf(SaveNotice notice) {
    switch (notice) {
        case SaveNotice::Restored: return "存档损坏，已恢复到上次启动时的进度";
        case SaveNotice::StartedAfresh: return "存档损坏，已重新开始\n原存档仍保留在存档目录中";
        case SaveNotice::WriteFailed: return "进度保存失败，正在重试\n请检查磁盘空间";
        case SaveNotice::WriteResumed: return "进度已重新保存";
    }
    return "";
}

}  // namespace

TARVOK_COMPONENT(ShowMsgForm)

void ShowMsgForm::ShowSaveNotices(Owner owner) {
    // Takes at most one notice per round, and a round lasts as long as a toast, so waiting notices
    // appear in turn.
    Timer::Every(owner, kShownSeconds, [] {
        if (const std::optional<SaveNotice> notice = TakeSaveNotice())
            UiManager::Instance().ShowMsgForm(TextOf(*notice));
    });
}

void ShowMsgForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, messageText);
}

void ShowMsgForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    const std::string* message = UserDataAs<std::string>(userData);
    // User data that isn't a string gives an empty toast.
    messageText->SetText(message ? *message : "");
    m_closing = Timer::After(this, kShownSeconds, [this] { GameEntry::UI().CloseUIForm(this); });
}

void ShowMsgForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    // Keeps a timer from an early close from ending a later showing.
    m_closing.Cancel();
}

}  // namespace Tarvok
