#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "framework/data_table/DataRow.h"
#include "game/shell/UIFormId.h"

namespace Tarvok {

// Each form of UIFormId that has a row, as ranges of one id.
inline constexpr auto kFormRows = [] {
    std::array<IdRange, std::ranges::count_if(kUIFormIds, HasFormRow)> rows{};
    auto row = rows.begin();
    for (UIFormId form : kUIFormIds)
        if (HasFormRow(form)) *row++ = {static_cast<int32_t>(form), static_cast<int32_t>(form)};
    return rows;
}();

// A form, by UIFormId.
struct DRUIForm : DataRow {
    std::string AssetName;
    std::string UIGroupName;
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;

    TARVOK_COLUMNS(AssetName, UIGroupName, AllowMultiInstance, PauseCoveredUIForm)

    // A form without its row cannot be opened.
    static constexpr const auto& kNeededIds = kFormRows;
};

// An entity template, by entity type id.
struct DREntity : DataRow {
    std::string AssetName;

    TARVOK_COLUMNS(AssetName)

    // The entities that the game shows by number rather than by another table's column.
    static constexpr IdRange kNeededIds[] = {{2100, 2100}, {2201, 2201}, {2300, 2300}, {2400, 2400},
                                             {2500, 2500}, {3001, 3002}, {3101, 3104}};
};

// An interface sound.
struct DRUISound : DataRow {
    std::string AssetName;
    int32_t Priority = 0;
    float Volume = 0;

    TARVOK_COLUMNS(AssetName, Priority, Volume)
};

// A music track.
struct DRMusic : DataRow {
    std::string AssetName;

    TARVOK_COLUMNS(AssetName)
};

// The interface sound assets of a ball, by ball id.
struct DRBallSound : DataRow {
    std::string Name;
    std::string BallBrick;
    std::string FireStart;
    std::string FireLoop;
    std::string Jump;
    std::string GameOver;
    std::string Pass;
    std::string BreakWall;
    std::string NearMiss;
    std::string Merge;
    std::string Buy;
    std::string Rubbish;
    std::string Goaldiamond;
    std::string Unlocknewball;
    std::string Sendpurpleegg;
    std::string Newopenball;

    TARVOK_COLUMNS(Name, BallBrick, FireStart, FireLoop, Jump, GameOver, Pass, BreakWall, NearMiss, Merge, Buy, Rubbish,
                   Goaldiamond, Unlocknewball, Sendpurpleegg, Newopenball)
};

// A positional sound.
struct DRSound : DataRow {
    std::string AssetName;
    int32_t Priority = 0;
    bool Loop = false;
    float Volume = 0;
    float SpatialBlend = 0;
    float MaxDistance = 0;

    TARVOK_COLUMNS(AssetName, Priority, Loop, Volume, SpatialBlend, MaxDistance)
};

// A scene.
struct DRScene : DataRow {
    std::string AssetName;
    int32_t BackgroundMusicId = 0;

    TARVOK_COLUMNS(AssetName, BackgroundMusicId)
};

}  // namespace Tarvok
