/*
 * Keeps the tree of nodes: who is under whom, in what order, which nodes are active and which
 * components they carry. Siblings gives the list a node stands in, the scene's roots when it has
 * no parent, so a move erases the node before m_parent changes and inserts it after. m_active
 * caches whether a node and everything above it is switched on; RefreshActive brings it up to date
 * and then tells the components. Destroy only queues a node, and the destructor unlinks it.
 */
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <deque>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Tarvok {

Node* Node::Create(std::string name, Node* parent, bool active) {
    Node* node = new Node();
    node->m_name = std::move(name);
    node->m_parent = parent;
    node->m_activeSelf = active;
    // Set directly, as there are no components to tell yet. Under an inactive parent the node
    // starts inactive, whatever its own switch says.
    node->m_active = active && (!parent || parent->m_active);
    if (parent) node->m_layer = parent->m_layer;
    node->Siblings().push_back(node);
    return node;
}

// Each child's destructor takes it off m_children, which is what ends the first loop.
Node::~Node() {
    while (!m_children.empty()) delete m_children.back();
    while (!m_components.empty()) {
        // Taken off the list before it dies, so a lookup during its destructor does not find it.
        const std::unique_ptr<Component> component = std::move(m_components.back());
        m_components.pop_back();
    }
    std::erase(Siblings(), this);
}

void Node::Destroy() {
    Scene::Current().m_doomedNodes.emplace_back(this);
}

std::string Node::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void Node::SetLayer(Layer layer) {
    m_layer = layer;
    for (Node* child : m_children) child->SetLayer(layer);
}

void Node::SetActive(bool active) {
    m_activeSelf = active;
    RefreshActive();
}

// The whole subtree changes before any component hears of it, so a callback never sees it half switched.
void Node::RefreshActive() {
    // Held as Ref because a callback may destroy components further down the list; those are then
    // skipped.
    std::vector<Ref<Component>> affected;
    SpreadActive(affected);
    for (const Ref<Component>& component : affected)
        if (component) component->FollowNode();
}

void Node::SpreadActive(std::vector<Ref<Component>>& affected) {
    const bool active = m_activeSelf && (!m_parent || m_parent->m_active);
    // The nodes below depend on the switches above only through this one, so if it stays the same,
    // so do they.
    if (active == m_active) return;
    m_active = active;
    for (const auto& component : m_components) affected.emplace_back(component.get());
    for (Node* child : m_children) child->SpreadActive(affected);
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == m_parent) return;
    if (parent && (parent == this || parent->IsUnder(this)))
        throw std::logic_error(fmt::format("'{}' can not be put under itself.", Path()));

    // Read before the move, while they still follow from the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    std::erase(Siblings(), this);
    m_parent = parent;
    Siblings().push_back(this);
    Invalidate();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 6 under a parent's 2 becomes a local 3. A parent flattened to 0 on some
        // axis can not be divided by, so the local scale is left as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    // Comes last, so that callbacks set off by the new parent's state find the node already in
    // place.
    RefreshActive();
}

std::vector<Node*>& Node::Siblings() const {
    return m_parent ? m_parent->m_children : Scene::Current().m_roots;
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

// The index counts without the node itself: in A, B, C, moving A to 1 gives B, A, C. Anything out
// of range goes to the nearer end, which SetAsLastSibling relies on, as its count still includes
// the node.
void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool Node::IsUnder(const Node* ancestor) const {
    // A node is not under itself, and the answer for null is false.
    return m_parent && (m_parent == ancestor || m_parent->IsUnder(ancestor));
}

Node* Node::Find(std::string_view path) const {
    return FindAmong(m_children, path);
}

Node* Node::Require(std::string_view path) const {
    Node* node = Find(path);
    if (!node) throw std::runtime_error(fmt::format("'{}' has no child '{}'.", Path(), path));
    return node;
}

Node* Node::FindDeep(std::string_view path) const {
    // Goes level by level, which makes the shallowest match win. The starting node's own name is
    // not tried.
    for (std::deque<const Node*> queue{this}; !queue.empty(); queue.pop_front()) {
        if (Node* match = queue.front()->Find(path)) return match;
        for (const Node* child : queue.front()->m_children) queue.push_back(child);
    }
    return nullptr;
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
    Component* added = m_components.emplace_back(std::move(component)).get();
    // FollowNode reads the node, so this is set first. Awake and OnEnable may run before the
    // caller gets the component back.
    added->m_node = this;
    added->FollowNode();
    return added;
}

std::vector<Component*> Node::ComponentsInChildren(Search search) const {
    std::vector<Component*> components;
    CollectComponents(search, components);
    return components;
}

void Node::CollectComponents(Search search, std::vector<Component*>& components) const {
    for (const auto& component : m_components) components.push_back(component.get());
    // The node's own switch is enough, as the walk does not enter a branch that is off. The node
    // it starts from is taken even when inactive.
    for (const Node* child : m_children)
        if (child->m_activeSelf || search == Search::IncludeInactive) child->CollectComponents(search, components);
}

Node* FindAmong(const std::vector<Node*>& nodes, std::string_view path) {
    const size_t slash = path.find('/');
    for (Node* node : nodes) {
        if (node->Name() != path.substr(0, slash)) continue;
        // If the rest of the path fails, the next sibling of that name is tried: with two nodes
        // "Panel", "Panel/Title" is found even if only the second has a "Title".
        if (Node* match = slash == std::string_view::npos ? node : node->Find(path.substr(slash + 1))) return match;
    }
    return nullptr;
}

}  // namespace Tarvok
