#pragma once

#include <string>

#include "game/online/AdPlace.h"
#include "game/player/GameMode.h"

// The named analytics events. An `ectype_id` is a stage number, and `mode` the mode it is played in.
namespace Tarvok::StatisticsManager {

// The events of TeaAdEvent.
inline constexpr const char* kAdButtonShow = "gt_ad_button_show";
inline constexpr const char* kAdButtonClick = "gt_ad_button_click";
inline constexpr const char* kAdShow = "gt_ad_show";

void TeaLogin();
void TeaStartPlay(GameMode mode, int ectype_id);
// `result` is "success" or "fail", `time` the seconds the stage took.
void TeaEndPlay(GameMode mode, int ectype_id, const std::string& result, float time);
void TeaRevive(GameMode mode, int ectype_id, bool ByAd);
// Coins were gained when `value` is above 0, else spent. `coin_numm` is the new balance and `coin_left` the change.
void TeaCoin(double value, const std::string& coin_type, const std::string& coin_numm, const std::string& coin_left);
void TeaShoptrade(const std::string& shop_type, const std::string& item_type, int item_id, const std::string& coin_type,
                  const std::string& coin_num);
// Describes the place by its row of the table AdDesInfo.
void TeaAdEvent(const std::string& eventId, AdPlace aId);
void TeaAdEvent(const std::string& eventId, const std::string& ad_type, const std::string& ad_position,
                const std::string& ad_reason, const std::string& ad_position_type);

}  // namespace Tarvok::StatisticsManager
