/*
 * Turns the pointer's movement, presses and wheel into events for the handlers on nodes. In each
 * pointer phase Process finds the graphic under the pointer, updates what is hovered, and then
 * deals with a press, or with a drag and a release. Down, Up and Scroll rise through the parents
 * until a node takes them, while Enter and Exit go to the nodes whose hovering has changed. The
 * nodes that took the press and the drag are remembered and decide who may get the click. One
 * event object is refilled for all of this.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"

namespace Tarvok {
namespace {

// How far the pointer may stray before a press becomes a drag.
constexpr float kDragThreshold = 18;

bool IsWithin(const Node* node, const Node* ancestor) {
    return node && (node == ancestor || node->IsUnder(ancestor));
}

}  // namespace

EventSystem& EventSystem::Current() {
    return Run::Get<EventSystem>();
}

EventSystem::EventSystem() {
    // Starting from the current position keeps the first Process from seeing a jump from the
    // origin as movement.
    m_event.position = CanvasScaler::ScreenToCanvas(Input::PointerPosition());
    Frame::On(Phase::Pointer, this, [this] { Process(); });
}

Graphic* EventSystem::HitTest(Vec2 point) {
    std::vector<const Canvas*> canvases;
    for (const Renderer* renderer : Renderer::All())
        if (const auto* canvas = dynamic_cast<const Canvas*>(renderer)) canvases.push_back(canvas);
    // The arguments are swapped to sort the canvas drawn last to the front, so what lies on top is
    // hit first.
    std::ranges::sort(canvases,
                      [](const Canvas* one, const Canvas* other) { return Renderer::DrawsBefore(other, one); });
    for (const Canvas* canvas : canvases)
        if (Graphic* hit = canvas->HitTest(point)) return hit;
    return nullptr;
}

void EventSystem::Process() {
    const Vec2 position = CanvasScaler::ScreenToCanvas(Input::PointerPosition());
    const bool moved = position != m_event.position;
    const bool released = m_held && !Input::PointerHeld();
    m_event.scroll = Input::Wheel().y != 0 ? Input::Wheel().y : -Input::Wheel().x;
    // A pointer may land far from where it last was, as a finger does, and that jump is no
    // movement of the press.
    m_event.delta = Input::PointerPressed() ? Vec2(0) : position - m_event.position;
    m_event.position = position;
    // With a still pointer nothing is tested, so a node that slides under it is entered only at
    // the next movement, press, release or scroll.
    if (!moved && !released && !Input::PointerPressed() && m_event.scroll == 0) return;

    const Graphic* graphic = HitTest(position);
    Node* hit = graphic ? graphic->GetNode() : nullptr;
    m_event.target = hit;
    Hover(hit);
    if (m_event.scroll != 0) Bubble(hit, PointerEventType::Scroll);

    if (Input::PointerPressed()) return Press(hit);
    // From here on the event's target is the node that was pressed, wherever the pointer is now.
    m_event.target = m_pressed;
    if (m_held && moved) Drag();
    if (released) Release(hit);
}

void EventSystem::Hover(Node* hit) {
    std::vector<Ref<Node>> under;
    for (Node* node = hit; node; node = node->Parent()) under.emplace_back(node);
    // The stored list is replaced before any event goes out, and the loops below use their own
    // copies, so a handler cannot change what they walk over. Ancestors common to both lists hear
    // nothing.
    const std::vector<Ref<Node>> before = std::exchange(m_hovered, under);
    const auto holds = [](const std::vector<Ref<Node>>& nodes, Node* node) {
        return std::ranges::find(nodes, node, &Ref<Node>::Get) != nodes.end();
    };
    for (Node* node : before)
        if (!holds(under, node)) Send(node, PointerEventType::Exit);
    for (Node* node : under)
        if (!holds(before, node)) Send(node, PointerEventType::Enter);
}

void EventSystem::Press(Node* hit) {
    m_event.pressPosition = m_event.position;
    m_held = true;
    m_pressEnded = false;
    m_dragging = false;
    m_dragTaker = nullptr;
    m_pressed = hit;
    m_pressTaker = Bubble(hit, PointerEventType::Down);
}

void EventSystem::Drag() {
    // Once begun, a drag goes on even if the pointer returns to within the threshold. If no node
    // took it, the taker is null and Send does nothing.
    if (m_dragging)
        Send(m_dragTaker, PointerEventType::Drag);
    else if (glm::distance(m_event.position, m_event.pressPosition) > kDragThreshold)
        BeginDrag();
}

// A node takes the whole drag by handling either its beginning or its first step.
void EventSystem::BeginDrag() {
    m_dragging = true;
    for (Node* node = m_pressed; node && !m_dragTaker; node = node->Parent()) {
        const bool began = Send(node, PointerEventType::BeginDrag);
        // Drag is sent first in this condition so that it goes out even when the beginning was
        // already taken.
        if (Send(node, PointerEventType::Drag) || began) m_dragTaker = node;
    }
    // When a list takes the drag from a button inside it, the button gets its Up now, and Release
    // will then send no click.
    if (m_dragTaker && m_pressTaker && m_pressTaker.Get() != m_dragTaker.Get()) EndPress();
}

void EventSystem::EndPress() {
    m_pressEnded = true;
    // Up rises from the pressed node if that still leads to the node that took Down. Otherwise it
    // starts at the taker itself, which would else miss the end of its press.
    Bubble(IsWithin(m_pressed, m_pressTaker) || !m_pressTaker ? m_pressed : m_pressTaker, PointerEventType::Up);
}

void EventSystem::Release(Node* hit) {
    if (!m_pressEnded) {
        // A button that has sunk away from under a still pointer is clicked all the same.
        const Graphic* pressed = m_pressed ? m_pressed->GetComponent<Graphic>() : nullptr;
        if (!m_dragging && pressed && pressed->IsLive() && !pressed->Covers(m_event.position)) hit = m_pressed;
        EndPress();
        Click(hit);
    }
    // EndDrag follows the click, and the pressed node is forgotten last, so handlers of both can
    // still ask for it.
    Send(m_dragTaker, PointerEventType::EndDrag);
    m_held = false;
    m_pressed = nullptr;
}

void EventSystem::Click(Node* hit) {
    // Finds the nearest node that holds both ends of the press. Pressing a button's icon and
    // releasing on its label clicks the button. If the release hit nothing, this ends as null and
    // nobody is clicked.
    Node* common = m_pressed;
    while (common && !IsWithin(hit, common)) common = common->Parent();
    // The click must not rise from outside the node that took Down. After a drag, only the drag's
    // taker can be clicked, and only if both ends lie within it.
    if (m_pressTaker && !IsWithin(common, m_pressTaker)) return;
    if (!m_dragTaker)
        Bubble(common, PointerEventType::Click);
    else if (IsWithin(common, m_dragTaker))
        Send(m_dragTaker, PointerEventType::Click);
}

// The receivers are chosen first, so a click that closes its form still reaches the button's sound.
bool EventSystem::Send(Node* node, PointerEventType type) {
    if (!node) return false;
    std::vector<PointerHandler*> handlers;
    for (const auto& component : node->Components())
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && component->IsLive())
            handlers.push_back(handler);

    m_event.type = type;
    bool taken = false;
    // All handlers on the node receive the event, even after one has taken it; only the climb to
    // the parent stops.
    for (PointerHandler* handler : handlers) {
        bool declined = false;
        Guarded([&] { declined = !handler->Receive(m_event); });
        taken = taken || !declined;
    }
    return taken;
}

Node* EventSystem::Bubble(Node* from, PointerEventType type) {
    while (from && !Send(from, type)) from = from->Parent();
    return from;
}

}  // namespace Tarvok
