/*
 * Checks the renderer's visibility every frame and switches the animator only when it changes.
 */
#include "game/framework_layer/AnimatorProfile.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Binder.h"

namespace Tarvok {

TARVOK_COMPONENT(AnimatorProfile)

void AnimatorProfile::Start() {
    tempRenderer = GetComponent<Renderer>();
    tempAnimator = GetNode()->GetComponentInChildren<Animator>();
    // Starts disabled to match m_visible, which is false; Update acts only on a difference between
    // the two.
    if (tempAnimator) tempAnimator->SetEnabled(false);
}

void AnimatorProfile::Update() {
    if (!tempRenderer || !tempAnimator || tempRenderer->IsVisible() == m_visible) return;
    m_visible = !m_visible;
    tempAnimator->SetEnabled(m_visible);
}

}  // namespace Tarvok
