#include "game/tower/ColorSkinManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/TowerRows.h"

namespace Tarvok {

void ColorSkinManager::Init() {
    _mList.clear();
    const DataTable<DRSkinColor>& table = *GameEntry::DataTable().GetDataTable<DRSkinColor>();
    for (int id = 1; id <= table.Count(); ++id)
        if (const DRSkinColor* row = table.GetDataRow(id))
            _mList.push_back({id, row->WallColour(), row->TopColour(), row->BottomColour()});
}

ColorSkinSetting ColorSkinManager::GetSkinRandom(int level) {
    if (level == _tempLevel && _colorSkin) return *_colorSkin;
    _tempLevel = level;
    if (_mList.empty()) Init();
    if (_mRandomList.empty()) _mRandomList = _mList;
    const int index = Random::Range(0, static_cast<int>(_mRandomList.size()));
    _colorSkin = _mRandomList.at(index);
    _mRandomList.erase(_mRandomList.begin() + index);
    return *_colorSkin;
}

ColorSkinSetting ColorSkinManager::GetSkin(int i) {
    if (_mList.empty()) Init();
    return _mList.at(i % _mList.size());
}

}  // namespace Tarvok
