/*
 * Queues input, window sizes, frame times and messages, and checks what the engine shows for them.
 * Input and messages queued between two calls of Step show after the next one at the earliest, and
 * the tests compare the state frame by frame to see what is merged, what is spread out and what is
 * carried over.
 */
#include "engine/platform/Input.h"

#include "engine/platform/MainLoop.h"
#include "engine/platform/NativeLayer.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Binder.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using InputTest = RunTest;

TEST_F(InputTest, QuickClicksAndDragsAreSpreadOverFramesAndNoneIsLost) {
    // No press came before this release, so it takes no frame.
    Input::QueueRelease();
    Input::QueuePress({1, 0});
    Input::QueueRelease();
    Input::QueuePress({2, 0});
    // Both moves fall into one frame, which shows the last, 4. They may not join the frame of the
    // press, which has to show 2, where it happened.
    Input::QueueMove({3, 0});
    Input::QueueMove({4, 0});
    Input::QueueRelease();
    Input::QueueMove({5, 0});

    std::vector<std::string> frames;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        frames.push_back(fmt::format("{}{}{}{}", Input::PointerPressed() ? "pressed " : "",
                                     Input::PointerHeld() ? "held " : "", Input::PointerReleased() ? "released " : "",
                                     Input::PointerPosition().x));
    }
    EXPECT_THAT(frames, ElementsAre("pressed held 1", "released 1", "pressed held 2", "held 4", "released 4", "5"));
}

TEST_F(InputTest, KeystrokesAndTheWheelLastAFrameAndACompositionUntilItsTextArrives) {
    Input::QueueComposition("ni");
    // Turns within a frame add up: 1 + 2 = 3.
    Input::QueueWheel({0, 1});
    Input::QueueWheel({0, 2});
    Step();
    EXPECT_EQ(Input::Wheel().y, 3);
    Step();
    EXPECT_EQ(Input::Wheel().y, 0);
    EXPECT_EQ(Input::Composition(), "ni");

    Input::QueueKeystroke("你");
    Input::QueueKeystroke(EditKey::Backspace);
    Step();
    EXPECT_THAT(Input::Keystrokes(), ElementsAre(Keystroke("你"), Keystroke(EditKey::Backspace)));
    EXPECT_EQ(Input::Composition(), "");
    Step();
    EXPECT_THAT(Input::Keystrokes(), IsEmpty());
}

using ScreenTest = RunTest;

TEST_F(ScreenTest, AWideWindowGetsSideBarsAndATallOneATallerViewport) {
    Screen::SetWindowSize({1000, 960});
    // The 1000 - 540 = 460 pixels left over are split into two bars of 230.
    EXPECT_EQ(Screen::Size(), Vec2(540, 960));
    EXPECT_EQ(Screen::ViewportOrigin(), PixelSize(230, 0));
    Screen::SetWindowSize({540, 1200});
    EXPECT_EQ(Screen::Size(), Vec2(540, 1200));
    EXPECT_EQ(Screen::ViewportOrigin(), PixelSize(0, 0));
}

TEST(FrameTimeSnapperTest, EvensOutJitterAndLosesNoTime) {
    constexpr double kPeriod = 1.0 / 60;
    FrameTimeSnapper snapper;
    // 2 + 3 + 2 + 3 + 2 = 12 ticks of 1/144 are exactly five periods, so nothing is owed when the
    // long frame of 2 seconds comes.
    for (const double ticks : {2, 3, 2, 3, 2}) EXPECT_EQ(snapper.Snap(ticks / 144, kPeriod), kPeriod);
    EXPECT_NEAR(snapper.Snap(2, kPeriod), 2, 1e-9);

    double total = 0;
    // A frame of 1/50 is 1.2 periods. Rounding each to one period would give 83.3 seconds instead
    // of 100, so the snapper has to carry the rest over.
    for (int frame = 0; frame < 5000; ++frame) total += snapper.Snap(1.0 / 50, kPeriod);
    EXPECT_NEAR(total, 100, kPeriod);
}

struct Receiver : Component {
    std::vector<std::string> texts;

    void Hear(const std::string& text) {
        texts.push_back(text);
        // Sent while a message is being delivered, so it waits for the next frame rather than
        // arriving in this one.
        if (text == "ping") NativeLayer::SendMessage("Bridge", "Hear", "pong");
    }
    void Bind(Binder& binder) override { TARVOK_HANDLER(binder, Hear); }
};

using NativeLayerTest = RunTest;

TEST_F(NativeLayerTest, AMessageReachesItsNodeInTheNextFrame) {
    Receiver* receiver = Node::Create("Bridge", Node::Create("Root"))->AddComponent<Receiver>();
    NativeLayer::SendMessage("Nobody", "Hear");
    NativeLayer::SendMessage("Root/Bridge", "Hear", "ping");
    EXPECT_THAT(receiver->texts, IsEmpty());
    Step();
    EXPECT_THAT(receiver->texts, ElementsAre("ping"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Nobody")));
    Step();
    EXPECT_THAT(receiver->texts, ElementsAre("ping", "pong"));
}

}  // namespace
}  // namespace Tarvok
