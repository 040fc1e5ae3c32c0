/*
 * Keeps the stack of forms and tells them their depth, cover and pause. Each form stores what it
 * was last told; TellNextChange looks for the first difference, stores the new value, calls back
 * and stops, and Refresh repeats that until nothing differs.
 */
#include "framework/ui/UIGroup.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "framework/Framework.h"
#include "framework/ui/UIComponent.h"

namespace Tarvok {

void UIGroup::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, m_Depth);
}

void UIGroup::Awake() {
    Framework::UI().m_groups.emplace_back(this);
    SetDepth(m_Depth);
}

void UIGroup::SetDepth(int depth) {
    m_Depth = depth;
    // No form has depth 0, so each opened one is told again, now with the new group depth.
    for (UIFormLogic* form : m_forms) form->m_depthInGroup = 0;
    Refresh();
}

UIFormLogic* UIGroup::GetUIForm(std::string_view assetName) const {
    // Reverse iterators rather than a reversed view, which clang-tidy's clang 14 cannot read.
    for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it)
        if (UIFormLogic* form = *it; form && form->AssetName() == assetName) return form;
    return nullptr;
}

// A form may close or raise others when it is told, so the stack is read afresh after every callback.
void UIGroup::Refresh() {
    std::erase(m_forms, nullptr);
    while (TellNextChange()) continue;
}

bool UIGroup::TellNextChange() {
    bool paused = false;
    // From the top down, because pausing spreads downwards. If B in the stack A, B, C pauses what
    // it covers, A is paused while B and C run on.
    for (int depth = UIFormCount(); depth > 0; --depth) {
        UIFormLogic& form = *m_forms[depth - 1];
        const bool covered = depth < UIFormCount();
        if (!form.m_opened) continue;
        // Stored before the callback, so the same change is not found again on the next pass, even
        // if the callback throws.
        if (std::exchange(form.m_depthInGroup, depth) != depth) {
            form.Guard("OnDepthChanged", [&] { form.OnDepthChanged(m_Depth, depth); });
            return true;
        }
        if (std::exchange(form.m_covered, covered) != covered) {
            form.Guard(covered ? "OnCover" : "OnReveal", [&] { covered ? form.OnCover() : form.OnReveal(); });
            return true;
        }
        if (std::exchange(form.m_paused, paused) != paused) {
            form.Guard(paused ? "OnPause" : "OnResume", [&] { paused ? form.OnPause() : form.OnResume(); });
            return true;
        }
        paused = paused || form.m_pausesCovered;
    }
    return false;
}

}  // namespace Tarvok
