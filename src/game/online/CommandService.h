#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/framework_layer/Singletons.h"
#include "game/online/NetData.h"

namespace Tarvok {

// Keeps at most one pending request for each command, hands replies to them, and times them out.
class CommandService : public TKInstance<CommandService> {
public:
    static constexpr int64_t TIMEOUT = 5000;  // milliseconds
    static constexpr std::string_view COMMANDTYPE_ERROR = R"("data":{"error":)";

    void InitData() override;

    void AddCommand(NetData request);
    // Whether a request of that command waits for its answer, so that another would be dropped.
    bool IsPending(std::string_view command) const;
    // Queues a reply, envelope and all, for the next tick.
    void AddExecuteCommand(std::string reply);

private:
    void Tick();
    void Dispatch(const std::string& reply);
    void FailOverdue();
    std::optional<NetData> TakePending(const std::string& command);

    std::vector<std::string> m_commands;
    std::vector<NetData> m_commandList;  // oldest first
};

}  // namespace Tarvok
