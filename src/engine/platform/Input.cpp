/*
 * Turns queued events into one state of the pointer and keyboard per frame. The Queue functions
 * fill `pointerEvents` and `next`. In the Input phase a living diverter gets the pointer events
 * first, then the game takes events until the button changes, and `next` becomes `now`. The text
 * field and the clipboard skip this queue and change at once.
 */
#include "engine/platform/Input.h"

#include <deque>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/core/Run.h"
#include "engine/platform/Window.h"

namespace Tarvok {
namespace {

// A release carries no position that is used: the pointer stays where the last press or move put
// it.
struct PointerEvent {
    enum class Kind { Press, Move, Release } kind;
    Vec2 position{0};
};

// What the wheel and the keyboard did in one frame.
struct KeyboardFrame {
    Vec2 wheel{0};
    bool keysHeld = false;
    std::vector<Keystroke> keystrokes;
    std::string composition;
};

struct InputState : Object {
    std::deque<PointerEvent> pointerEvents;
    Vec2 position{0};
    bool held = false;
    bool wasHeld = false;

    KeyboardFrame now;
    KeyboardFrame next;
    std::optional<Rect> field;
    std::string clipboard;

    Owner diverter;
    std::function<void(Vec2, bool)> onDivertedPointer;
    Vec2 divertedPosition{0};
    bool divertedHeld = false;

    InputState() {
        Frame::On(Phase::Input, this, [this] {
            // Diverting comes first, so that the two steps below find only what it leaves for the
            // game.
            if (diverter) DivertEvents();
            TakePointerEvents();
            // Held keys and the composition last until they are changed, so they carry over. The
            // wheel and the keystrokes start empty: 2 notches in one frame are 0 in the next
            // unless more are queued.
            now = std::exchange(next, {.keysHeld = next.keysHeld, .composition = next.composition});
        });
    }

    // All that is left for the game is the release of a press that it had already seen.
    void DivertEvents() {
        // The queue is replaced before the callbacks run, so events that a callback queues do not
        // disturb this loop. If the game saw no press, the release left behind changes nothing.
        for (const PointerEvent& event : std::exchange(pointerEvents, {{PointerEvent::Kind::Release}})) {
            if (event.kind != PointerEvent::Kind::Release) divertedPosition = event.position;
            if (event.kind != PointerEvent::Kind::Move) divertedHeld = event.kind == PointerEvent::Kind::Press;
            // Asked for each event, as the callback may have ended its owner.
            if (diverter) onDivertedPointer(divertedPosition, divertedHeld);
        }
        next = {};
    }

    // A press ends the frame's events, so that it is seen where it happened. A release gets a frame of its own, so
    // that whatever is being dragged has arrived before it is dropped.
    void TakePointerEvents() {
        // Say a press, a move and a release are queued together. The first frame takes the press,
        // the second takes the move and leaves the release, as the position has changed, and the
        // third takes the release. Without the move, the release comes in the second frame.
        wasHeld = held;
        const Vec2 start = position;
        while (!pointerEvents.empty() && held == wasHeld) {
            const PointerEvent event = pointerEvents.front();
            if (event.kind == PointerEvent::Kind::Release && position != start) return;
            pointerEvents.pop_front();
            if (event.kind != PointerEvent::Kind::Release) position = event.position;
            if (event.kind != PointerEvent::Kind::Move) held = event.kind == PointerEvent::Kind::Press;
        }
    }
};

InputState& State() {
    return Run::Get<InputState>();
}

}  // namespace

Vec2 Input::PointerPosition() {
    return State().position;
}

// TakePointerEvents sets wasHeld anew each frame, so this holds for one frame only.
bool Input::PointerPressed() {
    return State().held && !State().wasHeld;
}

bool Input::PointerHeld() {
    return State().held;
}

bool Input::PointerReleased() {
    return !State().held && State().wasHeld;
}

bool Input::AnyKey() {
    return State().held || State().now.keysHeld;
}

Vec2 Input::Wheel() {
    return State().now.wheel;
}

void Input::BeginTextInput(const Rect& field) {
    State().field = field;
}

void Input::EndTextInput() {
    State().field.reset();
    // Unfinished text goes with the focus, though `now` still shows it until the next frame.
    State().next.composition.clear();
}

std::optional<Rect> Input::TextInputField() {
    return State().field;
}

const std::vector<Keystroke>& Input::Keystrokes() {
    return State().now.keystrokes;
}

const std::string& Input::Composition() {
    return State().now.composition;
}

std::string Input::Clipboard() {
    return Window::IsOpen() ? Window::Clipboard() : State().clipboard;
}

void Input::SetClipboard(const std::string& text) {
    // Kept even while a window is open, so that the text is still there once it has closed.
    State().clipboard = text;
    if (Window::IsOpen()) Window::SetClipboard(text);
}

// There is one diverter at a time, and a new one replaces the last. A pointer that is already down
// counts as not held for it until the next press.
void Input::Divert(Owner owner, std::function<void(Vec2, bool)> onPointer) {
    State().diverter = owner;
    State().onDivertedPointer = std::move(onPointer);
    State().divertedHeld = false;
}

void Input::QueuePress(Vec2 position) {
    State().pointerEvents.push_back({PointerEvent::Kind::Press, position});
}

void Input::QueueMove(Vec2 position) {
    State().pointerEvents.push_back({PointerEvent::Kind::Move, position});
}

void Input::QueueRelease() {
    State().pointerEvents.push_back({PointerEvent::Kind::Release});
}

void Input::QueueWheel(Vec2 notches) {
    // Turns within one frame add up, whereas for held keys the last report wins.
    State().next.wheel += notches;
}

void Input::QueueKeysHeld(bool anyHeld) {
    State().next.keysHeld = anyHeld;
}

void Input::QueueKeystroke(Keystroke keystroke) {
    // Typed text takes the place of what was being composed, so a composition that goes on has to
    // be queued after it. Editing keys leave it alone.
    if (std::holds_alternative<std::string>(keystroke)) State().next.composition.clear();
    State().next.keystrokes.push_back(std::move(keystroke));
}

void Input::QueueComposition(std::string text) {
    State().next.composition = std::move(text);
}

}  // namespace Tarvok
