#pragma once

#include <cstdint>
#include <string>

#include "framework/data_table/DataRow.h"

namespace Tarvok {

// A form, by UIFormId.
struct DRUIForm : DataRow {
    std::string AssetName;
    std::string UIGroupName;
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;

    TARVOK_COLUMNS(AssetName, UIGroupName, AllowMultiInstance, PauseCoveredUIForm)
};

// An entity template, by entity type id.
struct DREntity : DataRow {
    std::string AssetName;

    TARVOK_COLUMNS(AssetName)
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
