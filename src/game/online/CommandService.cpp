/*
 * Holds the requests that wait for an answer and pairs replies with them by command name.
 * AddCommand records a request and passes it to NetService; replies come back through
 * AddExecuteCommand and wait in a queue. Sixty times a second Tick dispatches the queued replies,
 * then fails the requests that have waited too long. A request leaves the table before its
 * callback runs, so callbacks are free to send commands.
 */
#include "game/online/CommandService.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Timer.h"
#include "game/common/GMDebug.h"
#include "game/online/CommandDelegate.h"
#include "game/online/NetService.h"
#include "game/online/TimeUtils.h"

namespace Tarvok {
namespace {

constexpr float kTickSeconds = 1.0f / 60;

// A request is overdue only past the limit: at 5000 ms it still waits, at 5001 ms it does not.
bool IsOverdue(const NetData& request) {
    return GMTimeUtils::RunMilliseconds() - request.Time > CommandService::TIMEOUT;
}

// Strings lose their quotes and other values become their JSON text, so "7" and 7 give the same
// key part.
std::string TextOf(const JsonValue& value) {
    if (value.IsNull()) return {};
    return value.IsString() ? value.AsString() : value.ToText();
}

// Requests wait under their bare command, so a reply that carries a timestamp matches none.
std::string KeyOf(const JsonValue& envelope) {
    const char* member = envelope.Has(NetData::ACTION_NAME) ? NetData::ACTION_NAME : NetData::ACTION_NAME2;
    return envelope.Has(member) ? TextOf(envelope[member]) + TextOf(envelope[NetData::TIME_NAME]) : "";
}

// False only when decoding throws a runtime_error, which Dispatch then reports as a failed
// command.
bool Decode(NetData& request, const std::string& data) {
    try {
        if (CommandDelegate* decoder = CommandDelegate::Delegate())
            decoder->ExecuteCommand(request, data);
        else
            GMDebug::Log("CommandDelegate.Delegate is null");
        return true;
    } catch (const std::runtime_error&) {
        // The reason is left out: it may quote a secret.
        GMDebug::LogWarning("The reply to '{}' does not hold what that command answers.", request.Command);
        return false;
    }
}

// The request has left the table by now, so that its callback may send the command again.
void Finish(const NetData& request, CallBackStatus status) {
    // An owner that is gone, or an empty callback, ends the request silently.
    if (request.CallBackOwner && request.CallBackFc) Guarded([&] { request.CallBackFc(status, request.ResponseData); });
}

}  // namespace

void CommandService::InitData() {
    Timer::Every(this, kTickSeconds, [this] { Tick(); });
}

void CommandService::AddCommand(NetData request) {
    // Requests marked Queue are not recorded, so they get neither an answer nor a timeout.
    if (request.Queue) return;
    if (const auto pending = std::ranges::find(m_commandList, request.Command, &NetData::Command);
        pending != m_commandList.end()) {
        if (!IsOverdue(*pending)) return;
        m_commandList.erase(pending);
    }
    // The reference holds only until m_commandList next changes.
    NetData& added = m_commandList.emplace_back(std::move(request));
    if (added.RequestStatus == ERequestStatus::RS_MYDATA && added.RequestConnectType == ERequestConnectType::RCT_Http)
        NetService::Instance().HttpUrl(added);
}

bool CommandService::IsPending(std::string_view command) const {
    const auto pending = std::ranges::find(m_commandList, command, &NetData::Command);
    return pending != m_commandList.end() && !IsOverdue(*pending);
}

void CommandService::AddExecuteCommand(std::string reply) {
    if (!reply.empty()) m_commands.push_back(std::move(reply));
}

void CommandService::Tick() {
    // Taking the queue out first lets callbacks add replies while the loop runs; those wait for
    // the next tick. Replies go before timeouts, so one that is already queued still answers a
    // request that has just become overdue.
    for (const std::string& reply : std::exchange(m_commands, {})) Dispatch(reply);
    FailOverdue();
}

// A reply that makes no sense is dropped, and its request is left to time out.
void CommandService::Dispatch(const std::string& reply) {
    const JsonValue envelope = JsonValue::TryParse(reply).value_or(JsonValue())[NetData::ROOT_NAME];
    if (envelope[NetData::NET_DATA].IsNull()) return;
    std::optional<NetData> request = TakePending(KeyOf(envelope));
    if (!request) return;

    // Matches only when "error" is the first member of "data": {"data":{"error":3}} fails the
    // command, {"data":{"code":1,"error":3}} does not.
    const bool isError = envelope.ToText().find(COMMANDTYPE_ERROR) != std::string::npos;
    const bool succeeded = !isError && Decode(*request, envelope[NetData::NET_DATA].ToText());
    Finish(*request, succeeded ? CallBackStatus::CALL_SUCCESS : CallBackStatus::CALL_FALIED);
}

void CommandService::FailOverdue() {
    // Requests with RS_NONE are not timed out here.
    const auto timesOut = [](const NetData& request) {
        return request.RequestStatus != ERequestStatus::RS_NONE && IsOverdue(request);
    };
    std::vector<NetData> overdue;
    std::ranges::copy_if(m_commandList, std::back_inserter(overdue), timesOut);
    std::erase_if(m_commandList, timesOut);
    // Callbacks run on the copies, as one may send a command and so change m_commandList.
    for (const NetData& request : overdue) Finish(request, CallBackStatus::CALL_FALIED);
}

std::optional<NetData> CommandService::TakePending(const std::string& command) {
    const auto pending = std::ranges::find(m_commandList, command, &NetData::Command);
    if (pending == m_commandList.end()) return std::nullopt;
    NetData request = std::move(*pending);
    m_commandList.erase(pending);
    return request;
}

}  // namespace Tarvok
