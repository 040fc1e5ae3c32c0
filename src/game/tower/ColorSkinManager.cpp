/*
 * Reads the colour skins from the data table on first use and hands them out, at random from a bag
 * or by position.
 */
#include "game/tower/ColorSkinManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/TowerRows.h"

namespace Tarvok {

void ColorSkinManager::Init() {
    m_list.clear();
    const DataTable<DRSkinColor>& table = *GameEntry::DataTable().GetDataTable<DRSkinColor>();
    for (int id = 1; id <= table.Count(); ++id)
        if (const DRSkinColor* row = table.GetDataRow(id))
            m_list.push_back({id, row->WallColour(), row->TopColour(), row->BottomColour()});
}

ColorSkinSetting ColorSkinManager::GetSkinRandom(int level) {
    if (level == _tempLevel && _colorSkin) return *_colorSkin;
    _tempLevel = level;
    if (m_list.empty()) Init();
    // With three skins, three draws empty the bag and the fourth refills it, so that draw may
    // repeat the third.
    if (_mRandomList.empty()) _mRandomList = m_list;
    const int index = Random::Range(0, static_cast<int>(_mRandomList.size()));
    _colorSkin = _mRandomList.at(index);
    _mRandomList.erase(_mRandomList.begin() + index);
    return *_colorSkin;
}

ColorSkinSetting ColorSkinManager::GetSkin(int i) {
    if (m_list.empty()) Init();
    // A position, not an id, and it wraps: with 5 skins, 7 gives the entry at 2.
    return m_list.at(i % m_list.size());
}

}  // namespace Tarvok
