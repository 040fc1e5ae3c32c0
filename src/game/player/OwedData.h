#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/player/Data.h"

namespace Tarvok {

// What the player has paid for or earned and not yet been given. It is saved in the frame that takes the payment or
// measures the earnings and cleared in the frame that gives, so that a game that ends in between still owes it at the
// next start.
class OwedData : public Data<OwedData> {
public:
    // A prize for the reward pop-up, which shows it again at the next start.
    struct Prize {
        int32_t Id = 0;
        int32_t PrizeType = 0;
        int32_t PrizeId = 0;
        int32_t PrizeCount = 1;
        std::string MainText;
        bool FastGet = false;
        bool AdGetDouble = false;
        TARVOK_FIELDS(Id, PrizeType, PrizeId, PrizeCount, MainText, FastGet, AdGetDouble)
    };

    // A reward that the server pays for a claim on one of its mails or notices. It is owed once the server has taken
    // the claim, which a reply or the server's next list tells.
    struct Claim {
        std::string Command;
        std::string Id;
        int32_t rewardType = 0;
        int32_t reward = 0;
        TARVOK_FIELDS(Command, Id, rewardType, reward)
    };

    std::string_view name() const override { return "Owed"; }

    int32_t NextId = 1;
    std::vector<Prize> Prizes;
    std::vector<Claim> Claims;
    // The gold of time away that the offline dialog has not paid yet.
    double OfflineGold = 0;
    TARVOK_FIELDS(NextId, Prizes, Claims, OfflineGold)
};

}  // namespace Tarvok
