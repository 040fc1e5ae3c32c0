/*
 * Runs keyframe clips in the animation phase. Play restores what the previous clip changed, poses
 * the new one at once and enters the animator in a list shared by the run, which is advanced every
 * frame and then swept of idle animators. Poses, events and completion handlers can all stop or
 * replace the clip in the middle of a step, so each start or stop raises a counter that the code
 * compares before it goes on.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Run.h"

namespace Tarvok {

TARVOK_COMPONENT(Animator)

// The animators that have a current clip.
struct Animators : Object {
    std::vector<Ref<Animator>> list;

    Animators() {
        Frame::On(Phase::Animation, this, [this] { Advance(); });
    }

    void Advance() {
        // Goes by index with a fixed count, since a handler may start another animator and make
        // the list grow. The newcomer waits for the next frame.
        for (size_t index = 0, count = list.size(); index < count; ++index)
            if (Animator* animator = list[index]; animator && animator->m_current)
                Guarded([&] { animator->Advance(Clock::DeltaTime()); });
        std::erase_if(list,
                      [](Animator* animator) { return !animator || !(animator->m_listed = animator->m_current); });
    }
};

void Animator::Bind(Binder& binder) {
    Component::Bind(binder);
    // A clip's event looks for its handler here too, and must not meet a half-read list.
    decltype(m_clips) clips;
    binder.Field("clips", clips);
    m_clips.merge(clips);
    binder.Field("play", m_firstClip);

    const auto requireClip = [this](const std::string& name) {
        if (!name.empty() && !HasClip(name)) throw std::runtime_error(fmt::format("unknown clip '{}'", name));
    };
    requireClip(m_firstClip);
    // Checked once all clips are in, because a clip may be followed by one that comes after it.
    for (const auto& [name, clip] : m_clips) requireClip(clip.next);
}

void Animator::OnEnable() {
    if (!m_firstClip.empty()) Play(m_firstClip);
}

void Animator::Play(std::string_view name) {
    const auto clip = m_clips.find(name);
    if (clip == m_clips.end()) return Log::Error("'{}' has no clip '{}'.", GetNode()->Path(), name);
    if (!IsLive()) return;
    Stop();
    m_current = &clip->second;
    m_currentName = clip->first;
    // The mark outlasts Stop until the next sweep, so restarting within a frame does not list the
    // animator twice.
    if (!std::exchange(m_listed, true)) Run::Get<Animators>().list.emplace_back(this);
    Pose();
}

void Animator::Stop() {
    ++m_plays;
    m_time = 0;
    m_ended = false;
    m_currentName.clear();
    if (Clip* clip = std::exchange(m_current, nullptr))
        for (Track& track : clip->tracks) track.Restore();
}

float Animator::NormalizedTime() const {
    // The lower limit avoids dividing by zero for a clip without length.
    return m_current ? static_cast<float>(m_time) / std::max(m_current->length, Clock::kFixedStep) : 0;
}

void Animator::Advance(float seconds) {
    const double before = std::exchange(m_time, m_time + seconds);
    if (m_ended || seconds <= 0) return;
    const Clip& clip = *m_current;
    const uint32_t play = m_plays;
    // For a looping clip of 2 seconds going from 3.9 to 4.2, the round began at 2. Events from 1.9
    // to the end fire first, then those of the new round from 0 up to 0.2.
    const double roundStart = clip.loop ? std::floor(before / clip.length) * clip.length : 0;
    const bool finishedRound = m_time - roundStart >= clip.length;
    Pose();
    // The tolerance lets an event placed exactly at the clip's end still fire.
    if (play != m_plays ||
        !FireEvents(before - roundStart, m_time - roundStart + (finishedRound ? Clock::kTolerance : 0)))
        return;
    if (!finishedRound || (clip.loop && !FireEvents(0, m_time - roundStart - clip.length))) return;

    m_ended = !clip.loop;
    // Passes a copy of the name, since a handler that calls Play or Stop changes the member.
    onComplete.Emit(std::string(m_currentName));
    if (play == m_plays && !clip.next.empty()) Play(clip.next);
}

void Animator::Pose() {
    Clip& clip = *m_current;
    const uint32_t play = m_plays;
    const auto time = static_cast<float>(clip.loop ? std::fmod(m_time, clip.length) : m_time);
    for (Track& track : clip.tracks)
        if (play == m_plays) track.Pose(time);
}

// False when an event stopped the clip.
bool Animator::FireEvents(double from, double to) {
    const uint32_t play = m_plays;
    // The start is included and the end is not, so an event on the border between two frames fires
    // once.
    for (const Clip::Event& event : m_current->events)
        if (play == m_plays && event.time >= from && event.time < to) event.handler();
    return play == m_plays;
}

}  // namespace Tarvok
