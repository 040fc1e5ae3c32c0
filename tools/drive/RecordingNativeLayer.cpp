/*
 * Stands in for the platform's native side: each call is recorded, then answered with a fixed
 * value, and an advertisement is ended by a message back to the game.
 */
#include "drive/RecordingNativeLayer.h"

#include <fmt/core.h>

#include "engine/platform/Device.h"
#include "game/online/SDKComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

NativeValue RecordingNativeLayer::Call(const NativeCall& call) {
    // Recorded before the answer, so even a call whose answer throws is in the list.
    m_record.calls.push_back(call);
    // Hands the caller's own second argument back.
    if (call.method == "getABTestKeyValueAndroid") return call.arguments.at(1);
    if (call.method == "getChannel") return std::string("drive");
    if (call.method == "GetDeviceIdAS") return Device::UniqueIdentifier();
    if (call.method == "getNetState" || call.method == "joinQQGroup") return true;
    if (call.method == "showAD" && m_record.adOutcome != AdOutcome::Never) EndAd(call, m_record.adOutcome);
    return {};
}

// Joins status, number and text with '#': a watched advertisement with 7 and "gold" gives
// "1#7#gold". Arguments of other types make std::get throw.
void RecordingNativeLayer::EndAd(const NativeCall& request, AdOutcome outcome) {
    Send("onVideoAdReward",
         fmt::format("{}#{}#{}", static_cast<int>(outcome), std::get<int32_t>(request.arguments.at(0)),
                     std::get<std::string>(request.arguments.at(1))));
}

void RecordingNativeLayer::Send(const std::string& method, const std::string& text) {
    SendMessage(GameEntry::SDK().GetNode()->Path(), method, text);
}

}  // namespace Tarvok
