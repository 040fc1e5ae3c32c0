/*
 * Fills three texts from the save-folder error, namely a message for its cause, the folder's path
 * and the reason it carries, and quits the application on request.
 */
#include "game/startup/SaveTroubleScreen.h"

#include "engine/platform/Application.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace Tarvok {
namespace {

const char* ReasonFor(SaveFolderError::Cause cause) {
    switch (cause) {
        case SaveFolderError::Cause::InUse: return "游戏已在另一个窗口中运行";
        case SaveFolderError::Cause::ReadOnly: return "存档目录无法写入，进度无法保存";
        case SaveFolderError::Cause::Other: return "存档目录无法使用，进度无法保存";
    }
    // Reached only by a value outside the three causes; without it the function would end without
    // a result.
    return "";
}

}  // namespace

TARVOK_COMPONENT(SaveTroubleScreen)

void SaveTroubleScreen::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, m_reason, m_folder, m_details);
    TARVOK_HANDLER(binder, OnQuit);
}

void SaveTroubleScreen::Show(const SaveFolderError& error) {
    m_reason->SetText(ReasonFor(error.cause));
    m_folder->SetText(error.folder.string());
    m_details->SetText(error.reason);
}

void SaveTroubleScreen::OnQuit() {
    Application::Quit();
}

}  // namespace Tarvok
