#include "desktop/native/DesktopNativeLayer.h"

#include <csignal>

#include "desktop/native/PlaceholderAd.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "game/online/SDKComponent.h"
#include "game/online/sdk/JniService.h"
#include "support/OnlineTest.h"

namespace Tarvok {
namespace {

using testing::HasSubstr;

class DesktopNativeLayerTest : public OnlineTest {
protected:
    static constexpr int kAdFrames = static_cast<int>(PlaceholderAd::kSeconds * 60);

    void ShowAd() {
        GameEntry::SDK().ShowAD(
            &m_owner, AdPlace::SignIn, [this] { m_ends += "watched"; }, [this] { m_ends += "missed"; });
        Step();
    }
    static void Click(Vec2 pressAt, Vec2 releaseAt) {
        Input::QueuePress(pressAt);
        Step();
        EXPECT_FALSE(Input::PointerHeld()) << "the game got the press";
        Input::QueueMove(releaseAt);
        Input::QueueRelease();
        Step(2);
    }
    static std::string Contents(const std::string& name) { return ReadFile(Device::DataFolder() / name).value_or(""); }

    std::string m_ends;
};

TEST_F(DesktopNativeLayerTest, TheGameStandsStillUntilTheAdvertisementHasPaid) {
    ShowAd();
    const double gameTime = Clock::Time();
    Step(kAdFrames - 5);
    EXPECT_EQ(m_ends, "");
    EXPECT_EQ(Clock::Time(), gameTime);

    Step(10);
    EXPECT_EQ(m_ends, "watched");
    EXPECT_GT(Clock::Time(), gameTime);
    EXPECT_EQ(Scene::Current().Find("PlaceholderAd"), nullptr);
    Input::QueuePress({10, 10});
    Step();
    EXPECT_TRUE(Input::PointerPressed());
}

TEST_F(DesktopNativeLayerTest, OnlyAClickOnItsButtonCancelsTheAdvertisement) {
    ShowAd();
    const Vec2 cancel = CanvasScaler::CanvasToScreen(Scene::Current().Find("PlaceholderAd/Cancel")->Position());
    const Vec2 elsewhere(200, 200);
    Click(elsewhere, elsewhere);
    Click(elsewhere, cancel);
    Click(cancel, elsewhere);
    EXPECT_EQ(m_ends, "");
    Click(cancel, cancel);
    Step(kAdFrames);
    EXPECT_EQ(m_ends, "missed");
}

TEST_F(DesktopNativeLayerTest, AnalyticsStayWithinTwoFiles) {
    const std::string padding(1000, 'x');
    for (int i = 0; i < 1000; ++i) GameEntry::SDK().AppLogEvent("filler", {{"padding", padding}});
    GameEntry::SDK().OnEvent(AnalyticsEvent::AdRequested, "7");

    const std::string file = DesktopNativeLayer::kAnalyticsFile;
    EXPECT_THAT(Contents(file), testing::EndsWith(",\"onEvent\",20000,\"7\"]\n"));
    EXPECT_LE(Contents(file).size(), AnalyticsFile::kMaxBytes);
    EXPECT_NEAR(Contents(file + ".old").size(), AnalyticsFile::kMaxBytes - 1000, 1000);
}

TEST_F(DesktopNativeLayerTest, AnswersEveryCallOfTheGame) {
    const std::vector<std::pair<std::string, std::vector<NativeValue>>> calls = {
        {"login", {}},
        {"onLogin", {1}},
        {"onEvent", {20000}},
        {"onEvent", {110001, "ShowAD|3"}},
        {"onEvent", {"named", "a", "1", "b", "2"}},
        {"sentTeaEventUtilsAndroid", {"gt_log_in", ""}},
        {"share", {"ttt", "ttt2", "ttt3"}},
        {"setPlayerLevel", {3}},
        {"setUserLevelAndroid", {3}},
        {"bonus", {5, 1}},
        {"buy", {"ball", 1.0f}},
        {"crossEvent", {2, 1}},
        {"rate", {}},
        {"hideLogo", {}},
        {"vibrate", {60}},
        {"hideAdBanner", {}},
        {"submitScoreToGP", {1, 900}},
        {"openGPLeaderboards", {}},
        {"copyTextToClipboard", {"code"}},
    };
    for (const auto& [method, arguments] : calls) EXPECT_NO_THROW(JniService::Call(method, arguments)) << method;
    EXPECT_EQ(std::get<std::string>(JniService::Call("getABTestKeyValueAndroid", {"ui_button_test", "2"})), "2");
    EXPECT_TRUE(std::get<bool>(JniService::Call("getNetState")));
    EXPECT_EQ(std::get<std::string>(JniService::Call("GetDeviceIdAS")), Device::UniqueIdentifier());
    EXPECT_FALSE(std::get<std::string>(JniService::Call("getChannel")).empty());
    EXPECT_FALSE(std::get<bool>(JniService::Call("joinQQGroup", {"key"})));
    EXPECT_THROW(JniService::Call("launchRocket"), std::runtime_error);
}

TEST_F(DesktopNativeLayerTest, CopiesToTheClipboard) {
    GameEntry::SDK().CopyToClipboard("见面礼");
    EXPECT_EQ(Input::Clipboard(), "见面礼");
}

TEST_F(DesktopNativeLayerTest, ACrashLeavesAReport) {
    GameEntry::SDK().SetActive(true);
    Step();
    EXPECT_DEATH(raise(SIGSEGV), "");
    EXPECT_THAT(Contents(DesktopNativeLayer::kCrashFile), HasSubstr("SIGSEGV"));

    const auto fail = [] { throw std::runtime_error("out of balls"); };
    EXPECT_DEATH([&]() noexcept { fail(); }(), "");
    EXPECT_THAT(Contents(DesktopNativeLayer::kCrashFile), HasSubstr("out of balls"));
}

}  // namespace
}  // namespace Tarvok
