/*
 * Instantiates the template of each brick in the table, reads the curve held by its GetBrickCurve
 * component and writes the times and distances to one JSON file, keyed by BrickID.
 */
#include "bake/data/Bricks.h"

#include <fmt/core.h>

#include "bake/Bake.h"
#include "bake/data/TableSet.h"
#include "engine/core/Files.h"
#include "engine/scene/Template.h"
#include "game/shell/rows/AssetRows.h"
#include "game/shell/rows/TowerRows.h"
#include "game/tower/road/BrickShapes.h"

namespace Tarvok {
namespace {

// A brick's mesh has the name of its template.
BrickShape Measure(const std::string& name, int pieces) {
    Node* model = Template::Named(name)->Instantiate();
    auto* tool = model->GetComponent<GetBrickCurve>();
    if (tool) tool->CheckBrickCurve();
    model->SetActive(false);
    // The curve needs more keys than Angle, so that a key with the index Angle exists: an Angle of
    // 60 takes at least 61 keys.
    if (!tool || tool->Piece != pieces || std::ssize(tool->curve.keys) <= tool->Angle)
        throw std::runtime_error(fmt::format("{} must have a GetBrickCurve and fill one of {} sectors", name, pieces));

    BrickShape shape{.mesh = name};
    for (const Curve::Key& key : tool->curve.keys) {
        shape.times.push_back(key.time);
        shape.distances.push_back(key.value);
    }
    return shape;
}

}  // namespace

void MeasureBricks(Bake& bake, TableSet& tables) {
    JsonWriter shapes;
    shapes.BeginObject();
    for (const DRBrick* row : tables.Rows<DRBrick>()) {
        // Caught for each row, so one bad brick is reported with its place in the table and the
        // others are still measured. Measure throws before Member is entered, so the failed brick
        // leaves nothing in the JSON.
        try {
            const std::string& name = tables.Get<DREntity>().GetDataRow(row->BrickID)->AssetName;
            shapes.Member(std::to_string(row->BrickID), Measure(name, row->PartNum));
        } catch (const std::exception& error) {
            bake.Fail(fmt::format("{}: {}", tables.Where(row), error.what()));
        }
    }
    WriteFile(bake.Output(BrickShapes::kFile), shapes.EndObject().Text());
}

}  // namespace Tarvok
