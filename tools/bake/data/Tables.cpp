/*
 * Checks the parsed tables in stages and writes them out as bytes. Parse faults end the run first,
 * then broken rules, because each stage relies on the one before. Rows that name absent assets are
 * then reported through Bake::Fail, but the measuring and writing still follow. Both the asset
 * checks and the writing turn asset paths into output paths with the same helper.
 */
#include "bake/data/Tables.h"

#include <fmt/format.h>

#include "bake/Bake.h"
#include "bake/data/Bricks.h"
#include "bake/data/TableSet.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/DataTableExtension.h"
#include "game/shell/rows/AssetRows.h"
#include "game/shell/rows/BallRows.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {
namespace {

using namespace AssetUtility;

// An asset path starts at Assets::kTree; dropping that prefix gives its place in the output.
Bake::Path Baked(const Bake& bake, const Bake::Path& asset) {
    return bake.Output(asset.lexically_relative(Assets::kTree));
}

// A message for each asset that a row names and the bake has not made.
std::vector<std::string> FindMissingAssets(const Bake& bake, const TableSet& tables) {
    std::vector<std::string> missing;
    // Generic over the row type, which Where needs to find the row's file.
    const auto need = [&](const auto* row, const std::string& asset) {
        if (!exists(Baked(bake, asset))) missing.push_back(fmt::format("{}: there is no {}", tables.Where(row), asset));
    };
    for (const auto* row : tables.Rows<DREntity>()) need(row, GetEntityAsset(row->AssetName));
    for (const auto* row : tables.Rows<DRUIForm>()) need(row, GetUIFormAsset(row->AssetName));
    for (const auto* row : tables.Rows<DRShop>()) need(row, GetUISpriteAsset("Shop/" + row->IconName));
    for (const auto* row : tables.Rows<DRMusic>()) need(row, GetMusicAsset(row->AssetName));
    for (const auto* row : tables.Rows<DRUISound>()) need(row, GetUISoundAsset(row->AssetName));
    for (const auto* row : tables.Rows<DRBallSound>()) {
        for (const std::string& sound : {row->BallBrick, row->FireStart, row->FireLoop, row->Jump, row->GameOver,
                                         row->Pass, row->BreakWall, row->NearMiss, row->Merge, row->Buy, row->Rubbish,
                                         row->Goaldiamond, row->Unlocknewball, row->Sendpurpleegg, row->Newopenball})
            need(row, GetUISoundAsset(sound));
    }

    // An atlas is a JSON document with the names of its sprites as keys.
    const std::string atlas = ReadFile(Baked(bake, GetAtlasAsset("UIBallAtlas"))).value_or("");
    for (const auto* row : tables.Rows<DRBall>()) {
        // The quotes make the match whole: looking for "ball1" does not stop at "ball12". With no
        // atlas file the text is empty, so every ball is reported.
        if (atlas.find('"' + row->IconPath + '"') == std::string::npos)
            missing.push_back(fmt::format("{}: UIBallAtlas has no sprite {}", tables.Where(row), row->IconPath));
    }
    return missing;
}

// True when there were none.
bool ReportFaults(Bake& bake, const TableSet& tables) {
    for (const std::string& fault : tables.Faults()) bake.Fail(fault);
    return tables.Faults().empty();
}

}  // namespace

void BakeTables(Bake& bake) {
    TableSet tables;
    for (const std::string name : DataTableExtension::kTableNames) {
        const Bake::Path source = bake.Source("tables/" + name + ".txt");
        tables.Add(name, source.string(), ReadFile(source));
    }
    // CheckTableRules needs every table in the set, and one that failed to parse is not there.
    if (!ReportFaults(bake, tables)) return;
    CheckTableRules(tables);
    // The first call ended the run if there were faults, so none is reported twice here.
    if (!ReportFaults(bake, tables)) return;

    for (const std::string& missing : FindMissingAssets(bake, tables)) bake.Fail(missing);
    MeasureBricks(bake, tables);
    for (const std::string name : DataTableExtension::kTableNames)
        WriteFile(Baked(bake, GetDataTableAsset(name, LoadType::Bytes)), tables.Get(name).ToBytes());
}

}  // namespace Tarvok
