/*
 * Passes each call straight on to the form extension, a particle system, an animator or the log. A
 * node without a ParticleSystem is passed over, but the node, animator and collision pointers
 * themselves must not be null.
 */
#include "game/common/UIHelper.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/GMDebug.h"
#include "game/framework_layer/UIExtension.h"

namespace Tarvok {

void UIHelper::OpenUIForm(int formId) {
    UIExtension::OpenUIForm(formId);
}

void UIHelper::CloseUIForm(UGuiForm* form) {
    UIExtension::CloseUIForm(form);
}

void UIHelper::PlayParticleSystem(Node* node) {
    if (auto* particles = node->GetComponent<ParticleSystem>()) particles->Play();
}

void UIHelper::PlayAnimation222(Animator* animator) {
    animator->Play("11");
}

void UIHelper::OnCollisionEnter(const Node* other) {
    GMDebug::Log("collision = {0}", other->Name());
}

}  // namespace Tarvok
