/*
 * Checks the driver, which plays the game by text commands, from two sides. DriveTest passes
 * single lines to AnswerCommand inside the test's own process; the DriveProgramTest cases start
 * the built program, feed it a script on standard input and read its exit code and answers. A lock
 * on the save folder plays the part of another running game.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "drive/DriveCommands.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/online/SDKComponent.h"
#include "game/shell/GameEntry.h"
#include "support/BuildYaml.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace Tarvok {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DriveTest : public GameTest {
protected:
    std::string Ask(std::string_view line) { return AnswerCommand(Drive(), line); }
};

TEST_F(DriveTest, TapsOnlyWhatAFingerCouldReach) {
    Boot();
    // The panel's centre is the origin and y grows upwards. Cover comes after Covered and so lies
    // over it, Outside is centred at 540 + 2000, beyond the width of 1080, and Faded has an alpha
    // of 0.
    Node* panel = BuildYaml(R"(
name: Panel
size: [1080, 1920]
Canvas: {overrideSorting: true, sortingOrder: 32000}
children:
  - {name: Covered, at: [0, -400], size: [200, 100], Image: {}, Button: {}}
  - {name: Cover, at: [0, -400], size: [300, 300], Image: {}}
  - {name: Outside, at: [2000, 0], size: [200, 100], Image: {}, Button: {}}
  - {name: Faded, size: [200, 100], CanvasGroup: {alpha: 0}, Image: {}, Button: {}}
  - name: Free
    at: [0, 400]
    size: [200, 100]
    Image: {}
    Button: {}
    children: [{name: Label, size: [150, 60], Text: {text: 好 的}}]
  - {name: Title, at: [0, 700], size: [150, 60], Text: {text: 好 的}}
)",
                            Scene::Current().Find("Game/UI/UI Form Instances"));
    std::vector<std::string> clicks;
    for (Button* button : panel->GetComponentsInChildren<Button>())
        button->onClick.Connect(button, [&, button] { clicks.push_back(button->GetNode()->Name()); });
    Step();

    // Free is centred at 540 and 960 + 400 = 1360, so with half its size taken off its corner is
    // at 440 and 1310.
    EXPECT_THAT(Ask("tree"), HasSubstr(R"(Panel/Free","rect":[440.0,1310.0,200.0,100.0],"enabled":true})"));
    // Title bears the same text but has no button; the click on Free shows that the label inside
    // the button was tapped.
    EXPECT_EQ(Ask("tap 好 的"), R"({"ok":true})");
    EXPECT_EQ(Ask("tap Panel/Free"), R"({"ok":true})");
    EXPECT_THAT(Ask("tap Covered"), HasSubstr("Panel/Cover' would take the press"));
    // "ree" is only a part of the name Free, which is not enough to match.
    for (const char* line : {"tap Outside", "tap Faded", "tap ree"})
        EXPECT_THAT(Ask(line), HasSubstr("nothing visible"));
    EXPECT_THAT(clicks, ElementsAre("Free", "Free"));
}

TEST_F(DriveTest, AdvertisementsEndAsToldAndAreRecorded) {
    Boot();
    std::vector<std::string> endings;
    for (const char* line : {"ads watch", "ads cancel"}) {
        Ask(line);
        GameEntry::SDK().ShowAD(
            &Drive(), static_cast<AdPlace>(2), [&] { endings.push_back("watched"); },
            [&] { endings.push_back("missed"); });
        Step();
    }
    EXPECT_THAT(endings, ElementsAre("watched", "missed"));
    // Asking hands the record over and empties it, so the second answer no longer has the call.
    EXPECT_THAT(Ask("native"), HasSubstr(R"(["showAD",2,"2"])"));
    EXPECT_THAT(Ask("native"), Not(HasSubstr("showAD")));
}

TEST_F(DriveTest, TimeAwayMovesTheDateButNotTheGame) {
    Boot();
    const double gameTime = Clock::Time();
    const int64_t date = Clock::UnixMilliseconds();
    // The argument is in seconds: 3600 of them are 3,600,000 milliseconds.
    Ask("away 3600");
    EXPECT_EQ(Clock::Time(), gameTime);
    EXPECT_EQ(Clock::UnixMilliseconds() - date, 3'600'000);
}

TEST_F(DriveTest, ARestartThatCanNotOpenTheSavesFailsWithTheFolderNamed) {
    // A flock belongs to the open file, not to the process, so this one stands in the way even of
    // a game opened in the same process.
    int folder = -1;
    EXPECT_THAT(
        [&] { Reopen(0, [&] { folder = open(Home().c_str(), O_RDONLY | O_CLOEXEC), flock(folder, LOCK_EX); }); },
        testing::ThrowsMessage<SaveFolderError>(HasSubstr(Home().string())));
    close(folder);
}

TEST(DriveProgramTest, AnswersEveryLineWithOneLineAndKeepsItsSaves) {
    const TemporaryFolder home;
    const std::string shot = home.Path() / "shot.png";
    // env -i empties the environment, so that no variable has a say in where the saves go.
    const std::vector<std::string> command{"env", "-i", Process::Built("tarvok-drive"), "--home", home.Path()};
    // Nine lines go in and eight answers come out, because nothing after quit is answered.
    Process first(command,
                  "prefs {\"a\": 1, \"b\": 0.5, \"c\": \"x\"}\nprefs {\"d\": 1, \"e\": []}\nstep 1\nfly\n"
                  "launch\nstep many\nshot " +
                      shot + "\nquit\nstep 1\n");
    ASSERT_EQ(first.Wait(), 0) << first.Errors();
    EXPECT_THAT(Split(Trim(first.Output()), '\n'),
                ElementsAre(R"({"ok":true,"values":{"a":1,"b":0.5,"c":"x"}})", HasSubstr("'e'"),
                            R"({"ok":false,"error":"the game has not been started"})", HasSubstr("unknown command"),
                            R"({"ok":true})", HasSubstr("'many'"), R"({"ok":true})", R"({"ok":true})"));
    EXPECT_TRUE(ReadFile(shot).value_or("").starts_with("\x89PNG"));

    // No quit here: the end of the input also ends the program with 0. The line with the list was
    // refused as a whole, so its good value "d" was not kept either.
    Process second(command, "prefs\n");
    ASSERT_EQ(second.Wait(), 0);
    EXPECT_THAT(second.Output(), HasSubstr(R"("a":1,"b":0.5,"c":"x")"));
    EXPECT_THAT(second.Output(), Not(HasSubstr(R"("d":)")));
}

// Without a save folder of its own the driver would play on the player's saves.
TEST(DriveProgramTest, RefusesAnEmptyOrMissingSaveFolder) {
    const TemporaryFolder data;
    for (const std::vector<std::string>& home : {std::vector<std::string>{}, {"--home", ""}, {"--home", " "}}) {
        // Saves that went to the default place would land in this data folder, which has to stay
        // empty.
        std::vector<std::string> command{"env", "-i", "XDG_DATA_HOME=" + data.Path().string(),
                                         Process::Built("tarvok-drive")};
        command.insert(command.end(), home.begin(), home.end());
        Process drive(command, "prefs {\"a\": 1}\nquit\n");
        EXPECT_EQ(drive.Wait(), 1) << drive.Output();
        EXPECT_THAT(drive.Errors(), HasSubstr("--home"));
        EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
    }
}

TEST(DriveProgramTest, ASaveFolderThatCanNotBeOpenedIsNamedAndEndsTheDrive) {
    const TemporaryFolder home;
    // O_CLOEXEC keeps the descriptor out of the driver, so the lock is held by this test alone.
    const int folder = open(home.Path().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    Process drive({"env", "-i", Process::Built("tarvok-drive"), "--home", home.Path()}, "start\nstep 1\n");
    EXPECT_EQ(drive.Wait(), 1);
    EXPECT_THAT(drive.Errors(), AllOf(HasSubstr(home.Path().string()), HasSubstr("another game")));
    close(folder);
}

}  // namespace
}  // namespace Tarvok
