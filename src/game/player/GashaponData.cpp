/*
 * Judges free and advertisement draws by saved server times, first pulling back a time that lies
 * ahead.
 */
#include "game/player/GashaponData.h"

#include "game/online/TimeUtils.h"

namespace Tarvok {

bool GashaponData::HasFreeDraw() {
    if (TimeUtils::PullBack(diamondTimestamp)) Save();
    return !GMTimeUtils::IsStampedToday(diamondTimestamp);
}

bool GashaponData::HasAdDraw() {
    const int64_t now = TimeUtils::CurrentNetTimeLong();
    if (TimeUtils::PullBack(timestamp)) Save();
    // A window started at 1000 gives way at 29800.
    if (now - kAdWindowSeconds >= timestamp) {
        timestamp = now;
        count = 0;
        Save();
    }
    return count < kAdsPerWindow;
}

}  // namespace Tarvok
