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

// The local game server's answers, to the installation that it serves alone. Execute runs off the main thread, so it
// touches nothing of the run: no log, no clock and no Object.
//
// Every change writes the whole state, so what it keeps is bounded, and no request can make the next one slower: the
// latest accounts, an upload of each that is not too large, and the latest installations.
class ServerCommands {
public:
    static constexpr size_t kMostAccounts = 16;
    static constexpr size_t kMostInstallations = 16;
    // Of an upload's data, as compact JSON: a save with every list full and every number at its widest makes 25 kB.
    static constexpr size_t kMostRecordBytes = 256 << 10;
    static constexpr size_t kLongestSuggestion = 4 << 10;

    // Serves the installation of that device id.
    ServerCommands(ServerContent content, std::filesystem::path stateFile, std::string deviceId, uint64_t seed);

    // The data of the reply, once all that the command changed is on disk. Throws to refuse, and changes nothing then.
    std::string Execute(const ServerRequest& request);

private:
    void KeepWithinBounds();
    std::string LogIn(const ServerRequest& request);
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
    std::string m_deviceId;
    ServerState m_state;
    std::string m_saved;  // what the last change wrote, or the state as the start left it
    RandomStream m_random;
};

}  // namespace Tarvok
