#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/online/NetValues.h"

namespace Tarvok {

// What the local game server remembers between runs.
struct ServerState {
    struct Receipt {
        std::string id;
        int64_t date = 0;
        TARVOK_FIELDS(id, date)
    };

    // Mail and notices go by device, since their commands carry no user id.
    struct Installation {
        std::string deviceId;
        int64_t firstSeen = 0;
        std::vector<MailData> personalMail;
        std::vector<Receipt> confirmedMail;
        std::vector<Receipt> receivedNotices;
        TARVOK_FIELDS(deviceId, firstSeen, personalMail, confirmedMail, receivedNotices)
    };

    struct Upload {
        std::string userId;
        std::string deviceId;
        JsonValue data;
        TARVOK_FIELDS(userId, deviceId, data)
    };

    // A file that cannot be read is kept aside and logged, and the state starts empty.
    static ServerState Load(const std::filesystem::path& file);

    std::vector<Installation> installations;
    std::vector<std::string> accounts;  // the users that logins here were given, the latest last
    std::vector<Upload> uploads;
    std::vector<std::string> suggestions;
    TARVOK_FIELDS(installations, accounts, uploads, suggestions)
};

}  // namespace Tarvok
