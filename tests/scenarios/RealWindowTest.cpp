/*
 * Runs the built game as a process of its own in a real window, moves its mouse with xdotool, and
 * judges it by its exit code, its error output, its log and its saves. Rehearse first plays the
 * same steps inside the test to learn where the buttons lie, and MoveTo turns those canvas points
 * into window pixels. As the test can not tell when the game is ready for a press, Repeat makes a
 * gesture again until the log or the save shows its effect. Each effect must therefore stay
 * recognisable when a gesture happens more than once.
 */
#include <fmt/core.h>

#include "drive/Driver.h"
#include "engine/core/Fields.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/platform/SaveFile.h"
#include "engine/scene/Node.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UICellEntity.h"
#include "game/player/GMUserData.h"
#include "game/player/GridDataList.h"
#include "game/shell/Constant.h"
#include "game/startup/SaveTroubleScreen.h"
#include "support/DisplayTest.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;

// Without black pieces a held button passes a stage, however slowly the machine draws.
constexpr std::string_view kSettings = R"({"IsDebugNoObstacle": true, "LocalServer": {"notices": []}})";

// Where to press, in canvas units.
struct Places {
    Vec2 buy, firstCell, secondCell, takeBall, play, collect;
    Vec2 tower{540, 500};
};

// Plays the same way once without a window, so that the test knows nothing of the layout.
Places Rehearse() {
    // The steps keep the order of the real run, since a target is looked up only after the step
    // before it has brought it on screen: buy, merge, take the new ball, play, hold, collect.
    const TemporaryFolder home;
    Driver driver({.home = home.Path()}, GameSettings::Parse(kSettings));
    const auto tap = [&](std::string_view target) {
        // Three seconds at 60 frames let the screen come to rest, so that the point found is where
        // the button stays. It is read before the tap, which may take the button away.
        driver.Step(180);
        const Vec2 point = FindPressPoint(target);
        driver.TapAt(point);
        return point;
    };
    driver.Start();
    Places places;
    places.buy = tap("BuyButton");
    driver.Step(60);
    places.firstCell = SynthesisHelper::Instance().Cells().at(0)->GetNode()->Position();
    places.secondCell = SynthesisHelper::Instance().Cells().at(1)->GetNode()->Position();
    driver.Drag(places.firstCell, places.secondCell);
    places.takeBall = tap("OnReceive");
    places.play = tap("PlayButton");
    driver.Step(60);
    driver.Down(places.tower);
    driver.Step(400);
    driver.Up();
    places.collect = tap("OnBtnClick");
    return places;
}

// Where the way out of the window that tells why the game can not start lies, found without a window.
Vec2 RehearseSaveTrouble() {
    Application trouble({});
    // Shows the same cause, InUse, that the test brings about with two games on one folder.
    trouble.LoadScene(
        [](Node& root) {
            root.GetComponent<SaveTroubleScreen>()->Show({"/", SaveFolderError::Cause::InUse, "in use"});
        },
        SaveTroubleScreen::kScene);
    trouble.Step();
    return FindPressPoint("OnQuit");
}

// The canvas is 1080 by 1920 with y upwards, the window 360 by 640 with y downwards. The tower at
// (540, 500) becomes 540 / 3 = 180 and (1920 - 500) / 3 = 473. %1 is the first window that
// xdotool's search found, and the space at the end lets commands be strung together.
std::string MoveTo(Vec2 point) {
    return fmt::format("mousemove --window %1 {} {} ", static_cast<int>(point.x / 3),
                       static_cast<int>((1920 - point.y) / 3));
}

std::string Click(Vec2 point) {
    return MoveTo(point) + "click 1 sleep 0.4 ";
}

// The game as a player runs it. The test sees only what the game writes into its save folder.
class RealWindowTest : public DisplayTest {
protected:
    void Launch() {
        const fs::path settings = m_home.Path() / "settings.json";
        WriteFile(settings, kSettings);
        // Counted before the start, because the log of an earlier run lies in the same folder and
        // would otherwise pass for the new game's.
        const size_t homeOpenings = Logged("Open HomeLayer");
        // OpenAL's null driver lets the game run without a sound device. The size has to stay a
        // third of the canvas, as MoveTo divides by 3.
        m_game.emplace(std::vector<std::string>{"env", "ALSOFT_DRIVERS=null", Process::Built("tarvok"), "--home",
                                                m_home.Path(), "--config", settings, "--size", "360x640"});
        ASSERT_TRUE(Eventually([&] { return Logged("Open HomeLayer") > homeOpenings; })) << m_game->Errors();
    }

    void Close() {
        CloseWindow();
        EXPECT_EQ(m_game->Wait(), 0);
        // Anything at all on the error output fails the test, even when the game ends with 0.
        EXPECT_EQ(m_game->Errors(), "");
    }

    // A player who sees no answer tries again.
    static bool Repeat(const std::string& gesture, const std::function<bool()>& hasWorked) {
        // The gesture comes first and the check after it, so a save that lags behind can cause one
        // gesture more than was needed.
        return Eventually([&] { return Process(Xdotool(gesture)).Wait() == 0 && hasWorked(); });
    }

    void PassStage(const Places& places, const std::string& wayToPlay, int stage) {
        const size_t homeOpenings = Logged("Open HomeLayer");
        const std::string hold = MoveTo(places.tower) + "mousedown 1 sleep 1.5 mouseup 1";
        // The way to the stage and the hold are one gesture, so a retry goes through both again.
        // Stage 1 counts as passed when the saved GameLevel is 2.
        ASSERT_TRUE(Repeat(wayToPlay + hold, [&] { return Player().GameLevel == stage + 1; }));
        ASSERT_TRUE(Repeat(Click(places.collect), [&] { return Logged("Open HomeLayer") > homeOpenings; }));
    }

    size_t Logged(std::string_view text) const {
        size_t count = 0;
        for (const fs::directory_entry& file : fs::directory_iterator(m_home.Path())) {
            const std::string log = file.path().extension() == ".txt" ? ReadFile(file).value_or("") : "";
            // Adds up the matches in every .txt file of the folder, those of earlier runs
            // included. Callers therefore compare with a count taken before, not with a fixed
            // number.
            for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
        }
        return count;
    }

    // From a copy, since the game keeps its save file locked. Empty when the copy caught it in the middle of a write.
    template <class Record>
    Record Saved(std::string_view key) const try {
        const TemporaryFolder copy;
        // The newest writes can still be in SQLite's write-ahead file, so the database alone could
        // show an old state. Either file may be missing.
        for (const char* name : {"Save.db", "Save.db-wal"})
            if (const auto bytes = ReadFile(m_home.Path() / name)) WriteFile(copy.Path() / name, *bytes);
        // A key that is not there yet gives a default record, just as a damaged copy does, so that
        // a caller within Repeat simply asks again.
        for (const SavedEntry& entry : SaveFile(copy.Path() / "Save.db").Load())
            if (entry.store == StoreId::Preferences && entry.key == key)
                return FromJson<Record>(std::get<std::string>(*entry.value));
        return {};
    } catch (const DamagedSaveFile&) {
        return {};
    }

    GMUserData Player() const { return Saved<GMUserData>(Constant::DataKey::UsetData); }

    bool BoardHolds(int ballId, int count) const {
        // At least that many, since a repeated click on the buy button may have bought more than
        // one.
        return std::ranges::count(Saved<GridDataList>(Constant::DataKey::GridDataList).Cells(), ballId,
                                  &GridData::BallId) >= count;
    }

    std::optional<Process> m_game;
};

TEST_F(RealWindowTest, ANewPlayerMergesPassesAStageClosesTheWindowAndGoesOnNextTime) {
    const Places places = Rehearse();
    // The pauses keep press, move and release apart, so that the game can see them in different
    // frames as a drag.
    const std::string merge =
        MoveTo(places.firstCell) + "mousedown 1 sleep 0.2 " + MoveTo(places.secondCell) + "sleep 0.2 mouseup 1 sleep 1";

    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(Repeat(Click(places.buy), [&] { return BoardHolds(0, 2); }));
    ASSERT_TRUE(Repeat(merge, [&] { return BoardHolds(1, 1); }));
    ASSERT_NO_FATAL_FAILURE(PassStage(places, Click(places.takeBall) + Click(places.play), 1));
    Close();
    const GMUserData first = Player();
    // The merge made ball 1, which is the second level.
    EXPECT_EQ(first.BallLevel, 2);

    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(PassStage(places, Click(places.play), 2));
    Close();
    EXPECT_TRUE(BoardHolds(1, 1));
    EXPECT_GT(Player().Gold, first.Gold);
}

TEST_F(RealWindowTest, AGameThatCanNotOpenItsSavesSaysWhyInAWindowOfItsOwnUntilThePlayerQuits) {
    const Vec2 quit = RehearseSaveTrouble();
    // Holds the save folder inside the test's own process until the test ends. Were it gone
    // earlier, the launched game would open its saves and show no trouble.
    const Application first({.home = m_home.Path()});
    Process game(
        {"env", "ALSOFT_DRIVERS=null", Process::Built("tarvok"), "--home", m_home.Path(), "--size", "360x640"});
    ASSERT_EQ(Process(Xdotool("")).Wait(), 0) << game.Errors();
    // Without waiting for the window, which goes as the game ends.
    const auto onWindow = [](const std::string& commands) {
        return Process(Split(Trim("xdotool search --onlyvisible --name ^Tarvok$ " + commands), ' ')).Wait() == 0;
    };
    // A click that fails is not enough, as the window may still stand. Only when the bare search
    // fails as well is it gone, otherwise the click is made again.
    EXPECT_TRUE(Eventually([&] { return !onWindow(Click(quit)) && !onWindow(""); }));
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), testing::AllOf(testing::HasSubstr(m_home.Path().string()),
                                              testing::HasSubstr("another game is already running on it")));
}

}  // namespace
}  // namespace Tarvok
