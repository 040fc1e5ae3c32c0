/*
 * Collects the latest log messages and shows them, with the frame time, in a window made from a
 * template under the scene's canvas. The log listener works from construction on, whether or not
 * the window is open, so a new window has earlier lines to show. While it is open, a timer
 * measures the frames since its last tick and hands the average to Refresh, which writes both
 * texts.
 */
#include "framework/DebuggerComponent.h"

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Timer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"

namespace Tarvok {
namespace {

constexpr size_t kLineCount = 8;
constexpr size_t kLineLength = 70;
constexpr float kRefreshSeconds = 0.5f;

// The message is decoded before it is cut, so the limit counts code points and no UTF-8 sequence
// is split. Without a line break find gives npos, and the whole message is taken.
std::string FirstLineOf(LogType type, const std::string& message) {
    const std::u32string line = DecodeUtf8(std::string_view(message).substr(0, message.find('\n')));
    return fmt::format("{}: {}", LogTypeName(type), EncodeUtf8(line.substr(0, kLineLength)));
}

Node* RootCanvas() {
    for (const Node* root : Scene::Current().Roots())
        if (const auto* scaler = root->GetComponentInChildren<CanvasScaler>()) return scaler->GetNode();
    return nullptr;
}

}  // namespace

DebuggerComponent::DebuggerComponent() {
    Log::Listen(this, [this](LogType type, const std::string& message) {
        m_lines.push_back(FirstLineOf(type, message));
        // The ninth line pushes out the oldest.
        if (m_lines.size() > kLineCount) m_lines.erase(m_lines.begin());
    });
}

void DebuggerComponent::SetActiveWindow(bool active) {
    if (active == ActiveWindow()) return;
    // The exchange empties m_window before the node is destroyed, so ActiveWindow() is already
    // false by then.
    if (!active) return std::exchange(m_window, nullptr)->Destroy();
    m_window = Assets::Get<Template>(Assets::PathOf("Scenes", "Debugger", ".template"))->Instantiate(RootCanvas());
    Timer::Every(m_window.Get(), kRefreshSeconds,
                 [this, frame = Clock::FrameCount(), time = Clock::RealTime()]() mutable {
                     // The captures keep the values of the last tick. With 30 frames in 0.5 s
                     // Refresh gets 0.5 / 30 = 0.0167 and shows "16.7 ms  60 FPS".
                     const int64_t frames = Clock::FrameCount() - std::exchange(frame, Clock::FrameCount());
                     const double seconds = Clock::RealTime() - std::exchange(time, Clock::RealTime());
                     Refresh(seconds / static_cast<double>(frames));
                 });
}

void DebuggerComponent::Refresh(double frameSeconds) const {
    if (!m_window) return;
    const std::string frameTime = fmt::format("{:.1f} ms  {:.0f} FPS", frameSeconds * 1000, 1 / frameSeconds);
    m_window->Require("FrameTime")->GetComponent<Text>()->SetText(frameTime);
    m_window->Require("Lines")->GetComponent<Text>()->SetText(Join(m_lines, "\n"));
}

}  // namespace Tarvok
