#pragma once

#include <memory>
#include <string>

#include "desktop/native/AnalyticsFile.h"
#include "engine/platform/NativeLayer.h"

namespace Tarvok {

class PlaceholderAd;

// Answers the game's native calls on a desktop. Nothing leaves the machine.
class DesktopNativeLayer : public NativeLayer {
public:
    static constexpr const char* kAnalyticsFile = "analytics.log";
    static constexpr const char* kCrashFile = "crash.txt";

    DesktopNativeLayer();
    ~DesktopNativeLayer() override;

    NativeValue Call(const NativeCall& call) override;

private:
    void ShowAd(int kind, const std::string& place);

    AnalyticsFile m_analytics;
    std::unique_ptr<PlaceholderAd> m_ad;
};

}  // namespace Tarvok
