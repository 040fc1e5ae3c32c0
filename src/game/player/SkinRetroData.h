#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/player/Amounts.h"
#include "game/player/Data.h"
#include "game/player/LiveEventState.h"

namespace Tarvok {

// The saved state of the skin lottery.
class SkinRetroData : public Data<SkinRetroData>, public Object {
public:
    // The lottery is on while the server's configuration holds this key; its value lists the balls on offer.
    static constexpr const char* kConfigurationKey = "SkinRetro";
    static constexpr int kPiecesPerSpin = 10;

    std::string_view name() const override { return "SkinRetro"; }

    bool IsRunning() const { return EventState == LiveEventState::Running; }
    // Asks the server whether the lottery is on: once a day, and whenever the record and the configuration disagree.
    // Before the server's time is known it does so once the time comes.
    void RefreshDay();
    void OnGetConfigurationComplete();
    // The balls that the server has put on offer. What names no ball is logged and skipped.
    static std::vector<int> ConfiguredBallIds();

    void PickUpPiece() { TempPiece = SaturatingAdd(TempPiece, 1); }
    void ForgetStagePieces() { TempPiece = 0; }
    // The pieces of the stage, which are then no longer the stage's.
    int32_t TakeStagePieces() { return std::exchange(TempPiece, 0); }
    void MarkShown() {
        FirstShow = true;
        Save();
    }
    // Misses made while the record's day may not be today's are kept for the day that the server's time then says.
    void SetMisses(int misses);

    bool FirstShow = true;  // the form has been shown today
    LiveEventState EventState = LiveEventState::NotStarted;
    int32_t TempPiece = 0;       // picked up in this stage and not yet granted
    int32_t GashaFailTimes = 0;  // spins since the skin was last won
    int64_t m_timestamp = 0;     // server seconds of the last answer
    TARVOK_FIELDS(FirstShow, EventState, TempPiece, GashaFailTimes, m_timestamp)

private:
    bool IsOfToday() const;

    int32_t m_unsettledMisses = 0;  // of this run, since the record was last known to be of today
    bool m_awaitsTheTime = false;   // a refresh waits for the server's time
};

}  // namespace Tarvok
