#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace Tarvok {

// What happens in a frame, in order. Drawing changes nothing and is not a phase.
enum class Phase {
    Input,  // the pointer; answers from the native layer and HTTP
    Loads,  // this and the next four are the framework's
    Events,
    Framework,  // the procedure, and its other services
    Entities,
    Forms,
    FixedUpdate,  // this and the next, once for each 1/60 s of game time
    Physics,
    Pointer,  // pointer events on the interface
    Update,   // Start, then Update, of components
    Routines,
    Timers,
    Tweens,
    Animation,  // clips, particles, trails
    EndOfFrame,
    Destruction,
    Layout,
    Save,  // one transaction with all that the frame wrote
};

namespace Frame {

// Joins a phase of every frame. For services; a component overrides Update instead.
void On(Phase phase, Owner owner, std::function<void()> work);
// Plays one frame that took this long.
void Advance(double realSeconds = 1.0 / 60);

}  // namespace Frame
}  // namespace Tarvok
