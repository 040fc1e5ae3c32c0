#pragma once

#include <any>
#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "framework/data_table/DataTableComponent.h"

namespace Tarvok::DataTableExtension {

inline constexpr std::string_view DataRowClassPrefixName = "Tarvok.DR";

// The tables that the game loads, in the order in which their loads are started.
inline constexpr auto kTableNames = std::to_array<const char*>({
    "Entity",
    "UIForm",
    "Level",
    "SkinColor",
    "Brick",
    "Ball",
    "BallShop",
    "Shop",
    "Signin",
    "Gashapon",
    "DailyTask",
    "Achieve",
    "DropInfo",
    "SkillInfo",
    "UISound",
    "BallSound",
    "PlayerLevelupInfo",
    "Music",
    "EventSignin",
    "EventTask",
    "AdDesInfo",
    "WeightRandomItem",
    "HardMode",
});

// Starts loading the table "Ball", or its variant "Ball_Variant". The outcome arrives as a
// LoadDataTableSuccessEventArgs or LoadDataTableFailureEventArgs; a name that fits no row class gives only a warning.
void LoadDataTable(DataTableComponent& dataTables, std::string_view dataTableName, LoadType loadType,
                   std::any userData = {});

// An empty table for the row class of that full name, such as "Tarvok.DRBall"; null when there is none.
std::unique_ptr<DataTableBase> CreateDataTable(std::string_view rowClassName);

// Each reads the first items of a cell such as "1,2,3", and throws DataTableError when it cannot.
glm::u8vec4 ParseColor32(std::string_view value);
Color ParseColor(std::string_view value);
Quat ParseQuaternion(std::string_view value);
Rect ParseRect(std::string_view value);
Vec2 ParseVector2(std::string_view value);
Vec3 ParseVector3(std::string_view value);
Vec4 ParseVector4(std::string_view value);

}  // namespace Tarvok::DataTableExtension
