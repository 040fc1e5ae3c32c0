/*
 * Runs one frame: ticks the clock, plays the phases up to Forms, then the fixed steps that are
 * due, then the rest. Time short of a full step waits for a later frame, so a frame may play no
 * steps or several.
 */
#include "engine/core/Frame.h"

#include <algorithm>
#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Run.h"
#include "engine/core/Signal.h"

namespace Tarvok {
namespace {

struct FrameLoop {
    std::array<Signal<>, static_cast<size_t>(Phase::Save) + 1> phases;
    double unsteppedTime = 0;

    void Play(Phase first, Phase last) const {
        for (auto phase = static_cast<size_t>(first); phase <= static_cast<size_t>(last); ++phase) phases[phase].Emit();
    }
};

}  // namespace

void Frame::On(Phase phase, Owner owner, std::function<void()> work) {
    Run::Get<FrameLoop>().phases[static_cast<size_t>(phase)].Connect(owner, std::move(work));
}

void Frame::Advance(double realSeconds) {
    FrameLoop& loop = Run::Get<FrameLoop>();
    Clock::Tick(realSeconds);
    loop.Play(Phase::Input, Phase::Forms);
    loop.unsteppedTime += Clock::DeltaTime();
    // The tolerance keeps rounding error from delaying a step that is due; the max below then
    // stops the remainder from going negative.
    while (loop.unsteppedTime >= Clock::kFixedStep - Clock::kTolerance) {
        loop.unsteppedTime = std::max(0.0, loop.unsteppedTime - Clock::kFixedStep);
        loop.Play(Phase::FixedUpdate, Phase::Physics);
    }
    loop.Play(Phase::Pointer, Phase::Save);
}

}  // namespace Tarvok
