#include <fstream>

#include "engine/core/Assets.h"
#include "engine/platform/Saves.h"
#include "game/common/StringUtils.h"
#include "game/framework_layer/UIFormId.h"
#include "game/framework_layer/UiManager.h"
#include "game/player/GMDictionaryData.h"
#include "game/shell/Constant.h"
#include "support/GameTest.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;

class LoadingScreenTest : public GameTest {
protected:
    void LaunchUntilDataIsReady() {
        Drive().Launch();
        StepUntil([] { return !IsUp() || Shows("游客登录"); });
    }
    static bool IsUp() { return Find("Logo").has_value(); }
    static int LoginState() { return GMDictionaryData::Instance().GetInt(Constant::DataKey::LoginStaus, 0); }

    // Has the game read a copy of the assets, and gives the folder of its tables.
    fs::path CopyAssets() {
        fs::copy(PathExtension::Assets2SystemPath("Assets"), Home() / "Assets", fs::copy_options::recursive);
        Assets::SetRoot(Home());
        return Home() / "Assets/GameMain/DataTables";
    }
};

TEST_F(LoadingScreenTest, WithoutAPanelThePlayerBecomesAGuest) {
    LaunchUntilDataIsReady();
    EXPECT_FALSE(IsUp());
    EXPECT_EQ(std::ranges::count(Drive().TakeNativeCalls(), "hideLogo", &NativeCall::method), 1);
    StepUntil([] { return LoginState() == 1000; });
}

TEST_F(LoadingScreenTest, ThePanelWaitsForALoginAndIsOfferedToAGuestAgain) {
    Configure(R"({"IsHaveLoginView": true})");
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

    GMDictionaryData::Instance().SetValue(Constant::DataKey::LoginStaus, 1001);
    LaunchUntilDataIsReady();
    EXPECT_FALSE(IsUp());
}

TEST_F(LoadingScreenTest, NamesTablesThatAreTruncatedCorruptOrMissing) {
    const fs::path tables = CopyAssets();
    fs::resize_file(tables / "Ball.bytes", fs::file_size(tables / "Ball.bytes") - 3);
    std::ofstream(tables / "Level.bytes") << std::string(64, '\xff');
    fs::remove(tables / "Music.bytes");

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

TEST_F(LoadingScreenTest, ADamagedSaveIsAnnouncedOnceTheScreenIsGone) {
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
    StepSeconds(0.9);
    EXPECT_TRUE(Shows("钻石不足"));
    Shot("toast");
    StepSeconds(0.3);
    EXPECT_FALSE(Shows("钻石不足"));
    EXPECT_TRUE(Shows("请检查您的网络..."));
    AwaitClosed(UIFormId::ShowMsgForm);

    Open(UIFormId::ShowMsgForm, 5);
    EXPECT_EQ(Find("Message")->text.value_or(""), "");
    AwaitClosed(UIFormId::ShowMsgForm);
}

}  // namespace
}  // namespace Tarvok
