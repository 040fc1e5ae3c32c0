/*
 * Puts one fault at a time into the game's real tables and checks that the bake reports it at its
 * place. FaultsAfter loads the tables, lets Apply change the text of the one named by the Edit
 * before it is added, and gives back the faults found. The source files stay untouched, since the
 * change is made to text in memory.
 */
#include <gmock/gmock.h>

#include "bake/data/TableSet.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "game/framework_layer/SoundIds.h"
#include "game/player/GridDataList.h"
#include "game/shell/DataTableExtension.h"
#include "game/shell/rows/BallRows.h"
#include "game/tower/road/TowerRules.h"
#include "support/AssetSources.h"

namespace Tarvok {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// One cell of a table source replaced: in the row of that id, under that heading. Without a heading, the row goes.
struct Edit {
    std::string table, id, column, value;
};

Edit Without(std::string table, int id) {
    return {std::move(table), std::to_string(id), "", ""};
}

// Makes the edit and gives the line it is on.
int Apply(const Edit& edit, std::string& text) {
    std::vector<std::string> lines = Split(text, '\n');
    // Set when the loop passes the heading line, so the headings must come before the rows.
    size_t column = 0;
    for (size_t index = 0; index < lines.size(); ++index) {
        std::vector<std::string> cells = Split(lines[index], '\t');
        // For an unknown heading this is one past the last cell, and `at` below then throws for a
        // row of the same length.
        if (lines[index].starts_with("#\tId")) column = std::ranges::find(cells, edit.column) - cells.begin();
        // The tab on both sides makes the id match whole: 1 does not find 10 or 100.
        if (!lines[index].starts_with("\t" + edit.id + "\t")) continue;
        if (edit.column.empty()) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            cells.at(column) = edit.value;
            lines[index] = Join(cells, "\t");
        }
        text = Join(lines, "\n");
        // Lines count from 1. For a removed row this is the place it had.
        return static_cast<int>(index) + 1;
    }
    // A case whose row has gone from the table fails here instead of testing nothing.
    throw std::logic_error("No such row.");
}

// The faults of the game's tables after the edit, which is on the given line.
std::vector<std::string> FaultsAfter(const Edit& edit, int& line) {
    TableSet tables;
    for (const std::string name : DataTableExtension::kTableNames) {
        std::string text = ReadFile(AssetSources() / "tables" / (name + ".txt")).value();
        if (name == edit.table) line = Apply(edit, text);
        tables.Add(name, name, text);
    }
    // The rules run only on tables that loaded without a fault, so a cell that can not be read is
    // reported without them.
    if (tables.Faults().empty()) CheckTableRules(tables);
    return tables.Faults();
}

// Built from the limits themselves, so the expected text follows when they change.
const std::string kPartNumRule =
    fmt::format("PartNum must be {} to {}", TowerRules::kFewestPieces, TowerRules::kMostPieces);

TEST(TableRules, EachFaultIsReportedAtItsLine) {
    const std::pair<Edit, const char*> cases[] = {
        {{"Level", "3", "FillMain", "many"}, "FillMain: 'many'"},
        {{"Level", "3", "SectorLenMin", "0"}, "SectorLenMin"},
        {{"HardMode", "2", "MinAngleSpeed", "500"}, "MaxAngleSpeed must"},
        {{"HardMode", "2", "Level", "1"}, "the rows must be in ascending"},
        {{"Brick", "1", "BrickID", "9"}, "BrickID"},
        {{"Brick", "1", "PartNum", "11"}, kPartNumRule.c_str()},
        {{"SkinColor", "2", "ColObj1", "1|2|256"}, "'1|2|256'"},
        {{"Ball", "4", "Output_Money", "K"}, "Output_Money"},
        {{"Ball", "103", "TypeMark", "2"}, "nothing gives this skin"},
        {{"Ball", "100", "Id", std::to_string(kMergeBallCount)}, "BallCount in ConfigComponent"},
        {{"BallShop", "4", "BaseBuyMoney", "1"}, "BaseBuyMoney"},
        {{"BallShop", std::to_string(kMergeBallCount - 1), "SelfLevel_AD", std::to_string(kMergeBallCount)},
         "SelfLevel_AD must be below Level"},
        {{"DropInfo", "0", "Probability", "0"}, "the weights"},
        {{"DropInfo", "0", "Probability", "1,1"}, "DropID is shorter"},
        {{"Achieve", "1", "RewardType", "3"}, "RewardCount must be a skin"},
        {{"EventTask", "2", "Id", "99"}, "the id must be 2"},
        {{"EventTask", "2", "CumulativeType", "4"}, "CumulativeType"},
        {{"DailyTask", "1", "TaskType", "11"}, "TaskType must be 0 to 10"},
        {{"UIForm", "201", "UIGroupName", "Back"}, "UIGroupName"},
        {{"UIForm", "305", "Id", "306"}, "the id must be that of a form in UIFormId"},
    };
    for (const auto& [edit, fault] : cases) {
        int line = 0;
        const std::vector<std::string> faults = FaultsAfter(edit, line);
        // Contains, as one edit can cause more than one fault: moving form 305 to 306 gives a
        // wrong id and also leaves 305 without a row.
        EXPECT_THAT(faults, Contains(HasSubstr(fmt::format("{}:{}: {}", edit.table, line, fault))));
    }
}

// The game warns and goes on without these, so only the bake can insist on them.
TEST(TableRules, ARowThatTheGamePlaysCannotBeLeftOut) {
    const std::pair<Edit, std::string> cases[] = {
        {Without("UISound", static_cast<int>(UISoundId::Click)), "UISound:1: row 7 is missing"},
        {Without("UISound", static_cast<int>(UISoundId::WheelStop)), "UISound:1: row 26 is missing"},
        {Without("UISound", static_cast<int>(CellSound(GridDataList::kMostCells))), "UISound:1: row 10012 is missing"},
        {Without("Music", static_cast<int>(MusicId::Stage)), "Music:1: row 2 is missing"},
        {Without("BallSound", kMergeBallCount - 1), "the ball has no BallSound row"},
        {Without("BallSound", kFirstSkinId), "the ball has no BallSound row"},
    };
    for (const auto& [edit, fault] : cases) {
        int line = 0;
        EXPECT_THAT(FaultsAfter(edit, line), Contains(HasSubstr(fault))) << edit.table << " " << edit.id;
    }
}

TEST(TableRules, AFloorOfAsFewPiecesAsTheTowerTakesIsAccepted) {
    int line = 0;
    // Both sides of the limit: the smallest number passes and one less is refused, which also
    // shows that the text searched for is the one reported.
    EXPECT_THAT(FaultsAfter({"Brick", "1", "PartNum", std::to_string(TowerRules::kFewestPieces)}, line),
                Not(Contains(HasSubstr("PartNum must"))));
    EXPECT_THAT(FaultsAfter({"Brick", "1", "PartNum", std::to_string(TowerRules::kFewestPieces - 1)}, line),
                Contains(HasSubstr(kPartNumRule)));
}

TEST(TableRules, AFormOfUIFormIdWithoutARowIsAFault) {
    int line = 0;
    EXPECT_THAT(FaultsAfter({"UIForm", "305", "Id", "306"}, line),
                Contains(HasSubstr("UIForm:1: UIFormId SkinRetroEventForm has no row")));
}

}  // namespace
}  // namespace Tarvok
