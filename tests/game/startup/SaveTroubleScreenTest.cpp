/*
 * Shows the screen for a save folder that cannot be opened and reads back what a player would see.
 * Each showing has its own Application: the scene is loaded with a callback that passes the error
 * to the screen, one step is run, and the visible objects are then listed. Both tests also require
 * that the quit button can be pressed.
 */
#include "game/startup/SaveTroubleScreen.h"

#include <gmock/gmock.h>

#include <set>

#include "drive/VisibleObjects.h"
#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace Tarvok {
namespace {

// The returned texts are those of visible objects only, with empty ones left out, so a hidden
// message would be missed by the checks.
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
        // The folder must appear unchanged, Chinese characters included. Other texts may stand
        // beside these three, as the reason does.
        EXPECT_THAT(texts, testing::IsSupersetOf({"无法打开存档", "/home/玩家/存档", "disk I/O error"}));
        // Folder and detail are the same for all causes, so three different sets of texts mean
        // three different reasons.
        screens.insert(texts);
    }
    EXPECT_EQ(screens.size(), 3) << "each cause has a reason of its own";
}

// A folder deep in a home of a long name, as a packaged game is given, still reads at the game's smallest text size.
TEST(SaveTroubleScreenTest, ALongFolderWrapsAtAReadableSize) {
    const std::string folder = "/home/firstname.lastname/.var/app/org.example.Tarvok/data/tarvok/" +
                               std::string(60, 'x') + "/saves-of-the-second-player";
    // The parts come to 65 + 60 + 27 = 152 characters, and the sixty x's offer no space to break
    // at.
    ASSERT_GE(folder.size(), 150);
    Application application({});
    application.LoadScene(
        [&folder](Node& root) {
            root.GetComponent<SaveTroubleScreen>()->Show({folder, SaveFolderError::Cause::InUse, "in use"});
        },
        SaveTroubleScreen::kScene);
    application.Step();
    std::optional<float> shownSize;
    // The object's text must equal the folder exactly, so wrapping has to happen in the layout and
    // not through breaks put into the string.
    for (const VisibleObject& object : ListVisibleObjects())
        if (object.text == folder) {
            Text& text = *object.node->GetComponent<Text>();
            // The layout may shrink a text to fit, so the size on screen is the font size times
            // that scale.
            shownSize = text.FontSize() * text.Layout().scale;
        }
    ASSERT_TRUE(shownSize);
    EXPECT_GE(*shownSize, 28);
    EXPECT_TRUE(CanPress("OnQuit"));
}

}  // namespace
}  // namespace Tarvok
