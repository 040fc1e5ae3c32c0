/*
 * Checks that the baked data tables load and that the cell parsers accept and refuse the right
 * text. The table tests go from a name to a row class and then to parsed rows, while the others
 * hand text straight to a parser or a DRSkinColor row. Malformed cells are expected to throw,
 * whereas a bad table name only leaves a warning.
 */
#include "game/shell/DataTableExtension.h"

#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/rows/TowerRows.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

using namespace DataTableExtension;
using DataTableExtensionTest = RunTest;

TEST_F(DataTableExtensionTest, EveryBakedTableParses) {
    for (const std::string name : kTableNames) {
        const auto table = CreateDataTable("Tarvok.DR" + name);
        table->Parse(Assets::ReadBytes(AssetUtility::GetDataTableAsset(name, LoadType::Bytes)), LoadType::Bytes);
        EXPECT_GT(table->Count(), 0) << name;
    }
}

TEST_F(DataTableExtensionTest, ANameWithoutARowClassOnlyWarns) {
    DataTableComponent tables;
    // The part before the underscore names the row class, so "Cube_a" looks for DRCube. An empty
    // name or one with two underscores is refused before any class is looked up.
    for (const char* name : {"", "Ball_a_b", "Cube_a"}) LoadDataTable(tables, name, LoadType::Bytes);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("Data table name is invalid.", "Data table name is invalid.",
                                                     "Can not get data row type with class name 'Tarvok.DRCube'."));
}

TEST_F(DataTableExtensionTest, VectorCellsTakeTheirFirstItems) {
    // Items past the third are not even read as numbers, so "junk" does no harm, but too few items
    // throw.
    EXPECT_EQ(ParseVector3("1,2,3,junk"), Vec3(1, 2, 3));
    EXPECT_EQ(ParseQuaternion("0,0,0,1"), kNoRotation);
    // The cells are x, y, width and height, so the far corner is 1 + 10 and 2 + 20.
    EXPECT_EQ(ParseRect("1,2,10,20").max, Vec2(11, 22));
    EXPECT_THROW(ParseVector3("1,2"), DataTableError);
    EXPECT_THROW(ParseColor32("1,2,3,256"), DataTableError);
}

TEST(DRSkinColor, OffersItsColoursByKeyAndByIndex) {
    DRSkinColor row;
    row.ParseDataRow("\t1\t\t0|0|0\tball\t255|0|0\t1|2|3");
    // Keys start at 1 and indexes at 0, so the same argument gives the first colour here and the
    // second one below.
    EXPECT_EQ(row.GetColObj(1), "255|0|0");
    EXPECT_EQ(row.GetColObjAt(1), "1|2|3");
    EXPECT_THROW(row.GetColObj(0), std::out_of_range);
    EXPECT_THROW(row.GetColObjAt(2), std::out_of_range);
    // The colour comes from the first colour cell, with an alpha of 1 on the scale of 255.
    EXPECT_EQ(row.TopColour(), Color(1, 0, 0, 1 / 255.0f));
}

// The tower is coloured long after loading, when the table could no longer be named.
TEST(DRSkinColor, ARowWithoutAColourForTheTowerDoesNotParse) {
    // Only the first colour cell varies and the rest of the row stays valid, so the error can come
    // from nothing else. The values cover too few and too many parts, a letter, both ends of the
    // range, a fraction and an empty cell.
    for (const char* colour : {"255|79", "255|79|123|4", "2a5|79|123", "256|0|0", "-1|0|0", "1.5|0|0", ""}) {
        DRSkinColor row;
        EXPECT_THROW(row.ParseDataRow(fmt::format("\t1\t\t0|0|0\tball\t{}\t1|2|3", colour)), DataTableError) << colour;
    }
}

}  // namespace
}  // namespace Tarvok
