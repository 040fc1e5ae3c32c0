/*
 * Keeps the list of live renderers and decides which of two draws first. OnEnable puts a renderer
 * on the list, which all share through Run; OnDisable or the destructor takes it off. Each
 * renderer remembers its index there, so leaving needs no search.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Run.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"

namespace Tarvok {
namespace {

struct LiveRenderers {
    std::vector<Renderer*> list;
};

int DepthOf(const Node* node) {
    int depth = 0;
    while ((node = node->Parent())) ++depth;
    return depth;
}

// Parents come before their children, and siblings in their own order. The deeper node climbs to
// the other's depth first: depths 3 and 1 give an excess of 2, so `first` climbs twice.
bool ComesEarlier(const Node* first, const Node* second) {
    const int excess = DepthOf(first) - DepthOf(second);
    for (int step = 0; step < excess; ++step) first = first->Parent();
    for (int step = 0; step > excess; --step) second = second->Parent();
    // One node is the other's ancestor, or they are the same, which gives false as a sort needs.
    if (first == second) return excess < 0;
    while (first->Parent() != second->Parent()) {
        first = first->Parent();
        second = second->Parent();
    }
    return first->SiblingIndex() < second->SiblingIndex();
}

}  // namespace

const std::vector<Renderer*>& Renderer::All() {
    return Run::Get<LiveRenderers>().list;
}

bool Renderer::DrawsBefore(const Renderer* first, const Renderer* second) {
    const int firstOrder = first->SortingOrder(), secondOrder = second->SortingOrder();
    return firstOrder != secondOrder ? firstOrder < secondOrder : ComesEarlier(first->GetNode(), second->GetNode());
}

Renderer::~Renderer() {
    Unlist();
}

bool Renderer::IsVisible() const {
    return IsLive() && Camera::Showing(GetNode()->GetLayer());
}

void Renderer::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("sortingOrder", m_sortingOrder);
}

void Renderer::OnEnable() {
    if (m_listIndex >= 0) return;
    std::vector<Renderer*>& list = Run::Get<LiveRenderers>().list;
    m_listIndex = static_cast<int>(list.size());
    list.push_back(this);
}

void Renderer::OnDisable() {
    Unlist();
}

void Renderer::Unlist() {
    LiveRenderers* live = Run::Find<LiveRenderers>();
    if (m_listIndex < 0 || !live) return;
    live->list[m_listIndex] = live->list.back();
    // When this renderer is itself the last, this writes its own index, so the reset to -1 must
    // come afterwards.
    live->list.back()->m_listIndex = m_listIndex;
    live->list.pop_back();
    m_listIndex = -1;
}

}  // namespace Tarvok
