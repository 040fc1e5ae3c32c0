/*
 * Starts a virtual X server, points the environment at it and drives the game's window from
 * outside.
 */
#include "support/DisplayTest.h"

#include <X11/Xlib.h>

#include "engine/core/Strings.h"

namespace Tarvok {

DisplayTest::DisplayTest() {
    // Xvfb writes its display number and then a newline, so waiting for the newline avoids reading
    // "1" out of "12".
    if (!Eventually([this] { return m_server.Output().ends_with('\n'); })) throw std::runtime_error(m_server.Errors());
    setenv("DISPLAY", (":" + std::string(Trim(m_server.Output()))).c_str(), 1);
    // Otherwise SDL could choose another video driver than X11.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

std::vector<std::string> DisplayTest::Xdotool(const std::string& commands) {
    // Split at spaces, so no single argument may contain one.
    return Split(Trim("xdotool search --sync --onlyvisible --name ^Tarvok$ " + commands), ' ');
}

void DisplayTest::CloseWindow() {
    Process search(Xdotool(""));
    search.Wait();
    const auto window = ParseNumber<::Window>(search.Output()).value();

    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // Xlib buffers the event; closing the display at the end of the scope sends it.
    XSendEvent(display.get(), window, False, NoEventMask, &event);
}

}  // namespace Tarvok
