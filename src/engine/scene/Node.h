#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Layer.h"

namespace Tarvok {

class Component;
struct NodeTemplate;

// What a node keeps when it gets a new parent: its local values, or its place in the world.
enum class Keep { Local, World };
enum class Search { ActiveOnly, IncludeInactive };

// An object of the scene: a place in the tree, a transform with an anchored rectangle, and components.
// The scene owns every node; hold one as Ref<Node>.
class Node final : public Object {
public:
    // Without a parent it is a root of the scene.
    static Node* Create(std::string name, Node* parent = nullptr, bool active = true);
    ~Node() override;
    // At the end of the frame, with everything under it.
    void Destroy();
    // A fresh copy of what this node's template describes. Changes made since are not copied.
    Node* Clone(Node* parent) const;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The names from the root down, parted by '/'.
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    Layer GetLayer() const { return m_layer; }
    // Of this node and all under it. A new node starts on its parent's layer.
    void SetLayer(Layer layer);

    bool IsActiveSelf() const { return m_activeSelf; }
    // Switched on, and so is everything above it.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);

    // The tree.
    Node* Parent() const { return m_parent; }
    // Goes last among its new siblings.
    void SetParent(Node* parent, Keep keep = Keep::Local);
    // Copy the list before a loop that adds, moves or reorders children.
    const std::vector<Node*>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node* Child(int index) const { return m_children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsUnder(const Node* ancestor) const;
    // By a path of child names, "Panel/Title"; null when there is none.
    Node* Find(std::string_view path) const;
    // The same, but one that is missing throws and names the path.
    Node* Require(std::string_view path) const;
    // The path may begin at any depth; the shallowest match wins.
    Node* FindDeep(std::string_view path) const;

    // Components. T may be a base class or an interface.
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }
    // These three look at this node first.
    template <class T>
    T* GetComponentInParent() const {
        T* component = GetComponent<T>();
        return component || !m_parent ? component : m_parent->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Search search = Search::IncludeInactive) const {
        const std::vector<T*> all = GetComponentsInChildren<T>(search);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::IncludeInactive) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInChildren(search))
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        return matches;
    }

    // The transform, against the parent's pivot.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    const Quat& LocalRotation() const { return m_rotation; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEulerAngles() const { return EulerAngles(m_rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    // Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(m_rotation * Euler(degrees))); }
    const Vec3& LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);

    // The transform, in the world.
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // The rectangle. Anchors are fractions of the parent's rectangle and the pivot of its own, all 0.5 at first.
    // Its size is the span between the anchors plus the size delta.
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    // The lower left corner against the lower anchor, and the upper right against the upper.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    // Covers the parent's rectangle exactly.
    void Stretch();
    Rect LocalRect() const { return {-Size() * m_pivot, Size() * (1.0f - m_pivot)}; }
    // The upright box around the rectangle in the world's x and y.
    Rect WorldRect() const;

private:
    friend class Component;
    friend class Scene;
    friend class TemplateBuilder;

    Node() = default;
    std::vector<Component*> ComponentsInChildren(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& components) const;
    std::vector<Node*>& Siblings() const;
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    Vec2 AnchorPoint() const;
    void Invalidate();
    void Recompute() const;

    std::string m_name;
    std::string m_tag;
    Layer m_layer;
    bool m_activeSelf = true;
    bool m_active = false;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::shared_ptr<const NodeTemplate> m_template;

    Vec3 m_anchoredPosition{0};
    Quat m_rotation = kNoRotation;
    Vec3 m_scale{1};
    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_sizeDelta{0};

    mutable Mat4 m_worldMatrix{1};
    mutable bool m_stale = true;  // when set, it is set on everything under the node too
};

// The first node at that path, whose first name is one of `nodes`.
Node* FindAmong(const std::vector<Node*>& nodes, std::string_view path);

}  // namespace Tarvok
