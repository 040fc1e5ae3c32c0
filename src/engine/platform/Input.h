#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Tarvok {

// A key as a text field understands it.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape, SelectAll, Copy, Cut, Paste };
// A piece of UTF-8 text that was typed, or an editing key.
using Keystroke = std::variant<std::string, EditKey>;

// The one pointer, mouse or finger, and the keyboard. It stands still during a frame.
// Positions are screen pixels from the bottom left of the game's viewport.
namespace Input {

Vec2 PointerPosition();
// In the frame of the press; from that frame until the release; in the frame of the release.
// A press and its release never share a frame.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
// A key or the pointer is held.
bool AnyKey();
// Notches turned in this frame; y is positive away from the player, x to the right.
Vec2 Wheel();

// A text field has the focus. An input method shows its candidates beside `field`.
void BeginTextInput(const Rect& field);
void EndTextInput();
// Where the focused field is; nothing when there is none.
std::optional<Rect> TextInputField();
// Of this frame, in order.
const std::vector<Keystroke>& Keystrokes();
// What an input method is putting together and has not yet handed over.
const std::string& Composition();

// The desktop's while a window is open, otherwise the run's own.
std::string Clipboard();
void SetClipboard(const std::string& text);

// For as long as the owner exists, the pointer goes to it alone and the game gets no input at all.
void Divert(Owner owner, std::function<void(Vec2 position, bool held)> onPointer);

// The window and tests feed these; they take effect from the next frame on, in order.
void QueuePress(Vec2 position);
void QueueMove(Vec2 position);
void QueueRelease();
void QueueWheel(Vec2 notches);
void QueueKeysHeld(bool anyHeld);
void QueueKeystroke(Keystroke keystroke);
void QueueComposition(std::string text);

}  // namespace Input
}  // namespace Tarvok
