#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/Process.h"

namespace Tarvok {

// A test with a virtual display of its own, for a real window worked by real events.
class DisplayTest : public testing::Test {
protected:
    DisplayTest();

    // A command line that waits for the game's window, which the commands then call %1.
    static std::vector<std::string> Xdotool(const std::string& commands);
    // Asks as a window manager does when the player clicks the window's cross.
    static void CloseWindow();

    TemporaryFolder m_home;

private:
    Process m_server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset", "-nolisten", "tcp"}};
};

}  // namespace Tarvok
