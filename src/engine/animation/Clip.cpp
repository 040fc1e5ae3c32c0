/*
 * Turns a clip's JSON into tracks and events, and applies the tracks to nodes. Each track joins
 * one node to one entry of a property table, whose functions read and write the value as a Vec4.
 * The first Pose remembers the node's value, later ones interpolate between keys, and Restore puts
 * the remembered value back. Mistakes in names or keys throw while the clip is read, before
 * anything is posed.
 */
#include "engine/animation/Clip.h"

#include <fmt/core.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Tarvok {

// Every property travels as four numbers, of which it uses as many as it needs.
struct Track::Property {
    // Smooth eases from key to key, Offset does the same but adds the result to the node's value
    // at rest, and Step holds each key until the next.
    enum class Blend { Smooth, Offset, Step };

    std::string_view name;
    Vec4 (*get)(const Node&);
    void (*set)(Node&, Vec4);
    Blend blend = Blend::Smooth;
};

namespace {

using Blend = Track::Property::Blend;

template <class T>
T& Needed(const Node& node) {
    T* component = node.GetComponent<T>();
    if (!component) ThrowMissingComponent(node, typeid(T));
    return *component;
}

Vec4 GetPosition(const Node& node) {
    return {node.AnchoredPosition(), 0, 0};
}

void SetPosition(Node& node, Vec4 value) {
    node.SetAnchoredPosition(value);
}

Vec4 GetAlpha(const Node& node) {
    const auto* group = node.GetComponent<CanvasGroup>();
    // A canvas group goes before the node's own graphic. SetAlpha makes the same choice, so a
    // restored value returns to where it was read.
    return Vec4(group ? group->Alpha() : Needed<Graphic>(node).GetColor().a);
}

void SetAlpha(Node& node, Vec4 value) {
    if (auto* group = node.GetComponent<CanvasGroup>()) return group->SetAlpha(value.x);
    Graphic& graphic = Needed<Graphic>(node);
    graphic.SetColor({Vec3(graphic.GetColor()), value.x});
}

// Both "at" and "move" write the anchored position: the first replaces it, the second shifts it
// from where the node rests.
const Track::Property kProperties[] = {
    {"at", GetPosition, SetPosition},
    {"move", GetPosition, SetPosition, Blend::Offset},
    {"alpha", GetAlpha, SetAlpha},
    {"scale", [](const Node& node) { return Vec4(node.LocalScale(), 1); },
     [](Node& node, Vec4 value) { node.SetLocalScale(value); }},
    {"rotation", [](const Node& node) { return Vec4(node.LocalEulerAngles().z); },
     [](Node& node, Vec4 value) { node.SetLocalEulerAngles(kForward * value.x); }},
    {"euler", [](const Node& node) { return Vec4(node.LocalEulerAngles(), 0); },
     [](Node& node, Vec4 value) { node.SetLocalEulerAngles(value); }},
    {"size", [](const Node& node) { return Vec4(node.SizeDelta(), 0, 0); },
     [](Node& node, Vec4 value) { node.SetSizeDelta(value); }},
    {"color", [](const Node& node) { return Needed<Graphic>(node).GetColor(); },
     [](Node& node, Vec4 value) { Needed<Graphic>(node).SetColor(value); }},
    {"fill", [](const Node& node) { return Vec4(Needed<Image>(node).FillAmount()); },
     [](Node& node, Vec4 value) { Needed<Image>(node).SetFillAmount(value.x); }},
    {"active", [](const Node& node) { return Vec4(node.IsActiveSelf()); },
     [](Node& node, Vec4 value) { node.SetActive(value.x != 0); }, Blend::Step},
};

// A bool becomes 1 or 0. A string or a list of four fills the whole vector, and everything else is
// read as three numbers with 1 as the fourth, so a color written with three is opaque.
Vec4 ReadValue(const Source& source) {
    if (source.value.IsBool()) return Vec4(source.value.AsBool());
    Vec4 value{1};
    if (source.value.IsString() || source.value.Size() == 4) {
        Read(source, value);
        return value;
    }
    Vec3 axes{1};
    Read(source, axes);
    return {axes, 1};
}

struct ClipDescription {
    JsonValue tracks;
    std::vector<JsonValue> events;
    float length = 0;
    bool loop = false;
    std::string next;
    TARVOK_FIELDS(tracks, events, length, loop, next)
};

}  // namespace

// The last dot parts node from property: "Body/Arm.rotation" means the rotation of "Body/Arm", and
// ".alpha" the alpha of the node at ".".
Track::Track(const std::string& name, const Source& keys) {
    const size_t dot = name.rfind('.');
    // Without a dot, npos + 1 wraps to 0 and the whole name is looked up; the check below refuses
    // it even if it matches.
    m_property = std::ranges::find(kProperties, name.substr(dot + 1), &Property::name);
    if (dot == std::string::npos || m_property == std::end(kProperties))
        throw std::runtime_error(fmt::format("'{}' names no property that can be animated", name));
    m_node = ResolveNode(keys, dot == 0 ? "." : name.substr(0, dot));
    m_property->get(*m_node);  // throws when the node lacks the component

    for (const JsonValue& key : keys.value.AsArray()) m_keys.push_back(ReadKey(keys.With(key)));
    // Keys may share a time, which makes the value jump there. ValueAt relies on the order and on
    // there being at least one key.
    if (m_keys.empty() || !std::ranges::is_sorted(m_keys, {}, &Key::time))
        throw std::runtime_error(fmt::format("'{}' needs keys in order of time", name));
}

// A key is a list of time, value and, if wanted, an ease, which shapes the stretch leading up to
// that key.
Track::Key Track::ReadKey(const Source& source) const {
    Key key;
    Read(source.With(source.value[0]), key.time);
    key.value = ReadValue(source.With(source.value[1]));
    if (source.value.Size() > 2) Read(source.With(source.value[2]), key.ease);
    return key;
}

void Track::Pose(float time) {
    if (!m_node) return;
    // Taken only at the first pose after a Restore; taken at every pose, an offset would pile up.
    // With a rest of 100, a key value of 20 always gives 120.
    if (!m_rest) m_rest = m_property->get(*m_node);
    m_property->set(*m_node, ValueAt(time) + (m_property->blend == Blend::Offset ? *m_rest : Vec4(0)));
}

void Track::Restore() {
    // Clears the remembered value as it is used, so a second call does nothing and the next play
    // starts from wherever the node is by then.
    if (const auto rest = std::exchange(m_rest, std::nullopt); rest && m_node) m_property->set(*m_node, *rest);
}

// Before the first key its value holds, and after the last key that one's. Between 10 at second 1
// and 20 at second 3, second 2 is halfway, which gives 15 with an even ease. The divisor cannot be
// 0, since the last key is not after the time and the next one is.
Vec4 Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == m_keys.end() || m_property->blend == Blend::Step) return last.value;
    return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

void Read(const Source& source, Clip& clip) {
    ClipDescription description;
    Read(source, description);
    // Replaces the whole clip, so tracks and events it held before are gone.
    clip = {.length = description.length, .loop = description.loop, .next = description.next};
    if (!description.tracks.IsNull())
        for (const auto& [name, keys] : description.tracks.AsObject())
            clip.length = std::max(clip.length, clip.tracks.emplace_back(name, source.With(keys)).Length());
    for (const JsonValue& written : description.events) {
        Clip::Event& event = clip.events.emplace_back();
        Read(source.With(written[0]), event.time);
        Read(source.With(written[1]), event.handler);
        clip.length = std::max(clip.length, event.time);
    }
    // Tested last because a track or an event may have supplied the length. The animator divides
    // by it to find the round of a looping clip.
    if (clip.length <= 0 && clip.loop) throw std::runtime_error("a looping clip needs a length");
}

}  // namespace Tarvok
