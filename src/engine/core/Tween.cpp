/*
 * Plays changes of value over game time, alone or nested in sequences. Each Tween handle refers to
 * a State in a shared TaskList, and the Tweens phase of the frame adds the frame's time to it and
 * plays its Timeline up to that moment. A timeline either hands progress to its function or passes
 * the time down to its parts, each on a clock of its own. Inserting a tween moves its timeline
 * into the sequence and ends the state it came from.
 */
#include "engine/core/Tween.h"

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Run.h"
#include "engine/core/TaskList.h"

namespace Tarvok {
namespace {

// A tween's shape in time: a single change, or a sequence of parts.
struct Timeline {
    Owner owner;
    std::function<void(float)> apply;
    std::vector<Timeline> parts;
    std::function<void()> onComplete;
    Ease ease = Ease::Linear;
    double start = 0;  // its place in a sequence
    double length = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;

    int64_t loop = 0;
    bool complete = false;

    // An endless timeline counts as one loop here, so what is appended after it starts when its
    // first loop ends.
    double End() const { return start + length * std::max(loops, 1); }
    bool RunsBackward() const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    void PlayTo(double time, const OwnedTask& task);
    void PlayLoopTo(double time, const OwnedTask& task);
    void Pose(double time);
    void Rewind();
};

// Takes the time on the parent's clock. It plays each loop that has gone by to its end, so a long
// frame skips no callback: with a length of 1 and 3 loops, a first call at 2.5 finishes two loops
// and poses the third at 0.5.
void Timeline::PlayTo(double time, const OwnedTask& task) {
    time += Clock::kTolerance - start;
    if (complete || time < 0 || !owner || !task.IsRunning()) return;
    while (time >= length * static_cast<double>(loop + 1)) {
        PlayLoopTo(length, task);
        // A callback among the parts may have killed the tween, which must then not complete.
        if (!task.IsRunning()) return;
        // Without the test for no length, an endless timeline of length 0 would never leave this
        // loop.
        if (length <= 0 || (loops != Tween::kForever && loop + 1 >= loops)) {
            complete = true;
            if (onComplete) Guarded(onComplete);
            return;
        }
        ++loop;
        // Parts that stayed complete would not play in the next loop.
        for (Timeline& part : parts) part.Rewind();
    }
    // The tolerance only decides when a loop is over, so it comes off again, though not below the
    // loop's start.
    PlayLoopTo(std::max(0.0, time - Clock::kTolerance - length * static_cast<double>(loop)), task);
}

void Timeline::PlayLoopTo(double time, const OwnedTask& task) {
    // A backward loop only poses, so the callbacks of the parts run in forward loops alone.
    if (apply || RunsBackward()) return Pose(RunsBackward() ? length - time : time);
    for (size_t index = 0; index < parts.size(); ++index) parts[index].PlayTo(time, task);
}

// Shows a moment of one loop without any callback.
void Timeline::Pose(double time) {
    if (!owner) return;
    if (apply) apply(Eased(ease, length > 0 ? static_cast<float>(time / length) : 1));
    // From last to first, so that where several parts drive the same value, the earlier one has
    // the final word.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        if (time <= part->End()) part->Pose(time - part->start);
}

void Timeline::Rewind() {
    loop = 0;
    complete = false;
    for (Timeline& part : parts) part.Rewind();
}

}  // namespace

struct Tween::State : OwnedTask {
    Timeline timeline;
    double elapsed = 0;
    double lastAppendedAt = 0;
};

namespace {

void Advance(Tween::State& tween) {
    tween.elapsed += Clock::DeltaTime();
    try {
        tween.timeline.PlayTo(tween.elapsed, tween);
    } catch (const std::exception&) {
        // Ended before the exception goes on to the list's guard, or the tween would run into it
        // again in the next frame.
        tween.ended = true;
        throw;
    }
    if (tween.timeline.complete) tween.ended = true;
}

struct Tweens : Object {
    TaskList<Tween::State> list;

    Tweens() {
        Frame::On(Phase::Tweens, this, [this] { list.Walk(Advance); });
    }
};

}  // namespace

Tween::Tween(State& state) : m_state(&state) {}

Tween Tween::Sequence(Owner owner) {
    State& state = Run::Get<Tweens>().list.Add(owner);
    state.timeline.owner = owner;
    return Tween(state);
}

Tween Tween::Progress(Owner owner, float seconds, std::function<void(float)> apply) {
    const Tween tween = Sequence(owner);
    tween.m_state->timeline.apply = std::move(apply);
    tween.m_state->timeline.length = seconds;
    return tween.SetEase(Ease::OutQuad);
}

void Tween::KillAll(const Object* owner) {
    if (Tweens* tweens = Run::Find<Tweens>()) tweens->list.EndAll(owner);
}

Tween Tween::Append(Tween part) const {
    // Remembers where this part begins, for Join: after parts of 0.5 and 0.2 seconds, a joined one
    // starts at 0.5 beside the second.
    if (m_state) m_state->lastAppendedAt = m_state->timeline.length;
    return Join(part);
}

Tween Tween::Join(Tween part) const {
    return m_state ? Insert(static_cast<float>(m_state->lastAppendedAt), part) : *this;
}

Tween Tween::Insert(float atSeconds, Tween part) const {
    if (!m_state || !part.IsPlaying()) return *this;
    Timeline& sequence = m_state->timeline;
    // From here on the old handle no longer reaches the timeline, so ease, loops and callback must
    // be set on a part before it is inserted. The part keeps its own owner and stops playing
    // without it.
    Timeline& added = sequence.parts.emplace_back(std::move(part.m_state->timeline));
    added.start += atSeconds;
    sequence.length = std::max(sequence.length, added.End());
    part.Kill();
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return m_state ? Append(Progress(m_state->owner, seconds, nullptr)) : *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    // An empty sequence has length 0 and completes as soon as its start is reached, which makes
    // its completion the callback.
    return m_state ? Append(Sequence(m_state->owner).OnComplete(std::move(callback))) : *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (m_state) m_state->timeline.ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!m_state) return *this;
    // A count of 0 still plays once, because the count is checked after a loop has played.
    m_state->timeline.loops = count;
    m_state->timeline.loopType = type;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (m_state) m_state->timeline.onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (m_state) m_state->ended = true;
}

bool Tween::IsPlaying() const {
    return m_state && m_state->IsRunning() && !m_state->timeline.complete;
}

}  // namespace Tarvok
