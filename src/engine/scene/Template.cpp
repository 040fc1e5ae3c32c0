/*
 * Turns baked JSON into a tree of NodeTemplate records once, and makes node trees from it as often
 * as asked. Parse reads a node and then its children; TemplateBuilder creates the nodes and
 * components, then fills the components' fields. The root stays switched off throughout, and
 * Instantiate gives it the template's own active state last. Each node keeps a share of its
 * NodeTemplate, which is what Clone builds from.
 */
#include "engine/scene/Template.h"

#include <fmt/core.h>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/scene/Binder.h"

namespace Tarvok {
namespace {

// A point of the parent's rectangle, or a span of it that the node stretches over.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

void Read(const Source& source, Anchor& anchor) {
    // Each is min x, min y, max x, max y as fractions of the parent, with y upwards. "fill-top" is
    // {0, 1, 1, 1}: the full width, along the top edge.
    static const std::map<std::string, Vec4> kNamed = {
        {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},     {"bottom", {0.5, 0, 0.5, 0}},
        {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},   {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},           {"fill-x", {0, 0.5, 1, 0.5}},  {"fill-y", {0.5, 0, 0.5, 1}},
        {"fill-top", {0, 1, 1, 1}},       {"fill-bottom", {0, 0, 1, 0}}};
    Vec4 span;
    if (source.value.IsString()) {
        const auto named = kNamed.find(source.value.AsString());
        if (named == kNamed.end()) throw std::runtime_error(fmt::format("unknown place '{}'", source.value.AsString()));
        span = named->second;
    } else if (source.value.Size() == 2) {
        Vec2 point;
        Read(source, point);
        // Both corners at one point, so the node does not stretch.
        span = {point, point};
    } else {
        Read(source, span);
    }
    anchor = {{span.x, span.y}, {span.z, span.w}};
}

// Euler angles, or one number for a turn in the plane of the screen.
struct Turn {
    Vec3 degrees{0};
};

void Read(const Source& source, Turn& turn) {
    // A lone number goes to z, leaving x and y at 0.
    source.value.IsNumber() ? Read(source, turn.degrees.z) : Read(source, turn.degrees);
}

}  // namespace

struct NodeTemplate {
    struct Part {
        std::string source;
        std::string type;
        JsonValue fields;
        TARVOK_FIELDS(source, type, fields)
    };

    std::string source;
    std::string name;
    bool active = true;
    std::string tag;
    std::optional<Layer> layer;
    Vec3 at{0};
    Turn rotation;
    Vec3 scale{1};
    Vec2 size{0};
    Anchor anchor;
    Anchor pivot;
    std::optional<Vec4> margin;
    std::vector<Part> components;
    // Raw until Parse turns them into parsedChildren, which is not itself a field of the template.
    std::vector<JsonValue> children;
    TARVOK_FIELDS(source, name, active, tag, layer, at, rotation, scale, size, anchor, pivot, margin, components,
                  children)

    std::vector<std::shared_ptr<const NodeTemplate>> parsedChildren;

    static std::shared_ptr<const NodeTemplate> Parse(const JsonValue& value) {
        auto node = std::make_shared<NodeTemplate>();
        NamingThePlace(value["source"].AsString(), [&] { Read(Source{value, true}, *node); });
        // Outside NamingThePlace, so a mistake in a child is named by the child's own source and
        // not by the parent's as well.
        for (const JsonValue& child : node->children) node->parsedChildren.push_back(Parse(child));
        return node;
    }
};

// Makes all the nodes and components of a template first and fills their fields after, so that they can name one
// another in any order.
class TemplateBuilder {
public:
    static Node* Build(const std::shared_ptr<const NodeTemplate>& description, Node* parent) {
        // Made inactive, so that no component wakes before its fields are filled.
        Node* root = Node::Create(description->name, parent, false);
        try {
            TemplateBuilder builder;
            builder.Shape(*root, description);
            builder.FillFields();
        } catch (const std::exception&) {
            root->Destroy();
            throw;
        }
        return root;
    }

private:
    void Shape(Node& node, const std::shared_ptr<const NodeTemplate>& description) {
        // Set on every node, not just the root, so that any part of the tree can be cloned.
        node.m_template = description;
        Place(node, *description);
        for (const NodeTemplate::Part& part : description->components)
            NamingThePlace(part.source,
                           [&] { m_made.emplace_back(node.AddComponent(MakeComponent(part.type)), &part); });
        for (const auto& child : description->parsedChildren)
            Shape(*Node::Create(child->name, &node, child->active), child);
    }

    static void Place(Node& node, const NodeTemplate& description) {
        node.m_tag = description.tag;
        if (description.layer) node.m_layer = *description.layer;
        node.m_anchoredPosition = description.at;
        node.m_rotation = Euler(description.rotation.degrees);
        node.m_scale = description.scale;
        node.m_sizeDelta = description.size;
        node.m_anchorMin = description.anchor.min;
        node.m_anchorMax = description.anchor.max;
        // The pivot is read as an Anchor to share its place names; only the min corner counts.
        node.m_pivot = description.pivot.min;
        // Comes last, since SetOffsets needs the pivot and replaces the size and the x and y of
        // the position. The margin is left, bottom, right, top: {10, 20, 30, 40} gives a size
        // delta of {-40, -60}, so a filling node in a parent of 200 by 100 is 160 by 40.
        if (const auto& margin = description.margin) node.SetOffsets({margin->x, margin->y}, {-margin->z, -margin->w});
    }

    void FillFields() const {
        for (const auto& [component, part] : m_made) {
            if (part->fields.IsNull()) continue;
            NamingThePlace(part->source, [&component = component, &part = part] {
                Binder::Fill(*component, {part->fields, true, component->GetNode()});
            });
        }
    }

    // The parts belong to the NodeTemplate tree, so that has to stay alive until FillFields is
    // done.
    std::vector<std::pair<Component*, const NodeTemplate::Part*>> m_made;
};

Template::Template(const JsonValue& root) : m_root(NodeTemplate::Parse(root)) {}

std::shared_ptr<Template> Template::Load(const std::string& path) {
    const std::string text = Assets::ReadBytes(path);
    return NamingThePlace(path, [&] { return std::make_shared<Template>(JsonValue::Parse(text)); });
}

std::shared_ptr<Template> Template::Named(const std::string& name) {
    return Assets::Get<Template>(Assets::PathOf("Entities", name, ".template"));
}

Node* Template::Instantiate(Node* parent) const {
    Node* root = InstantiateInactive(parent);
    root->SetActive(m_root->active);
    return root;
}

Node* Template::InstantiateInactive(Node* parent) const {
    return TemplateBuilder::Build(m_root, parent);
}

// Built beside the original, where the names it uses from outside itself mean the same.
Node* Node::Clone(Node* parent) const {
    if (!m_template) throw std::logic_error(fmt::format("'{}' was not made from a template.", Path()));
    // Made from the template, not from the node as it is now: apart from the active state, later
    // changes are not copied. The copy is switched on only after it has moved, so its components
    // wake under the new parent.
    Node* copy = TemplateBuilder::Build(m_template, m_parent);
    copy->SetParent(parent);
    copy->SetActive(m_activeSelf);
    return copy;
}

}  // namespace Tarvok
