#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/online/NetValues.h"

namespace Tarvok {

// What the local game server has to offer; see docs/server.md.
struct ServerContent {
    struct Prize {
        int32_t value = 0;
        int32_t weight = 0;
        TARVOK_FIELDS(value, weight)
    };

    // The data file, with the lists of `overrides` in place of its own. Throws, naming the field, on a mistake.
    static ServerContent Load(const JsonValue& overrides = {});

    std::vector<Switchs> switches;
    std::vector<Configuration> configuration;
    std::vector<MailData> mail;
    std::vector<NoticeData> notices;
    std::vector<Prize> lottery;
    TARVOK_FIELDS(switches, configuration, mail, notices, lottery)
};

}  // namespace Tarvok
