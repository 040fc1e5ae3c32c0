#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "desktop/server/ServerContent.h"
#include "desktop/server/ServerState.h"
#include "engine/core/Random.h"

namespace Tarvok {

struct ServerRequest {
    std::string command;
    std::string userId;
    std::string deviceId;
    JsonValue data;
    TARVOK_FIELDS(command, userId, deviceId, data)

    int64_t now = 0;
};

// The local game server's answers. Execute runs off the main thread, so it touches nothing of the run: no log, no
// clock and no Object.
class ServerCommands {
public:
    ServerCommands(ServerContent content, std::filesystem::path stateFile, uint64_t seed);

    // The data of the reply, once all that the command changed is on disk. Throws to refuse, and changes nothing then.
    std::string Execute(const ServerRequest& request);

private:
    std::string Dispatch(const ServerRequest& request);

    std::string FindUserData(const ServerRequest& request);
    void StoreUpload(const ServerRequest& request);
    std::vector<MailData> WaitingMail(const ServerRequest& request);
    void ConfirmMail(const ServerRequest& request);
    std::vector<NoticeData> Notices(const ServerRequest& request);
    void ReceiveNotice(const ServerRequest& request);
    std::string TurnWheel(const ServerRequest& request);
    int32_t DrawPrize();
    std::string IssueGiftCard(const ServerRequest& request);
    void KeepSuggestion(const ServerRequest& request);
    ServerState::Installation& InstallationOf(const ServerRequest& request);

    ServerContent m_content;
    std::filesystem::path m_stateFile;
    ServerState m_state;
    RandomStream m_random;
};

}  // namespace Tarvok
