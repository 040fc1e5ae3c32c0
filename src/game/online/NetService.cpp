#include "game/online/NetService.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"
#include "engine/platform/Http.h"
#include "framework/EventComponent.h"
#include "framework/WebRequestComponent.h"
#include "game/common/GMDebug.h"
#include "game/online/CommandService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

constexpr std::string_view kErrorData = R"({"error":0})";
constexpr std::string_view kMask = "***";
// The two members of a lottery reply, and the labels that the same values have in the winner's mail.
constexpr std::array<std::string_view, 4> kSecretWords = {"code", "secretKey", "卡号", "卡密"};

// Marks a web request as this service's own. A request without a command takes enveloped replies only.
struct SentCommand {
    std::string command;
};

std::string AddressOf(std::string_view command) {
    const ConfigComponent& config = GameEntry::Config();
    return fmt::format("{}{}.action", config.IsDebugTestUrl ? config.TestServerUrl : config.ServerUrl, command);
}

std::string Wrap(const SentCommand& sent, std::string_view data) {
    JsonWriter out;
    out.BeginObject().Key(NetData::ROOT_NAME).BeginObject().Member(NetData::ACTION_NAME, sent.command);
    return out.Key(NetData::NET_DATA).Raw(data).EndObject().EndObject().Text();
}

bool HasEnvelope(const std::string& body) {
    return JsonValue::TryParse(body).value_or(JsonValue()).Has(NetData::ROOT_NAME);
}

// Where a secret could first begin. An escape can spell any word.
size_t FindSecret(std::string_view text) {
    size_t first = text.find("\\u");
    for (const std::string_view word : kSecretWords) first = std::min(first, text.find(word));
    return first;
}

std::string CutAtSecret(std::string_view text) {
    const size_t secret = FindSecret(text);
    return secret == std::string::npos ? std::string(text) : fmt::format("{}{}", text.substr(0, secret), kMask);
}

void WriteMasked(JsonWriter& out, const JsonValue& value) {
    if (value.IsObject()) {
        out.BeginObject();
        for (const auto& [key, member] : value.AsObject()) {
            if (std::ranges::count(kSecretWords, key) != 0)
                out.Member(key, kMask);
            else
                WriteMasked(out.Key(key), member);
        }
        out.EndObject();
    } else if (value.IsArray()) {
        out.BeginArray();
        for (const JsonValue& item : value.AsArray()) WriteMasked(out, item);
        out.EndArray();
    } else if (value.IsString()) {
        out.String(CutAtSecret(value.AsString()));
    } else {
        out.Raw(value.ToText());
    }
}

}  // namespace

std::string PercentEncode(std::string_view body) {
    constexpr std::string_view kReserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    std::string encoded;
    for (const char character : body) {
        const auto byte = static_cast<uint8_t>(character);
        if (byte <= ' ' || byte > '~' || kReserved.find(character) != std::string_view::npos)
            encoded += fmt::format("%{:02x}", byte);
        else
            encoded += character;
    }
    return encoded;
}

std::string MaskSecrets(const std::string& reply) {
    if (FindSecret(reply) == std::string::npos) return reply;
    const std::optional<JsonValue> document = JsonValue::TryParse(reply);
    if (!document) return CutAtSecret(reply);  // there is no telling where a value ends
    JsonWriter out;
    WriteMasked(out, *document);
    return out.Text();
}

void NetService::InitData() {
    GameEntry::Event().Subscribe<WebRequestSuccessEventArgs>(this, &NetService::OnWebRequestSuccess);
    GameEntry::Event().Subscribe<WebRequestFailureEventArgs>(this, &NetService::OnWebRequestFailure);
}

void NetService::HttpUrl(NetData& request) {
    const std::string address = AddressOf(request.Command);
    const std::string body = fmt::format("{}={}", NetData::PNAME, request.Serialize());
    GMDebug::Log("{}?{}", address, body);
    GameEntry::WebRequest().AddWebRequest(address, PercentEncode(body), SentCommand{request.Command});
}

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
    GMDebug::Log("responseJson：{}", MaskSecrets(body));

    CommandService& commands = CommandService::Instance();
    if (HasEnvelope(body))
        commands.AddExecuteCommand(body);
    else if (args.Status >= HttpResponse::kFirstErrorStatus)  // a gateway's error page must not pass for a success
        commands.AddExecuteCommand(Wrap(*sent, kErrorData));
    else if (!body.empty())
        commands.AddExecuteCommand(Wrap(*sent, body));
}

void NetService::OnWebRequestFailure(const WebRequestFailureEventArgs& args) {
    const auto* sent = std::any_cast<SentCommand>(&args.UserData);
    if (!sent) return;
    CommandService::Instance().AddExecuteCommand(Wrap(*sent, kErrorData));
    GMDebug::Log("请求失败{}", args.ErrorMessage);
}

}  // namespace Tarvok
