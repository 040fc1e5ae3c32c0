#include "game/startup/SaveTroubleScreen.h"

#include <gmock/gmock.h>

#include <set>

#include "drive/VisibleObjects.h"
#include "engine/platform/Application.h"
#include "engine/scene/Node.h"

namespace Tarvok {
namespace {

std::vector<std::string> Shown(const SaveFolderError& error) {
    Application application({});
    application.LoadScene([&error](Node& root) { root.GetComponent<SaveTroubleScreen>()->Show(error); },
                          SaveTroubleScreen::kScene);
    application.Step();
    std::vector<std::string> texts;
    for (const VisibleObject& object : ListVisibleObjects())
        if (object.text && !object.text->empty()) texts.push_back(*object.text);
    EXPECT_TRUE(CanPress("OnQuit"));
    return texts;
}

TEST(SaveTroubleScreenTest, SaysWhyAndWhereForEachCause) {
    using Cause = SaveFolderError::Cause;
    std::set<std::vector<std::string>> screens;
    for (const Cause cause : {Cause::InUse, Cause::ReadOnly, Cause::Other}) {
        const std::vector<std::string> texts = Shown({"/home/玩家/存档", cause, "disk I/O error"});
        EXPECT_THAT(texts, testing::IsSupersetOf({"无法打开存档", "/home/玩家/存档", "disk I/O error"}));
        screens.insert(texts);
    }
    EXPECT_EQ(screens.size(), 3) << "each cause has a reason of its own";
}

}  // namespace
}  // namespace Tarvok
