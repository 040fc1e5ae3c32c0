/*
 * Keeps entity data outside the cells, in a cache that belongs to the run and is keyed by cell
 * kind, then by number.
 */
#include "game/framework_layer/ScrollViewItem4Entity.h"

#include "engine/core/Run.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"

namespace Tarvok {
namespace {

struct CellCache {
    std::map<std::string, ScrollViewItem4Entity::EntityDataByKey> m_EntityDataDict;
};

}  // namespace

TARVOK_COMPONENT(ScrollViewItem4Entity)

void ScrollViewItem4Entity::ScrollCellIndex(int idx) {
    GetNode()->SetName("Index_" + std::to_string(idx));
}

// A new kind gets an empty map. The reference survives the adding of other kinds, but not
// ClearData.
ScrollViewItem4Entity::EntityDataByKey& ScrollViewItem4Entity::EntityDataOf(const std::string& cellKind) {
    return Run::Get<CellCache>().m_EntityDataDict[cellKind];
}

void ScrollViewItem4Entity::ClearData() {
    Run::Get<CellCache>().m_EntityDataDict.clear();
}

void ScrollViewItem4Entity::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, Element);
}

}  // namespace Tarvok
