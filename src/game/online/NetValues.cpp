/*
 * Zeroes and logs the mail and notice rewards that AmountFault rejects, when NetData::DeSerialize
 * has parsed a reply.
 */
#include "game/online/NetValues.h"

#include "game/common/GMDebug.h"
#include "game/player/Amounts.h"

namespace Tarvok {
namespace {

// Only type 1 is held to kMostGold; any other value, 0 included, is held to kMostDiamonds.
// `rewardType` stays as it came.
void RefuseUnsoundReward(std::string_view kind, const std::string& id, int32_t rewardType, int32_t& reward) {
    const bool isGold = rewardType == kGoldRewardType;
    const std::optional<std::string> fault = AmountFault(reward, isGold ? kMostGold : kMostDiamonds);
    if (!fault) return;
    GMDebug::LogWarning("The {} '{}' offers {} that the game refuses: {}.", kind, id, isGold ? "gold" : "diamonds",
                        *fault);
    reward = 0;
}

}  // namespace

void MailData::RefuseUnsoundAmounts() {
    RefuseUnsoundReward("mail", id, rewardType, reward);
}

void NoticeData::RefuseUnsoundAmounts() {
    RefuseUnsoundReward("notice", id, rewardType, reward);
}

}  // namespace Tarvok
