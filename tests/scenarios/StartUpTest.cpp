/*
 * Launches the game in each test and checks what start-up leaves behind: native calls, stored
 * settings, logged errors and text on the screen. Tests about damaged assets set up a TestAssets,
 * change files through it and only then launch, so that the loaders meet the changed files. Taking
 * the native calls also empties their list, so a later count covers only what came after the
 * earlier one.
 */
#include <cstring>
#include <span>

#include "drive/TowerPlayer.h"
#include "engine/core/Assets.h"
#include "engine/platform/Preferences.h"
#include "framework/DebuggerComponent.h"
#include "framework/LocalizationComponent.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UIFormId.h"
#include "game/shell/rows/TowerRows.h"
#include "game/startup/ProcedureMain.h"
#include "game/tower/road/RoadHelper.h"
#include "support/GameTest.h"
#include "support/TestAssets.h"

namespace Tarvok {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class StartUpTest : public GameTest {
protected:
    // How many of the calls have that first argument.
    static auto Count(const std::vector<NativeCall>& calls, const NativeValue& first) {
        // Calls without arguments are sorted out first, because element 0 of an empty vector must
        // not be read.
        return std::ranges::count_if(
            calls, [&](const NativeCall& call) { return !call.arguments.empty() && call.arguments[0] == first; });
    }
    static auto CountNamed(const std::vector<NativeCall>& calls, const char* name) {
        return Count(calls, std::string(name));
    }
};

TEST_F(StartUpTest, FirstTimeEventsAreSentOncePerInstallation) {
    Boot();
    auto calls = Drive().TakeNativeCalls();
    for (const int id : {20001, 10000, 20007}) EXPECT_EQ(Count(calls, id), 1) << id;
    // The second launch sends 10000 again but neither 20001 nor 20007, so those two depend on a
    // record that outlives the first run.
    Reopen();
    Boot();
    calls = Drive().TakeNativeCalls();
    EXPECT_EQ(Count(calls, 10000), 1);
    EXPECT_EQ(Count(calls, 20001) + Count(calls, 20007), 0);
}

TEST_F(StartUpTest, StoredSettingsApplyAndOnlyAnUnsupportedLanguageIsReplaced) {
    // The stored and the used language are separate: all three cases run in English, but only
    // French is overwritten in the settings. Korean and the text "?!" stay as they were stored.
    for (const auto& [stored, kept] : {std::pair{"Korean", "Korean"}, {"French", "English"}, {"?!", "?!"}}) {
        Reopen();
        StoredSettings().SetString("Setting.Language", stored);
        StoredSettings().SetInt("Setting.MusicMuted", 1);
        Boot();
        EXPECT_EQ(StoredSettings().GetString("Setting.Language"), kept);
        EXPECT_EQ(GameEntry::Localization().CurrentLanguage, Language::English);
        EXPECT_TRUE(SoundExtension::IsMuted("Music"));
        EXPECT_FALSE(SoundExtension::IsMuted("UISound"));
    }
}

TEST_F(StartUpTest, ATruncatedTableKeepsStartUpWaiting) {
    const TestAssets assets(TestAssets::Contents::Baked);
    const std::string table = AssetUtility::GetDataTableAsset("Ball", LoadType::Bytes);
    assets.Write(table, Assets::ReadBytes(table).substr(0, 10));
    Drive().Launch();
    // Start-up is meant to hang here, so the test steps a fixed number of frames instead of
    // awaiting the end. Over these 120 frames the error may be logged only once.
    Step(120);
    EXPECT_TRUE(GameEntry::Procedure().Current<ProcedurePreload>());
    EXPECT_THAT(TakeErrors(), Contains(StartsWith("Can not load data table 'Ball'")).Times(1));
}

// All but the last brick are models that no shape describes, and the last builds every tower.
TEST_F(StartUpTest, ABrickThatCannotBeBuiltIsLeftOut) {
    const TestAssets assets(TestAssets::Contents::Baked);
    const std::string table = AssetUtility::GetDataTableAsset("Brick", LoadType::Bytes);
    const std::string records = Assets::ReadBytes(table);
    std::string changed;
    // Each record is a four-byte length followed by that many bytes. With payloads of 20 and 30
    // bytes the records start at 0 and 24, and the loop ends at 58.
    for (size_t at = 0; at < records.size();) {
        int32_t length = 0;
        // Copied as bytes, since a record can start at an address that is not aligned for an
        // int32_t.
        std::memcpy(&length, records.data() + at, sizeof length);
        DRBrick brick;
        brick.ParseDataRow(std::as_bytes(std::span(records.data() + at + sizeof length, length)));
        at += sizeof length + length;
        // The position has already moved past this record, so the condition is false only for the
        // last one, which keeps its brick.
        if (at < records.size()) brick.BrickID = 9999;
        changed += brick.ToRecord();
    }
    assets.Write(table, changed);
    Start();
    EXPECT_EQ(RoadHelper::Instance()->BrickID(), 2211);
}

TEST_F(StartUpTest, AMissingAtlasOrTemplateDoesNot) {
    const TestAssets assets(TestAssets::Contents::Baked);
    assets.Remove(AssetUtility::GetAtlasAsset("UIHomeAtlas"));
    assets.Remove(AssetUtility::GetEntityAsset("Brick/Tower_Layer_Star8"));
    Boot();
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, Contains(StartsWith("Can not load atlas 'UIHomeAtlas'")));
    EXPECT_THAT(errors, Contains(HasSubstr("Tower_Layer_Star8")));
}

// Without the home screen's atlas a player still gets the board and the stages, with gaps where its sprites would be.
TEST_F(StartUpTest, WithoutAnAtlasTheGameIsPlayedWithGapsEachToldOnce) {
    const TestAssets assets(TestAssets::Contents::Baked);
    assets.Remove(AssetUtility::GetAtlasAsset("UIHomeAtlas"));
    Start();
    Shot("without-atlas");
    // The second round brings the home screen up again, which gives a gap the chance to be told
    // twice.
    for (int stage = 0; stage < 2; ++stage) {
        Tap("OnPlayGame");
        AwaitOpen(UIFormId::BattleSceneForm);
        ASSERT_TRUE(TowerPlayer(Drive()).Play());
        AwaitOpen(UIFormId::BattleResultForm);
        StepSeconds(1);
        Tap("OnBtnClick");
        AwaitOpen(UIFormId::HomeLayer);
    }
    std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("'UIHomeAtlas/home_diyuanniu_1'")));
    std::ranges::sort(errors);
    // Sorting has put equal messages side by side, so any repeat is found here. The text after <<
    // is evaluated only when the expectation fails, so the end iterator is not dereferenced.
    EXPECT_EQ(std::ranges::adjacent_find(errors), errors.end()) << *std::ranges::adjacent_find(errors);
}

TEST_F(StartUpTest, EveryMinuteIsStampedAndReportedAndTheSessionOnce) {
    Drive().Launch();
    StepSeconds(59.5);
    EXPECT_EQ(Count(Drive().TakeNativeCalls(), 10010), 0);
    // The clock goes from 59.5 to 60.5 seconds here and to 121.5 with the 61 below, so each
    // stretch crosses one full minute.
    StepSeconds(1);
    auto calls = Drive().TakeNativeCalls();
    EXPECT_EQ(Count(calls, 10010), 1);
    EXPECT_EQ(CountNamed(calls, "play_session"), 1);
    EXPECT_TRUE(StoredSettings().HasKey("play.offlineTime"));
    StepSeconds(61);
    calls = Drive().TakeNativeCalls();
    EXPECT_EQ(Count(calls, 10010), 1);
    EXPECT_EQ(CountNamed(calls, "play_session"), 0);
}

TEST_F(StartUpTest, TheDebuggerShowsTheFrameTimeAndTheLatestLog) {
    Boot();
    GameEntry::Debugger().SetActiveWindow(true);
    StepSeconds(2);
    Log::Warning("something odd");
    StepSeconds(0.5);
    // One frame at sixty a second lasts 1000 / 60 = 16.7 ms.
    EXPECT_TRUE(Shows("16.7 ms") && Shows("Warning: something odd"));
    Shot("debugger");
    GameEntry::Debugger().SetActiveWindow(false);
    Step();
    EXPECT_FALSE(Shows("16.7 ms"));
}

}  // namespace
}  // namespace Tarvok
