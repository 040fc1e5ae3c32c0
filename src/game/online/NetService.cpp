/*
 * Sends commands to the game server with percent-encoded bodies and hands the answers to the
 * CommandService as reply text. Each request carries a SentCommand as its user data, by which the
 * two event handlers pick out this service's requests and name the command in the reply. A reply
 * that the server has not wrapped, and a failure, are put into the same `responseMsg` shape.
 * InitData must run before an answer arrives, since it subscribes the handlers.
 */
#include "game/online/NetService.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/platform/Http.h"
#include "framework/EventComponent.h"
#include "framework/WebRequestComponent.h"
#include "game/common/GMDebug.h"
#include "game/online/CommandService.h"
#include "game/online/TimeUtils.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr std::string_view kErrorData = R"({"error":0})";

// Marks a web request as this service's own. A request without a command takes enveloped replies only.
struct SentCommand {
    std::string command;
    int64_t sentAt = GMTimeUtils::RunMilliseconds();
};

// A request is logged by its command and size, and its answer by its status, size and time: a body may hold the
// player's whole record and the device's id.
int64_t MillisecondsSince(const SentCommand& sent) {
    return GMTimeUtils::RunMilliseconds() - sent.sentAt;
}

// Nothing is put between the base address and the command, so the configured address must end with
// its own separator: "mail" appends just "mail.action".
std::string AddressOf(std::string_view command) {
    const ConfigComponent& config = GameEntry::Config();
    return fmt::format("{}{}.action", config.IsDebugTestUrl ? config.TestServerUrl : config.ServerUrl, command);
}

// `data` goes in as it stands, so it must be JSON already. Command "mail" with kErrorData gives
// {"responseMsg":{"command":"mail","data":{"error":0}}}.
std::string Wrap(const SentCommand& sent, std::string_view data) {
    JsonWriter out;
    out.BeginObject().Key(NetData::ROOT_NAME).BeginObject().Member(NetData::ACTION_NAME, sent.command);
    return out.Key(NetData::NET_DATA).Raw(data).EndObject().EndObject().Text();
}

bool HasEnvelope(const std::string& body) {
    return JsonValue::TryParse(body).value_or(JsonValue()).Has(NetData::ROOT_NAME);
}

}  // namespace

// To be applied once only: "%" is escaped too, so "a=1" becomes "a%3d1" and, encoded again,
// "a%253d1".
std::string PercentEncode(std::string_view body) {
    constexpr std::string_view kReserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    std::string encoded;
    for (const char character : body) {
        // Where char is signed, a byte of a UTF-8 character would be negative and spoil both the
        // comparisons and the hex digits.
        const auto byte = static_cast<uint8_t>(character);
        if (byte <= ' ' || byte > '~' || kReserved.find(character) != std::string_view::npos)
            encoded += fmt::format("%{:02x}", byte);
        else
            encoded += character;
    }
    return encoded;
}

void NetService::InitData() {
    GameEntry::Event().Subscribe<WebRequestSuccessEventArgs>(this, &NetService::OnWebRequestSuccess);
    GameEntry::Event().Subscribe<WebRequestFailureEventArgs>(this, &NetService::OnWebRequestFailure);
}

void NetService::HttpUrl(NetData& request) {
    const std::string address = AddressOf(request.Command);
    const std::string body = fmt::format("{}={}", NetData::PNAME, request.Serialize());
    GMDebug::Log("{}: {} bytes sent", request.Command, body.size());
    GameEntry::WebRequest().AddWebRequest(address, PercentEncode(body), SentCommand{request.Command});
}

// Text that does not split into exactly two parts is dropped without a log, so the body cannot
// hold a '#' itself. Unlike the other overload, this one adds no `requestMsg=`.
void NetService::HttpUrl(const std::string& commandAndBody) {
    const std::vector<std::string> parts = Split(commandAndBody, '#');
    if (parts.size() != 2) return;
    const auto body = parts[1].empty() ? std::nullopt : std::optional(PercentEncode(parts[1]));
    GameEntry::WebRequest().AddWebRequest(AddressOf(parts[0]), body, SentCommand{});
}

void NetService::OnWebRequestSuccess(const WebRequestSuccessEventArgs& args) {
    const auto* sent = std::any_cast<SentCommand>(&args.UserData);
    if (!sent) return;
    const std::string& body = args.Response;
    GMDebug::Log("{}: answered {} with {} bytes in {} ms", sent->command, args.Status, body.size(),
                 MillisecondsSince(*sent));

    CommandService& commands = CommandService::Instance();
    // Tested before the status, so an error that the server has enveloped itself keeps its own
    // data.
    if (HasEnvelope(body))
        commands.AddExecuteCommand(body);
    else if (args.Status >= HttpResponse::kFirstErrorStatus)  // a gateway's error page must not pass for a success
        commands.AddExecuteCommand(Wrap(*sent, kErrorData));
    else if (!body.empty())
        commands.AddExecuteCommand(Wrap(*sent, body));
}

// The failure is queued as a reply too, so the command is answered even when no response came.
void NetService::OnWebRequestFailure(const WebRequestFailureEventArgs& args) {
    const auto* sent = std::any_cast<SentCommand>(&args.UserData);
    if (!sent) return;
    CommandService::Instance().AddExecuteCommand(Wrap(*sent, kErrorData));
    GMDebug::Log("{}: 请求失败 in {} ms: {}", sent->command, MillisecondsSince(*sent), args.ErrorMessage);
}

}  // namespace Tarvok
