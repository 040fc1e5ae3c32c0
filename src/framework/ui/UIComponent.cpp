/*
 * Takes forms from request to screen and back to a pool. An opening waits in m_loading until its
 * template arrives; FinishOpening then reuses a parked form or makes a new one, and puts it on top
 * of its group's stack. CloseUIForm reverses this and parks the form. After each change of a stack
 * the group's Refresh tells the forms what it means for them. Callbacks may re-enter these
 * methods, so state is set before a callback and checked again after it.
 */
#include "framework/ui/UIComponent.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "framework/EventComponent.h"
#include "framework/Framework.h"
#include "framework/ResourceComponent.h"

namespace Tarvok {

UIComponent::UIComponent() {
    Frame::On(Phase::Forms, this, [this] { Update(); });
}

int UIComponent::OpenUIForm(const std::string& assetName, std::string_view uiGroupName, bool pauseCoveredUIForm,
                            UserData userData, int priority) {
    const int serialId = ++m_lastSerialId;
    // Recorded before the load starts. The callbacks carry only the id, so erasing this entry is
    // enough to withdraw the opening.
    m_loading[serialId] = {assetName, std::string(uiGroupName), pauseCoveredUIForm, std::move(userData)};
    Framework::Resource().LoadAsset<Template>(
        this, assetName, [this, serialId](const auto& source) { FinishOpening(serialId, *source); },
        [this, serialId](const std::string& errorMessage) { FailOpening(serialId, errorMessage); }, priority);
    return serialId;
}

void UIComponent::FailOpening(int serialId, const std::string& errorMessage) {
    // Extracting tests and removes in one step, and the node keeps the strings alive for the log
    // and the event. Nothing is reported for a form that was closed while loading.
    const auto opening = m_loading.extract(serialId);
    if (!opening) return;
    const Opening& failed = opening.mapped();
    Log::Error("Can not open UI form '{}' with error message '{}'.", failed.assetName, errorMessage);
    Framework::Event().Fire(
        this, OpenUIFormFailureEventArgs{serialId, failed.assetName, failed.groupName, errorMessage, failed.userData});
}

void UIComponent::FinishOpening(int serialId, const Template& source) {
    if (!m_loading.contains(serialId)) return;
    // A copy, because the entry is erased before the callbacks that still need the user data.
    const Opening opening = m_loading[serialId];
    UIGroup* group = GetUIGroup(opening.groupName);
    // FailOpening reports only what is still in m_loading, so the entry has to stay until nothing
    // below can fail.
    if (!group) return FailOpening(serialId, fmt::format("UI group '{}' does not exist.", opening.groupName));

    // The cast holds because only CloseUIForm parks anything in this pool, and it parks forms.
    auto* form = static_cast<UIFormLogic*>(
        m_pool.Take([&](const PooledLogic& parked) { return parked.AssetName() == opening.assetName; }));
    const bool isNew = !form;
    try {
        if (isNew) form = &Instantiate(source, *group);
    } catch (const std::exception& error) {
        return FailOpening(serialId, error.what());
    }
    m_loading.erase(serialId);
    // Set before OnInit, so that the form knows its serial id there and can already be closed.
    form->m_assetName = opening.assetName;
    form->m_serialId = serialId;
    form->m_pausesCovered = opening.pausesCovered;
    form->m_group = group;
    group->m_forms.emplace_back(form);
    form->GetNode()->SetParent(group->GetNode());
    // A reused form may still have its old place among the siblings; the node order has to match
    // the stack, where it is last.
    form->GetNode()->SetAsLastSibling();
    form->SetActive(true);
    if (isNew) form->Guard("OnInit", [&] { form->OnInit(opening.userData); });
    // OnInit may have closed the form, which is then parked already and must not get OnOpen.
    if (!form->IsOpen()) return;
    // Set before OnOpen, so that a form closed inside OnOpen still gets its OnClose. Until now
    // Refresh has passed over it.
    form->m_opened = true;
    form->Guard("OnOpen", [&] { form->OnOpen(opening.userData); });
    group->Refresh();
}

UIFormLogic& UIComponent::Instantiate(const Template& source, const UIGroup& group) {
    Node* root = source.InstantiateInactive(group.GetNode());
    if (auto* form = root->GetComponent<UIFormLogic>()) return *form;
    // Without this the useless instance would stay under the group's node.
    root->Destroy();
    throw std::runtime_error("Its root has no form logic.");
}

void UIComponent::CloseUIForm(int serialId, const UserData& userData) {
    if (m_loading.erase(serialId) == 0) CloseUIForm(GetUIForm(serialId), userData);
}

void UIComponent::CloseUIForm(UIFormLogic* form, const UserData& userData) {
    if (!form || !form->IsOpen()) return;
    // From here IsOpen is false, so a second close from inside OnClose returns at once. The local
    // pointer keeps the group for the Refresh at the end.
    UIGroup* group = std::exchange(form->m_group, nullptr);
    std::erase(group->m_forms, form);
    // A form closed during OnInit was never opened and gets no OnClose.
    if (std::exchange(form->m_opened, false)) form->Guard("OnClose", [&] { form->OnClose(userData); });
    // Back to the state of a new form. Depths start at 1, so 0 makes sure that the next opening is
    // told its depth.
    form->m_depthInGroup = 0;
    form->m_paused = false;
    form->m_covered = false;
    form->SetActive(false);
    m_pool.Park(*form);
    group->Refresh();
}

void UIComponent::RefocusUIForm(UIFormLogic* form, const UserData& userData) {
    if (!form || !form->IsOpen()) return;
    UIGroup& group = *form->m_group;
    std::erase(group.m_forms, form);
    group.m_forms.emplace_back(form);
    form->GetNode()->SetAsLastSibling();
    group.Refresh();
    // A callback during Refresh may have closed the form. One that was on top already changes no
    // place but is still told of the refocus.
    if (form->IsOpen()) form->Guard("OnRefocus", [&] { form->OnRefocus(userData); });
}

UIFormLogic* UIComponent::GetUIForm(int serialId) const {
    for (UIFormLogic* form : GetAllLoadedUIForms())
        if (form->SerialId() == serialId) return form;
    return nullptr;
}

UIFormLogic* UIComponent::GetUIForm(std::string_view assetName) const {
    // Groups are searched in the order they registered, not by depth; within a group the topmost
    // form wins.
    for (const UIGroup* group : m_groups)
        if (UIFormLogic* form = group ? group->GetUIForm(assetName) : nullptr) return form;
    return nullptr;
}

std::vector<UIFormLogic*> UIComponent::GetUIForms(std::string_view assetName) const {
    std::vector<UIFormLogic*> forms = GetAllLoadedUIForms();
    std::erase_if(forms, [&](const UIFormLogic* form) { return form->AssetName() != assetName; });
    return forms;
}

std::vector<UIFormLogic*> UIComponent::GetAllLoadedUIForms() const {
    std::vector<UIFormLogic*> forms;
    for (const UIGroup* group : m_groups)
        if (group) forms.insert(forms.end(), group->m_forms.begin(), group->m_forms.end());
    // Empty Refs must go before the sort, which reads through each pointer. The sort is stable, so
    // forms of one group keep their stack order: A, B at depth 10 and C at depth 5 give C, A, B.
    std::erase(forms, nullptr);
    std::ranges::stable_sort(forms, {}, [](const UIFormLogic* form) { return form->m_group->Depth(); });
    return forms;
}

bool UIComponent::IsLoadingUIForm(std::string_view assetName) const {
    return std::ranges::any_of(m_loading, [&](const auto& entry) { return entry.second.assetName == assetName; });
}

std::vector<int> UIComponent::GetAllLoadingUIFormSerialIds() const {
    std::vector<int> serialIds;
    for (const auto& [serialId, opening] : m_loading) serialIds.push_back(serialId);
    return serialIds;
}

UIGroup* UIComponent::GetUIGroup(std::string_view name) const {
    for (UIGroup* group : m_groups)
        if (group && group->Name() == name) return group;
    return nullptr;
}

void UIComponent::Update() {
    // The list is a copy, so OnUpdate may change the stacks. A form closed or paused by an earlier
    // one in the same pass is skipped.
    for (UIFormLogic* form : GetAllLoadedUIForms())
        if (form->IsOpen() && !form->m_paused)
            form->Guard("OnUpdate", [&] { form->OnUpdate(Clock::DeltaTime(), Clock::RealDeltaTime()); });
    // After the loop, which holds plain pointers to forms that may have been parked during it.
    m_pool.ReleaseExpired();
}

}  // namespace Tarvok
