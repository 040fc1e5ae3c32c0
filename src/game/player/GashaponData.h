#pragma once

#include <cstdint>

#include "game/player/Data.h"

namespace Tarvok {

// The saved state of the capsule machine. Times are seconds of the server clock.
class GashaponData : public Data<GashaponData> {
public:
    static constexpr int kAdsPerWindow = 3;
    static constexpr int kAdWindowSeconds = 8 * 60 * 60;

    std::string_view name() const override { return "Gashapon"; }

    void CopyData(const GashaponData& data) {
        *this = data;
        Save();
    }

    // `now` in server seconds.
    void UseFreeDraw(int64_t now) {
        diamondTimestamp = now;
        Save();
    }
    // A free draw is had once a server day.
    bool HasFreeDraw();
    // Whether the present window has an advertisement draw left; a window that has passed gives way to a new one.
    bool HasAdDraw();
    void CountAdDraw() {
        ++count;
        Save();
    }

    int64_t timestamp = 0;         // start of the present advertisement window
    int32_t count = 0;             // advertisement draws in that window
    int64_t diamondTimestamp = 0;  // the last free draw
    TARVOK_FIELDS(timestamp, count, diamondTimestamp)
};

}  // namespace Tarvok
