#pragma once

#include "engine/core/Math.h"

namespace Tarvok {

using PixelSize = glm::ivec2;

// The game's viewport, in real pixels. It is 9:16 or taller: a wider window gets side bars.
namespace Screen {

inline constexpr PixelSize kDefaultSize{540, 960};

int Width();
int Height();
Vec2 Size();

// The whole surface that is drawn to, and the viewport's bottom left corner on it.
PixelSize WindowSize();
PixelSize ViewportOrigin();
void SetWindowSize(PixelSize pixels);

// How many frames a second the loop keeps to; 60 unless set.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Screen
}  // namespace Tarvok
