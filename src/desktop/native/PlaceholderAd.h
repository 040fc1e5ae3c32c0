#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/online/sdk/JniService.h"

namespace Tarvok {

class Node;

// Plays the part of a rewarded advertisement. As on a phone, the game stands still behind it and gets no input.
class PlaceholderAd : public Object {
public:
    static constexpr float kSeconds = 3;

    // `onEnd` is called once, and may destroy the advertisement. Throws when its template cannot be made.
    explicit PlaceholderAd(std::function<void(AdStatus)> onEnd);
    ~PlaceholderAd() override;

private:
    void Update();
    void Show(float seconds);
    void OnPointer(Vec2 screenPoint, bool held);

    std::function<void(AdStatus)> m_onEnd;
    Ref<Node> m_root;
    Ref<Node> m_cancel;
    float m_gameTimeScale;
    float m_elapsed = 0;
    bool m_pointerHeld = false;
    bool m_cancelPressed = false;
    bool m_cancelled = false;
};

}  // namespace Tarvok
