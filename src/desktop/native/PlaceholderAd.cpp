/*
 * Plays a short animation in place of an advertisement and reports whether it was watched or
 * cancelled. The constructor stops the game's clock and diverts the pointer to OnPointer, while
 * Update counts real time each frame and draws through Show. OnPointer only notes a cancel; the
 * next Update reports it. The destructor removes the nodes and gives the clock its former speed.
 */
#include "desktop/native/PlaceholderAd.h"

#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/platform/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvok {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kRayDegreesPerSecond = -20;
constexpr float kHopSeconds = 0.75f;
constexpr float kHopHeight = 190;
constexpr float kHopLag = 0.18f;  // of each ball behind the one before, in hops
constexpr float kShadowShrink = 0.45f;

// From 0 on the ground to 1 at the top of the hop.
float HopHeight(float hops) {
    // Rounding down also suits the negative hops of the balls that lag at the start: -0.18 gives a
    // phase of 0.82 and a height of about 0.59.
    const float phase = hops - std::floor(hops);
    return 4 * phase * (1 - phase);
}

}  // namespace

PlaceholderAd::PlaceholderAd(std::function<void(AdStatus)> onEnd)
    : m_onEnd(std::move(onEnd)),
      m_root(Template::Named("Desktop/PlaceholderAd")->Instantiate()),
      m_cancel(m_root->FindDeep("Cancel")),
      m_gameTimeScale(Clock::TimeScale()) {
    // Drawn once here, so that the template's own state is not seen before the first Update.
    Show(0);
    Clock::SetTimeScale(0);
    Input::Divert(this, [this](Vec2 screenPoint, bool held) { OnPointer(screenPoint, held); });
    Frame::On(Phase::Animation, this, [this] { Update(); });
}

PlaceholderAd::~PlaceholderAd() {
    if (!m_root) return;  // the run is ending
    m_root->Destroy();
    // Back to the speed found at the start, which need not have been 1.
    Clock::SetTimeScale(m_gameTimeScale);
}

void PlaceholderAd::Update() {
    // Real time, since the game's own was stopped by the constructor.
    m_elapsed += Clock::RealDeltaTime();
    if (!m_cancelled && m_elapsed < kSeconds) return Show(m_elapsed);
    // Emptying m_onEnd makes later frames do nothing. The local copy keeps the function alive
    // while it destroys this object, so no member may be used after the call.
    if (const auto onEnd = std::exchange(m_onEnd, {})) onEnd(m_cancelled ? AdStatus::Cancelled : AdStatus::Watched);
}

void PlaceholderAd::Show(float seconds) {
    // Rounded up, so it reads 3 at the start and still 1 when 0.9 seconds are left.
    const int secondsLeft = Saturate<int>(std::ceil(kSeconds - seconds));
    m_root->FindDeep("Seconds")->GetComponent<Text>()->SetText(std::to_string(secondsLeft));
    m_root->FindDeep("Ring")->GetComponent<Image>()->SetFillAmount(1 - seconds / kSeconds);
    m_root->FindDeep("Rays")->SetLocalEulerAngles({0, 0, seconds * kRayDegreesPerSecond});

    for (const Node* hopper : m_root->FindDeep("Hoppers")->Children()) {
        const float height = HopHeight(seconds / kHopSeconds - kHopLag * static_cast<float>(hopper->SiblingIndex()));
        hopper->Require("Ball")->SetAnchoredPosition({0, height * kHopHeight});
        hopper->Require("Shadow")->SetLocalScale(Vec3(1 - height * kShadowShrink));
    }
}

void PlaceholderAd::OnPointer(Vec2 screenPoint, bool held) {
    const bool isOnCancel = m_cancel->WorldRect().Contains(CanvasScaler::ScreenToCanvas(screenPoint));
    // Only a press or a release goes further; moving with the pointer held changes nothing.
    if (held == std::exchange(m_pointerHeld, held)) return;
    // A cancel needs both the press and the release on the button. This must come before the next
    // line, which overwrites what is known of the press.
    m_cancelled = m_cancelled || (m_cancelPressed && isOnCancel);
    m_cancelPressed = held && isOnCancel;
    m_cancel->Require("Face")->SetLocalScale(Vec3(m_cancelPressed ? kPressedScale : 1));
}

}  // namespace Tarvok
