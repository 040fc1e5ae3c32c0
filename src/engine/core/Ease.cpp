#include "engine/core/Ease.h"

namespace Tarvok {
namespace {

float InBounce(float t) {
    // Each hop is a parabola, a quarter as high as the one after it.
    for (float width = 2 / 2.75f, centre = 1, height = 1;; centre -= width * 0.75f, width /= 2, height /= 4) {
        const float offset = (t - centre) / (width / 2);
        if (offset >= -1 || height < 0.02f) return std::max(0.0f, height * (1 - offset * offset));
    }
}

// The families in the order of the enumeration, each as its "in" form.
float EaseIn(int family, float t) {
    switch (family) {
        case 0: return 1 - std::cos(t * kPi / 2);
        case 1: return t * t;
        case 2: return t * t * t;
        case 3: return t * t * (2.70158f * t - 1.70158f);
        default: return InBounce(t);
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    const int family = index / 3;
    switch (index % 3) {
        case 0: return EaseIn(family, t);
        case 1: return 1 - EaseIn(family, 1 - t);
        default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
}

}  // namespace Tarvok
