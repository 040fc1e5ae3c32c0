#pragma once

#include <optional>

#include "engine/platform/Screen.h"

namespace Tarvok {

// The run's window with its OpenGL ES 3 context, which stays current until the run's services are gone.
// Opening throws std::runtime_error with a message for the player.
namespace Window {

// Without a size, a portrait window that fits the screen.
void Open(std::optional<PixelSize> size);
// A context that needs no display, for tools and tests; draw into a framebuffer of your own. Does nothing when the
// run has a context already.
void OpenOffscreen();
bool HasContext();

}  // namespace Window
}  // namespace Tarvok
