#include "engine/platform/Preferences.h"
#include "engine/scene/Binder.h"
#include "framework/ProcedureComponent.h"
#include "game/framework_layer/UIExtension.h"
#include "game/framework_layer/UiManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/ProcedureMain.h"

namespace Tarvok {
namespace {

constexpr float kSettleSeconds = 1.5f;  // for the loading screen to go from over the home screen
constexpr float kToastSeconds = 2.2f;

// A toast for each line.
std::vector<std::string> LinesOf(SaveNotice notice) {
    switch (notice) {
        case SaveNotice::Restored: return {"存档已损坏，原文件已另行保留", "已恢复到上次启动时的进度"};
        case SaveNotice::StartedAfresh: return {"存档已损坏，原文件已另行保留", "没有可用的备份，已建立新存档"};
        case SaveNotice::WriteFailed: return {"无法保存进度，请检查磁盘空间", "游戏会自动重试保存"};
        case SaveNotice::WriteResumed: return {"进度已重新保存"};
    }
    return {};
}

bool IsHomeOpen() {
    return GameEntry::Procedure().Current<ProcedureMain>() && UIExtension::HasUIForm(UIFormId::HomeLayer);
}

// Tells the player of trouble with the save file, from the moment there is a home screen to tell it on.
class SaveNotices final : public Component {
    void Start() override { StartRoutine(Tell()); }

    static Routine Tell() {
        co_await Until(IsHomeOpen);
        co_await Seconds(kSettleSeconds);
        for (;; co_await NextFrame()) {
            const std::optional<SaveNotice> notice = TakeSaveNotice();
            if (!notice) continue;
            for (const std::string& line : LinesOf(*notice)) {
                UiManager::Instance().ShowMsgForm(line);
                co_await Seconds(kToastSeconds);
            }
        }
    }
};

}  // namespace

TARVOK_COMPONENT(SaveNotices)

}  // namespace Tarvok
