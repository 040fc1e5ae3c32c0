/*
 * Answers the game's own HTTP requests. A request without a body can only ask for the time, while
 * one with a body carries a form-encoded command. That command is parsed, checked against its
 * address, stamped with the time and handed to the command object, and its result or refusal goes
 * back in one JSON envelope. The main loop stores the time each frame in an atomic, which the
 * answering code reads instead of the clock.
 */
#include "desktop/server/LocalServer.h"

#include <fmt/core.h>

#include <limits>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "game/common/WebUtility.h"
#include "game/shell/Constant.h"

namespace Tarvok {
namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kUnsupportedMediaType = 415;
constexpr std::string_view kForm = "application/x-www-form-urlencoded";
// An upload's record, percent-encoded, which at most triples it, in its envelope.
constexpr size_t kMostBodyBytes = 3 * ServerCommands::kMostRecordBytes + (64 << 10);

std::optional<ServerRequest> ParseRequest(std::string_view body) {
    constexpr std::string_view kPrefix = "requestMsg=";
    const std::string form = WebUtility::UnescapeString(body);
    if (!form.starts_with(kPrefix)) return std::nullopt;
    try {
        return FromJson<ServerRequest>(ReplaceAll(form.substr(kPrefix.size()), "#[", "]"));
    } catch (const std::runtime_error&) {
        // Answer turns an empty result into status 400, whether the prefix was missing or the JSON
        // did not parse.
        return std::nullopt;
    }
}

HttpResponse Reply(std::string_view command, std::string_view data) {
    JsonWriter out;
    // The data are JSON text already, so they go in raw: command "x" with {"value":1} gives
    // {"responseMsg":{"command":"x","data":{"value":1}}}.
    out.BeginObject().Key("responseMsg").BeginObject().Member("command", command).Key("data").Raw(data);
    return {kOk, out.EndObject().EndObject().Text(), {}};
}

std::string Refusal(std::string_view reason) {
    // The error member has to come first, because the game knows a failure by data that begin with
    // it.
    return JsonWriter().BeginObject().Member("error", 1).Member("reason", reason).EndObject().Text();
}

}  // namespace

LocalServer::LocalServer(ServerContent content)
    : m_commands(std::move(content), Device::DataFolder() / kStateFile, Device::UniqueIdentifier(),
                 Random::Range(0, std::numeric_limits<int>::max())),
      m_http([this](const HttpRequest& request) { return Answer(request); },
             {.audience = HttpAudience::KeyHoldersOnly, .maxBodyBytes = kMostBodyBytes}) {
    Http::AddHeaderFor(Url(), fmt::format("{}: {}", HttpServer::kKeyHeader, m_http.Key()));
    // Sets the time once at the start, so that a request before the first input phase does not get
    // 0.
    FollowClock();
    Frame::On(Phase::Input, this, [this] { FollowClock(); });
}

void LocalServer::FollowClock() {
    m_now = Clock::UnixMilliseconds() / 1000;
}

HttpResponse LocalServer::Answer(const HttpRequest& request) {
    if (!request.body) {
        if (request.url != "/time.action") return {kNotFound, {}, {}};
        return Reply(Constant::NetKey::Command_Time, fmt::format(R"({{"value":{}}})", m_now.load()));
    }

    if (!request.contentType.starts_with(kForm)) return {kUnsupportedMediaType, {}, {}};
    std::optional<ServerRequest> command = ParseRequest(*request.body);
    // The address has to name the same command as the body: command "x" is accepted at "/x.action"
    // alone.
    if (!command || request.url != fmt::format("/{}.action", command->command)) return {kBadRequest, {}, {}};
    command->now = m_now;
    try {
        return Reply(command->command, m_commands.Execute(*command));
    } catch (const std::exception& error) {
        // A refused command still has status 200, and only the data tell the game that it failed.
        return Reply(command->command, Refusal(error.what()));
    }
}

}  // namespace Tarvok
