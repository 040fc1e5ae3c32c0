#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "framework/data_table/DataRow.h"

namespace Tarvok {

// How the tower of a level is filled with black pieces.
struct DRLevel : DataRow {
    int32_t Length = 0;
    int32_t StartEmpty = 0;  // Floors without black pieces at the top.
    int32_t FillMain = 0;    // Percent chance of a black piece in a main sector.
    int32_t SectorFill = 0;  // The same in a random sector.
    int32_t SectorLenMin = 0;
    int32_t SectorLenMax = 0;     // Exclusive.
    int32_t SectorLenRandom = 0;  // Exclusive bound of the length of a random sector.

    TARVOK_COLUMNS(Length, StartEmpty, FillMain, SectorFill, SectorLenMin, SectorLenMax, SectorLenRandom)

    // Levels below 18 have their own rows, and the later ones take turns with 18 to 21.
    static constexpr IdRange kNeededIds[] = {{1, 21}};
};

// A floor model.
struct DRBrick : DataRow {
    int32_t PartNum = 0;  // Pieces in one floor.
    float OffsetZ = 0;
    int32_t BrickID = 0;     // Entity type id of the pieces.
    float DecalZOffset = 0;  // The floor scale is (DecalZOffset + 1.2) / 1.2.
    float AngleOffset = 0;   // Yaw of the collider of each piece, in degrees.

    TARVOK_COLUMNS(PartNum, OffsetZ, BrickID, DecalZOffset, AngleOffset)

    // Every tower is built of one of them.
    static constexpr int kFewestRows = 1;
};

// The speed curve of hard play from a level on.
struct DRHardMode : DataRow {
    int32_t Level = 0;
    float ProtectTime = 0;  // Seconds of grace after meeting a black piece.
    float MaxAngleSpeed = 0;
    float MinAngleSpeed = 0;
    int32_t MaxAccelerated = 0;
    int32_t MinAccelerated = 0;
    float MaxWarpChance = 0;  // Chance of a reversal at the upper speed limit.
    float MinWarpChance = 0;  // The same at the lower limit.

    TARVOK_COLUMNS(Level, ProtectTime, MaxAngleSpeed, MinAngleSpeed, MaxAccelerated, MinAccelerated, MaxWarpChance,
                   MinWarpChance)
};

// A colour scheme of the tower; a colour is "red|green|blue", each 0 to 255.
struct DRSkinColor : DataRow {
    std::string ColWall;  // The black pieces.
    std::string ColBall;
    std::string ColObj1;  // The top floor.
    std::string ColObj2;  // The bottom floor.

    TARVOK_COLUMNS(ColWall, ColBall, ColObj1, ColObj2)

    // The schemes are read from id 1 upward, and every tower is coloured by one.
    static constexpr IdRange kNeededIds[] = {{1, 1}};

    int ColObjCount() const { return static_cast<int>(m_ColObj.size()); }
    // Both throw std::out_of_range when there is no such colour.
    const std::string& GetColObj(int id) const;
    const std::string& GetColObjAt(int index) const;

    // "red|green|blue", each 0 to 255, from 0 to 1 with an alpha of 1/255; nothing when the text is no such colour.
    static std::optional<Color> ParseColour(std::string_view text);
    // The colours that a tower is given, read with the row: a table that holds no colour there does not load.
    Color WallColour() const { return m_wallColour; }
    Color TopColour() const { return m_topColour; }
    Color BottomColour() const { return m_bottomColour; }

private:
    void GeneratePropertyArray() override;

    std::array<std::pair<int, std::string>, 2> m_ColObj;
    Color m_wallColour{0};
    Color m_topColour{0};
    Color m_bottomColour{0};
};

}  // namespace Tarvok
