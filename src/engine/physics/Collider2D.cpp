/*
 * Finds overlaps between upright areas in the world's x and y and reports them to listeners on the
 * probe's node. Enabled colliders stand in one shared list, which the Physics phase walks for
 * probes and AtPoint searches for the collider under a point. ReportContacts compares the overlaps
 * of now with those of its last call, and so tells entering, staying and leaving apart.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/scene/Binder.h"

namespace Tarvok {

TARVOK_COMPONENT(Collider2D)

// The enabled ones.
struct Colliders2D : Object {
    std::vector<Collider2D*> list;

    Colliders2D() {
        Frame::On(Phase::Physics, this, [this] {
            // Walks a copy, since a listener may switch colliders on or off and so change the
            // list.
            for (Collider2D* collider : std::vector(list))
                if (collider->m_probe && collider->IsLive()) collider->ReportContacts();
        });
    }
};

Collider2D* Collider2D::AtPoint(Vec2 worldPoint) {
    Collider2D* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Collider2D* collider : Run::Get<Colliders2D>().list) {
        const Area area = collider->WorldArea();
        const float distance = glm::distance(area.core.Center(), worldPoint);
        // The point is tested as an area without size. At equal distance the collider enabled
        // earlier wins.
        if (distance >= nearestDistance || !area.Overlaps({{worldPoint, worldPoint}})) continue;
        nearest = collider;
        nearestDistance = distance;
    }
    return nearest;
}

void Collider2D::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("radius", m_radius);
    binder.Field("probe", m_probe);
}

bool Collider2D::Area::Overlaps(const Area& other) const {
    // The gap is 0 on an axis where the boxes overlap. Boxes spanning 0 to 2 and 5 to 6 in x,
    // level in y, are 3 apart and meet once their radii add up to 3.
    const Vec2 gap = glm::max(glm::max(core.min - other.core.max, other.core.min - core.max), Vec2(0));
    return glm::length(gap) <= radius + other.radius;
}

void Collider2D::OnEnable() {
    Run::Get<Colliders2D>().list.push_back(this);
}

void Collider2D::OnDisable() {
    std::erase(Run::Get<Colliders2D>().list, this);
    m_contacts.clear();
}

Collider2D::Area Collider2D::WorldArea() const {
    if (m_radius <= 0) return {GetNode()->WorldRect()};
    const Vec2 centre = GetNode()->Position();
    // Only the x scale counts, so a circle stays a circle under uneven scaling.
    return {{centre, centre}, m_radius * std::abs(GetNode()->WorldScale().x)};
}

void Collider2D::ReportContacts() {
    const Area area = WorldArea();
    std::vector<Ref<Collider2D>> now;
    for (Collider2D* other : Run::Get<Colliders2D>().list)
        if (other != this && area.Overlaps(other->WorldArea())) now.emplace_back(other);

    // Stored before anyone is told: a listener that switches this probe off clears m_contacts, and
    // a later store would bring the contacts back.
    const std::vector<Ref<Collider2D>> before = std::exchange(m_contacts, now);
    for (const Ref<Collider2D>& other : before)
        if (std::ranges::find(now, other) == now.end()) Tell(&TriggerListener2D::OnTriggerExit2D, other);
    for (const Ref<Collider2D>& other : now) {
        const bool isNew = std::ranges::find(before, other) == before.end();
        Tell(isNew ? &TriggerListener2D::OnTriggerEnter2D : &TriggerListener2D::OnTriggerStay2D, other);
    }
}

void Collider2D::Tell(void (TriggerListener2D::*report)(Collider2D&), Collider2D* other) const {
    auto* listener = GetComponent<TriggerListener2D>();
    // Asked anew for each report, because an earlier listener may have switched this probe off or
    // left the other reference null.
    if (listener && other && IsLive()) Guarded([&] { (listener->*report)(*other); });
}

}  // namespace Tarvok
