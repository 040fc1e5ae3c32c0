/*
 * Plays whole runs of the game's start: a test may first set the configuration, the table files or
 * the save, then launches, steps frames and checks what is shown, which forms are open and which
 * errors came out. The Logo element stands for the loading screen being up. Login outcomes are
 * read from the stored login state, and damaged data from the names on the screen and in the
 * errors. The last test checks how long toasts stay.
 */
#include <cstring>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/platform/Saves.h"
#include "game/common/GMNotification.h"
#include "game/common/UiManager.h"
#include "game/framework_layer/UIExtension.h"
#include "game/player/GMDictionaryData.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/Constant.h"
#include "game/shell/UIFormId.h"
#include "support/GameTest.h"
#include "support/TestAssets.h"

namespace Tarvok {
namespace {

class LoadingScreenTest : public GameTest {
protected:
    // Returns in one of two states: the screen has already gone, or the guest button is showing
    // and the run waits for a tap. Callers tell them apart with IsUp().
    void LaunchUntilDataIsReady() {
        Drive().Launch();
        StepUntil([] { return !IsUp() || Shows("游客登录"); });
    }
    static bool IsUp() { return Find("Logo").has_value(); }
    static int LoginState() { return GMDictionaryData::Instance().GetInt(Constant::DataKey::LoginStaus, 0); }
};

TEST_F(LoadingScreenTest, WithoutAPanelThePlayerBecomesAGuest) {
    LaunchUntilDataIsReady();
    EXPECT_FALSE(IsUp());
    EXPECT_EQ(std::ranges::count(Drive().TakeNativeCalls(), "hideLogo", &NativeCall::method), 1);
    // Nothing was tapped, so the guest state has to come by itself, perhaps some frames after the
    // screen has gone.
    StepUntil([] { return LoginState() == 1000; });
}

TEST_F(LoadingScreenTest, ThePanelWaitsForALoginAndIsOfferedToAGuestAgain) {
    Configure(R"({"IsHaveLoginView": true})");
    // The second run proves that a guest login, state 1000, does not suppress the panel at the
    // next launch.
    for (int run = 0; run < 2; ++run) {
        LaunchUntilDataIsReady();
        Step(60);
        EXPECT_FALSE(Shows("加载中"));
        Shot("login");
        Tap("游客登录");
        StepUntil([] { return !IsUp(); });
        EXPECT_EQ(LoginState(), 1000);
        Reopen();
    }
}

TEST_F(LoadingScreenTest, AnAccountLoginIsAskedForOnlyOnce) {
    Configure(R"({"IsHaveLoginView": true})");
    LaunchUntilDataIsReady();
    Tap("账号登录");
    EXPECT_EQ(std::ranges::count(Drive().TakeNativeCalls(), "onLogin", &NativeCall::method), 1);
    Drive().Send("UserLoginData", R"({"openid": "someone", "type": 2})");
    StepUntil([] { return !IsUp(); });
    EXPECT_EQ(LoginState(), 1001);

    // State 1001 has to survive the restart: this launch must pass the screen without a tap.
    Reopen();
    LaunchUntilDataIsReady();
    EXPECT_FALSE(IsUp());
}

TEST_F(LoadingScreenTest, AFailedLoginIsToldOnThePanel) {
    // The test starts no server on this local port, so the login request has nothing to answer it.
    Configure(R"({"IsHaveLoginView": true, "ServerUrl": "http://127.0.0.1:9/"})");
    LaunchUntilDataIsReady();
    EXPECT_FALSE(Shows("登录失败"));
    Tap("游客登录");
    StepUntil([] { return Shows("登录失败"); });
    EXPECT_TRUE(IsUp());
}

TEST_F(LoadingScreenTest, OnlyTheFirstTowerOpensTheScreensBehindIt) {
    Start();
    EXPECT_TRUE(IsOpen(UIFormId::HomeLayer) && IsOpen(UIFormId::TweetForm));
    // With the home screen closed by hand, a second tower event that was still acted on would open
    // it again within the five steps.
    UIExtension::CloseUIForm(UIExtension::GetUIForm(UIFormId::HomeLayer));
    GMNotification::Instance().Push(nullptr, Constant::Notification::EventId_TowerReady, "HideLoading");
    Step(5);
    EXPECT_FALSE(IsOpen(UIFormId::HomeLayer) || IsOpen(UIFormId::BattleSceneForm));
}

TEST_F(LoadingScreenTest, NamesTablesThatAreTruncatedCorruptOrMissing) {
    const TestAssets assets(TestAssets::Contents::Baked);
    const auto fileOf = [](const char* table) { return AssetUtility::GetDataTableAsset(table, LoadType::Bytes); };
    // WithoutRow reads a record as a 4-byte length, then the row, which begins with a 4-byte id.
    // Ten bytes therefore end two bytes past the first id.
    assets.Write(fileOf("Ball"), Assets::ReadBytes(fileOf("Ball")).substr(0, 10));
    // Read as a signed 32-bit length, four 0xff bytes give -1.
    assets.Write(fileOf("Level"), std::string(64, '\xff'));
    assets.Remove(fileOf("Music"));

    Drive().Launch();
    Step(60);
    Shot("failure");
    EXPECT_TRUE(Shows("数据表加载失败"));
    const std::vector<std::string> errors = TakeErrors();
    for (const char* table : {"Ball", "Level", "Music"}) {
        EXPECT_TRUE(Shows(table)) << table;
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(table)));
    }
}

// The home screen can not be made without its template, and would leave the bar running for ever.
TEST_F(LoadingScreenTest, NamesAFileTheFirstScreensCanNotBeMadeWithout) {
    const TestAssets assets(TestAssets::Contents::Baked);
    assets.Remove(AssetUtility::GetUIFormAsset("HomeLayer"));
    Drive().Launch();
    StepUntil([] { return Shows("游戏资源加载失败"); });
    Shot("missing-file");
    EXPECT_TRUE(Shows("HomeLayer"));
    EXPECT_FALSE(Shows("加载中…"));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("HomeLayer.template")));
}

// The records of a table in the bytes form, but the one of that id.
std::string WithoutRow(const std::string& file, int32_t id) {
    // The file must consist of whole records, as nothing here checks the bounds. The length leaves
    // out its own four bytes: with length 20 at offset 0, the record takes 24 bytes and the next
    // begins at 24. Kept records are copied with their prefix, so the result has the same form; an
    // id that is not found changes nothing.
    std::string kept;
    for (size_t at = 0; at < file.size();) {
        int32_t length = 0;
        int32_t rowId = 0;
        // Records may begin at any offset, so the numbers are copied out rather than read through
        // a cast pointer.
        std::memcpy(&length, file.data() + at, sizeof length);
        std::memcpy(&rowId, file.data() + at + sizeof length, sizeof rowId);
        if (rowId != id) kept += file.substr(at, sizeof length + length);
        at += sizeof length + length;
    }
    return kept;
}

TEST_F(LoadingScreenTest, NamesTablesThatParseButLackARowTheGameNeeds) {
    const TestAssets assets(TestAssets::Contents::Baked);
    const auto fileOf = [](const char* table) { return AssetUtility::GetDataTableAsset(table, LoadType::Bytes); };
    assets.Write(fileOf("Level"), WithoutRow(Assets::ReadBytes(fileOf("Level")), 19));
    assets.Write(fileOf("Signin"), WithoutRow(Assets::ReadBytes(fileOf("Signin")), 3));
    // An empty file has no broken record to trip over, so only the row count can give it away.
    assets.Write(fileOf("Brick"), "");

    Drive().Launch();
    Step(60);
    EXPECT_TRUE(Shows("数据表加载失败"));
    const std::vector<std::string> errors = TakeErrors();
    for (const auto& [table, fault] :
         {std::pair{"Level", "row 19 is missing"}, {"Signin", "row 3 is missing"}, {"Brick", "0 rows"}}) {
        EXPECT_TRUE(Shows(table)) << table;
        // Both parts must stand in the same message; two separate checks could be met by errors
        // about different tables.
        EXPECT_THAT(errors, testing::Contains(testing::AllOf(testing::HasSubstr(table), testing::HasSubstr(fault))));
    }
    Step(60);
    EXPECT_TRUE(IsUp());
    EXPECT_FALSE(IsOpen(UIFormId::HomeLayer));
}

TEST_F(LoadingScreenTest, ADamagedSaveIsAnnouncedOnceTheScreenIsGone) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the callback returns.
    Reopen(0, [this] { std::ofstream(Home() / Saves::kFileName) << std::string(4096, 'x'); });
    LaunchUntilDataIsReady();
    StepUntil([] { return Shows("存档损坏"); });
    Step(20);
    Shot("notice");
    TakeErrors();
}

using ToastTest = GameTest;

TEST_F(ToastTest, EachShowsItsOwnTextForTwoSeconds) {
    Boot();
    UiManager::Instance().ShowMsgForm("钻石不足");
    StepSeconds(1);
    UiManager::Instance().ShowMsgForm("请检查您的网络...");
    // The first toast is now 1.9 s old and still up. After 0.3 s more it is 2.2 s old and gone,
    // while the second, at 1.2 s, stays.
    StepSeconds(0.9);
    EXPECT_TRUE(Shows("钻石不足"));
    Shot("toast");
    StepSeconds(0.3);
    EXPECT_FALSE(Shows("钻石不足"));
    EXPECT_TRUE(Shows("请检查您的网络..."));
    AwaitClosed(UIFormId::ShowMsgForm);

    // Opened directly with a number instead of a message, the form shows an empty text and still
    // has to close by itself.
    Open(UIFormId::ShowMsgForm, 5);
    EXPECT_EQ(Find("Message")->text.value_or(""), "");
    AwaitClosed(UIFormId::ShowMsgForm);
}

}  // namespace
}  // namespace Tarvok
