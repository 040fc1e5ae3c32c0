#include "engine/platform/MainLoop.h"

#include <chrono>
#include <ctime>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

namespace Tarvok {
namespace {

constexpr double kSnapShareOfPeriod = 0.75;
constexpr double kBackgroundWakeSeconds = 0.25;
// A gap this long between frames means that the machine slept, which is time away like any other.
constexpr double kSleptSeconds = 30;

// Seconds on a clock that never jumps and keeps going while the machine sleeps.
double Now() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

class MainLoop {
public:
    explicit MainLoop(Application& application) : m_application(application) {}

    void Play() {
        for (Window::TakeEvents(); !Application::IsQuitting(); Window::TakeEvents()) {
            if (Window::IsMinimised() || Now() - m_lastFrame > kSleptSeconds)
                StayInBackground();
            else
                PlayFrame();
        }
    }

private:
    void StayInBackground() {
        m_application.EnterBackground();
        while (Window::IsMinimised() && !Application::IsQuitting()) Window::TakeEvents(kBackgroundWakeSeconds);
        if (!Application::IsQuitting()) m_application.EnterForeground(TakeElapsed());
    }

    void PlayFrame() {
        const double period = 1.0 / Screen::TargetFrameRate();
        m_application.Step(m_snapper.Snap(TakeElapsed(), period));
        Guarded(Window::Draw);
        Window::Present();
        // Where vertical sync has waited already there is nothing left to sleep. Frames that came late are not made up.
        m_nextFrame = std::max(m_nextFrame + period, Now() - period / 2);
        std::this_thread::sleep_for(std::chrono::duration<double>(m_nextFrame - Now()));
    }

    double TakeElapsed() {
        const double before = std::exchange(m_lastFrame, Now());
        return m_lastFrame - before;
    }

    Application& m_application;
    FrameTimeSnapper m_snapper;
    double m_lastFrame = Now();
    double m_nextFrame = Now();
};

}  // namespace

double FrameTimeSnapper::Snap(double measuredSeconds, double period) {
    m_owed += measuredSeconds;
    const double seconds = std::abs(m_owed - period) < period * kSnapShareOfPeriod ? period : std::max(m_owed, 0.0);
    m_owed -= seconds;
    return seconds;
}

void RunMainLoop(Application& application) {
    MainLoop(application).Play();
}

}  // namespace Tarvok
