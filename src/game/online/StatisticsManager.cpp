/*
 * Builds the key-value pairs of the named analytics events and sends them through
 * SDKComponent::AppLogEvent. Stage events go through SendStageEvent, which puts the mode and stage
 * first, and advertisement events are filled in from a data table row. Nothing is stored here;
 * values that are not passed in are read from the game's services at the moment of the call.
 */
#include "game/online/StatisticsManager.h"

#include "framework/data_table/DataTableComponent.h"
#include "game/common/GMDebug.h"
#include "game/online/SDKComponent.h"
#include "game/player/GameService.h"
#include "game/player/NumberText.h"
#include "game/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {
namespace {

// An event about a stage begins with the mode and the stage's number, which endless play does not have.
void SendStageEvent(const std::string& eventName, GameMode mode, int stage,
                    const SDKComponent::KeyValues& details = {}) {
    const std::string modeName = GameService::Instance().GetModeName(mode);
    // Stage 12 of GameMode::Time is sent as id "0", while in any other mode it is sent as "12".
    const bool isEndless = mode == GameMode::Time;
    SDKComponent::KeyValues pairs = {{"ectype_type", modeName}, {"ectype_id", std::to_string(isEndless ? 0 : stage)}};
    pairs.insert(pairs.end(), details.begin(), details.end());
    GameEntry::SDK().AppLogEvent(eventName, pairs);
}

}  // namespace

void StatisticsManager::TeaLogin() {
    GameEntry::SDK().AppLogEvent("gt_log_in");
}

void StatisticsManager::TeaStartPlay(GameMode mode, int ectype_id) {
    SendStageEvent("gt_start_play", mode, ectype_id);
}

void StatisticsManager::TeaEndPlay(GameMode mode, int ectype_id, const std::string& result, float time) {
    // The score is not a parameter but the player service's current one for this mode, so the
    // event must be sent before that score is reset.
    const int64_t score = PlayerService::Instance().GetCurScore(mode);
    SendStageEvent(
        "gt_end_play", mode, ectype_id,
        {{"result", result}, {"score", std::to_string(score)}, {"time", NumberText(time)}, {"kill_num", ""}});
}

void StatisticsManager::TeaRevive(GameMode mode, int ectype_id, bool ByAd) {
    SendStageEvent("gt_revive", mode, ectype_id, {{"method", ByAd ? "video" : "revive_item"}});
}

// Only the sign of `value` is used, to choose the event; the number itself is not sent. 5 gives
// "gt_get_coins", while -5 and also 0 give "gt_cost_coins".
void StatisticsManager::TeaCoin(double value, const std::string& coin_type, const std::string& coin_numm,
                                const std::string& coin_left) {
    GameEntry::SDK().AppLogEvent(
        value > 0 ? "gt_get_coins" : "gt_cost_coins",
        {{"coin_type", coin_type}, {"method", "1"}, {"coin_num", coin_numm}, {"coin_left", coin_left}});
}

// The quantity is fixed at "1", so one event stands for one item.
void StatisticsManager::TeaShoptrade(const std::string& shop_type, const std::string& item_type, int item_id,
                                     const std::string& coin_type, const std::string& coin_num) {
    GameEntry::SDK().AppLogEvent("gt_shoptrade", {{"shop_type", shop_type},
                                                  {"item_type", item_type},
                                                  {"item_id", std::to_string(item_id)},
                                                  {"item_num", "1"},
                                                  {"coin_type", coin_type},
                                                  {"coin_num", coin_num}});
}

// The enum's number is the row id, so the values of AdPlace and the ids of the table must be
// changed together. A place without a row is logged and no event is sent.
void StatisticsManager::TeaAdEvent(const std::string& eventId, AdPlace aId) {
    const auto* row = GameEntry::DataTable().GetDataRow<DRAdDesInfo>(static_cast<int>(aId));
    if (!row) {
        GMDebug::Log("ad info is null");
        return;
    }
    GMDebug::Log("{}-{}-{}", eventId, static_cast<int>(aId), row->Ad_position);
    TeaAdEvent(eventId, row->Ad_type, row->Ad_position, row->Ad_reason, row->Ad_position_type);
}

// All the parameters are strings, so the compiler does not notice two in the wrong order:
// `ad_reason` comes before `ad_position_type` here, though the pairs below are listed the other
// way round.
void StatisticsManager::TeaAdEvent(const std::string& eventId, const std::string& ad_type,
                                   const std::string& ad_position, const std::string& ad_reason,
                                   const std::string& ad_position_type) {
    GameEntry::SDK().AppLogEvent(eventId, {{"ad_type", ad_type},
                                           {"ad_position", ad_position},
                                           {"ad_position_type", ad_position_type},
                                           {"ad_reason", ad_reason}});
}

}  // namespace Tarvok
