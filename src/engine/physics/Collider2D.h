#pragma once

#include "engine/scene/Component.h"

namespace Tarvok {

class Collider2D;

// For a component on the node of a probing Collider2D. In one step, contacts end before others begin.
class TriggerListener2D {
public:
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
    virtual void OnTriggerStay2D(Collider2D& other) = 0;
    virtual void OnTriggerExit2D(Collider2D& other) = 0;

protected:
    ~TriggerListener2D() = default;
};

// An upright area in the world's x and y: a circle of `radius` around the node, or without one the node's rectangle.
// A `probe` hears of the others it overlaps. Switching a probe off forgets its contacts without a word.
class Collider2D : public Component {
public:
    // The enabled collider at that point whose centre is nearest; null when there is none.
    static Collider2D* AtPoint(Vec2 worldPoint);

    // Every physics step does this for a probe. Call it to hear of a move at once.
    void ReportContacts();

    void Bind(Binder& binder) override;

private:
    friend struct Colliders2D;

    // A box grown by a radius, which makes circles and rectangles one case.
    struct Area {
        Rect core;
        float radius = 0;

        bool Overlaps(const Area& other) const;
    };

    void OnEnable() override;
    void OnDisable() override;
    Area WorldArea() const;
    void Tell(void (TriggerListener2D::*report)(Collider2D&), Collider2D* other) const;

    float m_radius = 0;
    bool m_probe = false;
    std::vector<Ref<Collider2D>> m_contacts;
};

}  // namespace Tarvok
