#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/Clip.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Tarvok {

// Plays named keyframe clips, one at a time, over the nodes under it; see docs/templates.md. A figure of jointed
// pictures is animated the same way. What a clip changed is put back when another begins or the animator is
// switched off, and the `play` clip begins whenever it is switched on.
class Animator : public Component {
public:
    // A clip has played to its end; a looping one says so every round.
    Signal<const std::string&> onComplete;

    // From the start. Does nothing while the animator is switched off.
    void Play(std::string_view name);
    void Stop();
    bool HasClip(std::string_view name) const { return m_clips.contains(name); }

    // The clip last begun. It stays current, in its last pose, after it has ended.
    const std::string& CurrentName() const { return m_currentName; }
    float CurrentLength() const { return m_current ? m_current->length : 0; }
    bool IsLooping() const { return m_current && m_current->loop; }
    bool IsPlaying() const { return m_current && !m_ended; }
    // Lengths of the clip since it began; it goes on counting past 1.
    float NormalizedTime() const;

    void Bind(Binder& binder) override;

private:
    friend struct Animators;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance(float seconds);
    void Pose();
    bool FireEvents(double from, double to);

    std::map<std::string, Clip, std::less<>> m_clips;
    std::string m_firstClip;
    Clip* m_current = nullptr;
    std::string m_currentName;
    double m_time = 0;
    bool m_ended = false;
    bool m_listed = false;
    uint32_t m_plays = 0;  // tells an event's caller that the event began another clip
};

}  // namespace Tarvok
