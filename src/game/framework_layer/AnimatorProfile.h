#pragma once

#include "engine/scene/Component.h"

namespace Tarvok {

class Animator;
class Renderer;

// Lets an animator run only while some camera sees the renderer on this node.
class AnimatorProfile final : public Component {
private:
    void Start() override;
    void Update() override;

    Ref<Renderer> tempRenderer;
    Ref<Animator> tempAnimator;
    bool m_visible = false;
};

}  // namespace Tarvok
