#pragma once

#include <optional>
#include <string>

#include "game/player/BallDataList.h"
#include "game/player/CardDataList.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/GMUserData.h"
#include "game/player/GashaponData.h"
#include "game/player/GridDataList.h"
#include "game/player/TaskData.h"

namespace Tarvok {

// A copy of the player's stores on its way to or from the game server.
struct AllUserData {
    // In an upload: every store is present. In a download: the server holds nothing.
    static constexpr int32_t kEveryStore = 0;
    static constexpr int32_t kNothingHeld = 0;

    // Why a downloaded copy could not be played on; nothing when it is sound.
    std::optional<std::string> FindFault() const;

    int32_t dataType = 0;
    std::optional<GMUserData> mUserData;
    std::optional<BallDataList> mBallDataList;
    std::optional<CardDataList> mCardDataList;
    std::optional<GridDataList> mGridDataList;
    std::optional<TaskData> mTaskData;
    std::optional<GMDictionaryData> mDictionaryData;
    std::optional<GashaponData> mGashaponData;
    TARVOK_FIELDS(dataType, mUserData, mBallDataList, mCardDataList, mGridDataList, mTaskData, mDictionaryData,
                  mGashaponData)
};

// The stores come down as they are saved, and a member of the wrong kind costs only itself, as in a saved document.
void Read(const Source& source, AllUserData& copy);

// A store that is absent travels as null.
template <Record Store>
void Write(JsonWriter& out, const std::optional<Store>& store) {
    if (store)
        Write(out, *store);
    else
        out.Raw("null");
}

}  // namespace Tarvok
