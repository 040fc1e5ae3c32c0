#include "drive/RecordingNativeLayer.h"

#include <fmt/core.h>

#include "engine/platform/Device.h"
#include "game/online/SDKComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

NativeValue RecordingNativeLayer::Call(const NativeCall& call) {
    m_record.calls.push_back(call);
    if (call.method == "getABTestKeyValueAndroid") return call.arguments.at(1);
    if (call.method == "getChannel") return std::string("drive");
    if (call.method == "GetDeviceIdAS") return Device::UniqueIdentifier();
    if (call.method == "getNetState" || call.method == "joinQQGroup") return true;
    if (call.method == "showAD" && m_record.adOutcome != AdOutcome::Never)
        Send("onVideoAdReward",
             fmt::format("{}#{}#{}", static_cast<int>(m_record.adOutcome), std::get<int32_t>(call.arguments.at(0)),
                         std::get<std::string>(call.arguments.at(1))));
    return {};
}

void RecordingNativeLayer::Send(const std::string& method, const std::string& text) {
    SendMessage(GameEntry::SDK().GetNode()->Path(), method, text);
}

}  // namespace Tarvok
