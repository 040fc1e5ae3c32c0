/*
 * Keeps the window's size and the frame rate in the run's state. The viewport is worked out from
 * that size on each call, so nothing else needs refreshing after SetWindowSize.
 */
#include "engine/platform/Screen.h"

#include "engine/core/Run.h"

namespace Tarvok {
namespace {

constexpr double kWidestShape = 9.0 / 16;

struct ScreenState {
    PixelSize window = Screen::kDefaultSize;
    int frameRate = 60;
};

}  // namespace

int Screen::Width() {
    return std::min(WindowSize().x, RoundTo<int>(Height() * kWidestShape));
}

int Screen::Height() {
    return WindowSize().y;
}

Vec2 Screen::Size() {
    return {Width(), Height()};
}

PixelSize Screen::WindowSize() {
    return Run::Get<ScreenState>().window;
}

PixelSize Screen::ViewportOrigin() {
    // The division drops the odd pixel: a 1280x720 window has a viewport 405 wide that starts at
    // 437, and the right bar is one pixel wider.
    return {(WindowSize().x - Width()) / 2, 0};
}

void Screen::SetWindowSize(PixelSize pixels) {
    Run::Get<ScreenState>().window = glm::max(pixels, 1);
}

int Screen::TargetFrameRate() {
    return Run::Get<ScreenState>().frameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    Run::Get<ScreenState>().frameRate = std::max(framesPerSecond, 1);
}

}  // namespace Tarvok
