#pragma once

#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace Tarvok {

class CanvasGroup;
class Graphic;

// From wherever the value is when they begin. As with a transform, the node owns them: Tween::KillAll(node).
Tween TweenColor(Graphic* graphic, Color target, float seconds);
Tween TweenAlpha(Graphic* graphic, float target, float seconds);
Tween TweenAlpha(CanvasGroup* group, float target, float seconds);

}  // namespace Tarvok
