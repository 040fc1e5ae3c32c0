/*
 * Turns a data table's name into a typed, empty table and a load request, and parses table cells
 * that hold several numbers. LoadDataTable splits the name, finds the row class in a fixed list
 * and passes the table on to the component with its asset path. A bad name only logs a warning,
 * whereas a bad cell throws DataTableError. The parsers share ParseItems, so they agree on commas
 * and on the number of items.
 */
#include "game/shell/DataTableExtension.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/data_table/TextCell.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/Constant.h"
#include "game/shell/rows/AssetRows.h"
#include "game/shell/rows/BallRows.h"
#include "game/shell/rows/EconomyRows.h"
#include "game/shell/rows/TaskRows.h"
#include "game/shell/rows/TowerRows.h"

namespace Tarvok::DataTableExtension {
namespace {

// Pairs a class name with a plain function pointer, which lets the whole list be constexpr.
struct RowClass {
    std::string_view name;
    std::unique_ptr<DataTableBase> (*createTable)();
};

template <class Row>
std::unique_ptr<DataTableBase> Create() {
    return std::make_unique<DataTable<Row>>();
}

// A new row class needs an entry here, or its table is refused with a warning. Names are compared
// in full, so DRBall is not mistaken for DRBallShop.
constexpr RowClass kRowClasses[] = {
    {"Tarvok.DRAchieve", Create<DRAchieve>},
    {"Tarvok.DRAdDesInfo", Create<DRAdDesInfo>},
    {"Tarvok.DRBall", Create<DRBall>},
    {"Tarvok.DRBallShop", Create<DRBallShop>},
    {"Tarvok.DRBallSound", Create<DRBallSound>},
    {"Tarvok.DRBrick", Create<DRBrick>},
    {"Tarvok.DRDailyTask", Create<DRDailyTask>},
    {"Tarvok.DRDropInfo", Create<DRDropInfo>},
    {"Tarvok.DREntity", Create<DREntity>},
    {"Tarvok.DREventSignin", Create<DREventSignin>},
    {"Tarvok.DREventTask", Create<DREventTask>},
    {"Tarvok.DRGashapon", Create<DRGashapon>},
    {"Tarvok.DRHardMode", Create<DRHardMode>},
    {"Tarvok.DRLevel", Create<DRLevel>},
    {"Tarvok.DRMusic", Create<DRMusic>},
    {"Tarvok.DRPlayerLevelupInfo", Create<DRPlayerLevelupInfo>},
    {"Tarvok.DRScene", Create<DRScene>},
    {"Tarvok.DRShop", Create<DRShop>},
    {"Tarvok.DRSignin", Create<DRSignin>},
    {"Tarvok.DRSkillInfo", Create<DRSkillInfo>},
    {"Tarvok.DRSkinColor", Create<DRSkinColor>},
    {"Tarvok.DRSound", Create<DRSound>},
    {"Tarvok.DRUIForm", Create<DRUIForm>},
    {"Tarvok.DRUISound", Create<DRUISound>},
    {"Tarvok.DRWeightRandomItem", Create<DRWeightRandomItem>},
};

// Reads as many items as the vector has components. Too few throw, while extra ones are ignored:
// "1,2,3" read as a Vec2 gives (1, 2).
template <class Vector, class Convert>
Vector ParseItems(std::string_view value, Convert convert) {
    const std::vector<std::string> items = Split(value, ',');
    // ssize is signed like length(), which keeps the comparison free of mixed signs.
    if (std::ssize(items) < Vector::length())
        throw DataTableError(fmt::format("'{}' has fewer than {} items", value, Vector::length()));
    Vector vector{};
    for (int index = 0; index < Vector::length(); ++index) vector[index] = convert(items[index]);
    return vector;
}

// "255" is the highest that passes; "256" or an empty item throws and is not wrapped or taken as
// 0.
uint8_t ToByte(std::string_view item) {
    const std::optional<uint8_t> byte = ParseNumber<uint8_t>(item);
    if (!byte) throw DataTableError(fmt::format("'{}' is not a number from 0 to 255", item));
    return *byte;
}

}  // namespace

void LoadDataTable(DataTableComponent& dataTables, std::string_view dataTableName, LoadType loadType,
                   std::any userData) {
    // "Level_A" gives the row class of "Level" and the variant "A", while the asset path keeps the
    // whole name. "Level" alone has an empty variant, and "Level_A_B" is refused for its three
    // parts.
    const std::vector<std::string> parts = Split(dataTableName, '_');
    if (dataTableName.empty() || parts.size() > 2) {
        Log::Warning("Data table name is invalid.");
        return;
    }
    const std::string rowClassName = std::string(DataRowClassPrefixName) + parts[0];
    std::unique_ptr<DataTableBase> table = CreateDataTable(rowClassName);
    // Nothing has been handed to the component yet, so the user data is dropped and no load
    // starts.
    if (!table) {
        Log::Warning("Can not get data row type with class name '{}'.", rowClassName);
        return;
    }
    dataTables.LoadDataTable({.Table = std::move(table),
                              .DataTableName = std::string(dataTableName),
                              .Variant = parts.size() > 1 ? parts[1] : "",
                              .AssetName = AssetUtility::GetDataTableAsset(dataTableName, loadType),
                              .Form = loadType,
                              .Priority = Constant::AssetPriority::DataTableAsset,
                              .UserData = std::move(userData)});
}

// Gives null for a name that is not in the list, so callers have to test the result.
std::unique_ptr<DataTableBase> CreateDataTable(std::string_view rowClassName) {
    const auto found = std::ranges::find(kRowClasses, rowClassName, &RowClass::name);
    return found == std::end(kRowClasses) ? nullptr : found->createTable();
}

glm::u8vec4 ParseColor32(std::string_view value) {
    return ParseItems<glm::u8vec4>(value, ToByte);
}

// Needs four items, the last one included: "1,0,0" throws. Unlike ParseColor32 it takes decimal
// numbers and sets no range.
Color ParseColor(std::string_view value) {
    return ParseVector4(value);
}

Quat ParseQuaternion(std::string_view value) {
    const Vec4 items = ParseVector4(value);
    // The text has w last but the constructor takes it first, so "0,0,0,1" is the quaternion that
    // turns nothing.
    return Quat(items.w, items.x, items.y, items.z);
}

Rect ParseRect(std::string_view value) {
    const Vec4 items = ParseVector4(value);
    const Vec2 corner(items.x, items.y);
    // The text gives a corner and a size, the Rect takes two corners: "10,20,30,40" becomes (10,
    // 20) and (40, 60).
    return {corner, corner + Vec2(items.z, items.w)};
}

Vec2 ParseVector2(std::string_view value) {
    return ParseItems<Vec2>(value, TextCell::ToFloat);
}

Vec3 ParseVector3(std::string_view value) {
    return ParseItems<Vec3>(value, TextCell::ToFloat);
}

Vec4 ParseVector4(std::string_view value) {
    return ParseItems<Vec4>(value, TextCell::ToFloat);
}

}  // namespace Tarvok::DataTableExtension
