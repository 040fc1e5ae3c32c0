/*
 * Builds a request, stamping it with its time, channel and a number that rises through the run,
 * and turns it into the text to send.
 */
#include "game/online/NetData.h"

#include "engine/core/Run.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "game/online/SDKComponent.h"
#include "game/online/TimeUtils.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

struct RequestCounter {
    int32_t m_currentIndex = 1;
};

}  // namespace

NetData::NetData(std::string command, std::string payload, Owner owner, Callback callback, bool queue)
    : Command(std::move(command)),
      RequestData(std::move(payload)),
      CallBackOwner(owner),
      CallBackFc(std::move(callback)),
      Queue(queue),
      Time(GMTimeUtils::RunMilliseconds()),
      ChannelId(GameEntry::SDK().GetChannel()),
      Index(Run::Get<RequestCounter>().m_currentIndex++) {}

std::string NetData::Serialize() {
    // Text already in SerializedStr is sent as it stands, and Time is not renewed.
    if (!SerializedStr.empty()) return SerializedStr;
    // The timeout counts from here rather than from construction.
    Time = GMTimeUtils::RunMilliseconds();
    if (Queue) return {};

    std::string payload = RequestData.empty() ? "{}" : RequestData;
    // A request with its own address sends the bare payload, without the envelope.
    if (!UrlStr.empty()) return payload;

    JsonWriter out;
    out.BeginObject().Member(CommandKey, Command).Member(TIME_NAME, std::to_string(Index));
    out.Member("channelId", ChannelId).Member("userId", UserId).Key(NET_DATA).Raw(payload);
    out.Member("deviceId", GameEntry::Config().DeviceUniqueIdentifier()).Member("version", Device::Version());
    out.Member("dataType", DataType).EndObject();
    // Applies to the whole envelope, payload included: [1,2] goes out as [1,2#[.
    return ReplaceAll(out.Text(), "]", "#[");  // the server turns them back
}

}  // namespace Tarvok
