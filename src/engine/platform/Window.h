#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Screen.h"

namespace Tarvok {

struct Screenshot;
struct SystemInformation;

// The run's window with its OpenGL ES 3 context. Opening throws std::runtime_error with a message for the player.
namespace Window {

// Without a size, a portrait window that fits the screen.
void Open(std::optional<PixelSize> size);
// A context that needs no display, for tools and tests, as large as Screen's window is now. Does nothing when the
// run has a context already.
void OpenOffscreen();
bool HasContext();
// There is a window that the player can see.
bool IsOpen();
// Draws the scene into the viewport.
void Draw();
// Draws and reads the viewport back, offscreen when there is no context yet. Nothing in it waits for its pictures.
Screenshot DrawScreenshot();

// The rest is for an open window.

// Hands what the player did to Input and Screen, waiting this long for something to happen. Closing the window,
// SIGINT and SIGTERM ask the application to quit.
void TakeEvents(double waitSeconds = 0);
bool IsMinimised();
// From the bytes of a picture file.
void SetIcon(std::string_view picture);
// Shows what was drawn.
void Present();

std::string Clipboard();
void SetClipboard(const std::string& text);
void DescribeGraphics(SystemInformation& information);

}  // namespace Window
}  // namespace Tarvok
