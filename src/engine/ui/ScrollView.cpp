/*
 * Keeps the content's anchored position inside, or elastically near, the rectangle that Travel
 * gives. A drag places the content directly from the grip taken at its start, while Update
 * measures the speed; after the release Coast spends that speed, the distance the wheel still owes
 * and any overshoot. Travel is worked out afresh at each use, so content that changes size needs
 * no notice.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/EventSystem.h"

namespace Tarvok {
namespace {

// Rates are per second: what decays at one is multiplied by e to the minus rate.
constexpr float kFrictionRate = 2.2f;
constexpr float kSpringRate = 16;
constexpr float kWheelRate = 18;
constexpr float kVelocitySmoothingRate = 20;
constexpr float kWheelStep = 160;
constexpr float kRestSpeed = 6;
constexpr float kRestDistance = 0.1f;
constexpr float kTopSpeed = 9000;
constexpr float kStretchiness = 0.55f;

// How far the content follows a pull beyond its end: less and less, and never the length of the view.
float Stretch(float pull, float viewLength) {
    // Only the divisor takes absolute values, so the sign survives. In a view of 1000, a pull of
    // 200 is eased to 110 and gives 110 * 1000 / 1110, about 99.
    const float eased = pull * kStretchiness;
    return eased * viewLength / (std::abs(eased) + std::max(viewLength, 1.0f));
}

// The pull that gives this stretch.
float Pull(float stretch, float viewLength) {
    // The floor of 1 keeps the divisor positive when the content lies a whole view or more beyond
    // its end.
    return stretch * viewLength / std::max(viewLength - std::abs(stretch), 1.0f) / kStretchiness;
}

// One step of a critically damped spring towards 0.
void Spring(float& offset, float& velocity, float seconds) {
    // The exact solution for the step, so a long frame can't make it unstable. Both results need
    // the old offset and velocity, hence drift is taken first.
    const float decay = std::exp(-kSpringRate * seconds);
    const float drift = (velocity + kSpringRate * offset) * seconds;
    offset = (offset + drift) * decay;
    velocity = (velocity - kSpringRate * drift) * decay;
}

}  // namespace

TARVOK_COMPONENT(ScrollView)

Node* ScrollView::Content() const {
    if (!m_content) m_content = GetNode()->FindDeep("Content");
    return m_content;
}

Node* ScrollView::Viewport() const {
    return Content() ? Content()->Parent() : GetNode();
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!Content()) return {0, 1};
    const Rect travel = Travel();
    const Vec2 position = Content()->AnchoredPosition();
    // An axis on which everything fits has no travel and reports its start, 0 or 1, instead of
    // dividing by zero. Content stretched beyond an end gives values outside that range.
    return {travel.Width() > 0 ? (travel.max.x - position.x) / travel.Width() : 0,
            travel.Height() > 0 ? (travel.max.y - position.y) / travel.Height() : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!Content()) return;
    StopMovement();
    const Rect travel = Travel();
    MoveTo(travel.max - travel.Size() * position);
}

void ScrollView::StopMovement() {
    m_velocity = m_wheelLeft = Vec2(0);
}

void ScrollView::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("content", m_content);
    binder.Field("horizontal", Horizontal);
    binder.Field("vertical", Vertical);
}

void ScrollView::OnDisable() {
    // Drag events that still arrive after this are passed on until a new drag begins.
    m_dragging = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!Content()) return PassOn();
    m_dragging = true;
    StopMovement();
    const Rect travel = Travel();
    const Vec2 position = Content()->AnchoredPosition();
    Vec2 held = glm::clamp(position, travel.min, travel.max);
    // Content caught while it is stretched is gripped where the unstretched pull would have it.
    // OnDrag stretches that again, so the content doesn't jump under the pointer.
    for (const int axis : {0, 1}) held[axis] += Pull(position[axis] - held[axis], Viewport()->Size()[axis]);
    m_grip = held - Vec2(Viewport()->InverseTransformPoint({event.position - event.delta, 0}));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_dragging || !Content()) return PassOn();
    const Rect travel = Travel();
    const Vec2 wanted = m_grip + Vec2(Viewport()->InverseTransformPoint({event.position, 0}));
    Vec2 position = glm::clamp(wanted, travel.min, travel.max);
    for (const int axis : {0, 1}) position[axis] += Stretch(wanted[axis] - position[axis], Viewport()->Size()[axis]);
    MoveTo(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    m_velocity = Vec2(0);
    // Adds to what is still owed, so quick turns pile up. With both axes on, the wheel moves the
    // vertical one.
    m_wheelLeft += (Vertical ? Vec2(0, -1) : Vec2(1, 0)) * event.scroll * kWheelStep;
}

Rect ScrollView::Travel() const {
    const Node& content = *Content();
    const Rect view = Viewport()->LocalRect();
    const Vec2 anchor = Vec2(content.LocalPosition()) - content.AnchoredPosition();
    const Rect area = content.LocalRect();
    // The position at which the left and top edges of content and view meet. Content 1500 high in
    // a view of 500 hides 1000, so y may run from start.y to start.y + 1000. Callers make sure
    // first that there is content.
    const Vec2 start = Vec2(view.min.x - area.min.x, view.max.y - area.max.y) - anchor;
    const Vec2 hidden = glm::max(area.Size() - view.Size(), Vec2(0));
    return {{start.x - hidden.x, start.y}, {start.x, start.y + hidden.y}};
}

void ScrollView::Update() {
    if (!Content()) return;
    const float seconds = Clock::DeltaTime();
    if (!m_dragging) {
        const Node* pressed = EventSystem::Current().PressedNode();
        // A press halts the coasting list, but Coast still runs, so content beyond an end goes on
        // returning.
        if (pressed && (pressed == GetNode() || pressed->IsUnder(GetNode()))) StopMovement();
        Coast(seconds);
    } else if (seconds > 0) {
        const Vec2 speed =
            glm::clamp((Content()->AnchoredPosition() - m_lastPosition) / seconds, -kTopSpeed, kTopSpeed);
        m_velocity = Lerp(m_velocity, speed, kVelocitySmoothingRate * seconds);
    }
    // Comes before the position is read, so a move made in OnMoved is reported in the same frame.
    OnMoved();
    const Vec2 position = Content()->AnchoredPosition();
    if (std::exchange(m_lastPosition, position) != position) onValueChanged.Emit(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Rect travel = Travel();
    Vec2 position = Content()->AnchoredPosition();
    for (const int axis : {0, 1}) {
        const float inside = std::clamp(position[axis], travel.min[axis], travel.max[axis]);
        float beyond = position[axis] - inside;
        float& velocity = m_velocity[axis];
        float& wheel = m_wheelLeft[axis];
        if (beyond != 0) {
            Spring(beyond, velocity, seconds);
            // Ends the spring's endless approach exactly on the edge, from where the branch below
            // takes over.
            if (std::abs(beyond) < kRestDistance) beyond = velocity = 0;
            position[axis] = inside + beyond;
            wheel = 0;
            continue;
        }
        // Owes no more than the way to the end, so the wheel doesn't overshoot: 160 with 40 left
        // becomes 40.
        wheel = std::clamp(wheel, travel.min[axis] - inside, travel.max[axis] - inside);
        const float rolled = std::abs(wheel) < kRestDistance ? wheel : wheel * (1 - std::exp(-kWheelRate * seconds));
        wheel -= rolled;
        velocity = std::abs(velocity) < kRestSpeed ? 0 : velocity * std::exp(-kFrictionRate * seconds);
        position[axis] += rolled + velocity * seconds;
    }
    MoveTo(position);
}

void ScrollView::MoveTo(Vec2 position) const {
    const Vec2 now = Content()->AnchoredPosition();
    Content()->SetAnchoredPosition({Horizontal ? position.x : now.x, Vertical ? position.y : now.y});
}

}  // namespace Tarvok
