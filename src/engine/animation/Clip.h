#pragma once

#include <string>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/scene/Binder.h"

namespace Tarvok {

// The keyframes of one property of one node. It is named "Node.property", or ".property" for the animator's own node.
class Track {
public:
    Track(const std::string& name, const Source& keys);

    float Length() const { return m_keys.back().time; }
    void Pose(float time);
    // Puts back what the property was before the first pose.
    void Restore();

    struct Property;

private:
    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::Linear;  // of the way from the key before
    };

    Key ReadKey(const Source& source) const;
    Vec4 ValueAt(float time) const;

    const Property* m_property;
    Ref<Node> m_node;
    std::vector<Key> m_keys;
    std::optional<Vec4> m_rest;
};

// A keyframe animation over a tree of nodes, with handlers that it calls on the way.
struct Clip {
    struct Event {
        float time = 0;
        Handler handler;
    };

    std::vector<Track> tracks;
    std::vector<Event> events;
    float length = 0;
    bool loop = false;
    std::string next;  // the clip that follows this one
};

void Read(const Source& source, Clip& clip);

}  // namespace Tarvok
