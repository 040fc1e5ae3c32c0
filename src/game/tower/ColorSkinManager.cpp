#include "game/tower/ColorSkinManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "game/shell/DataTableExtension.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/TowerRows.h"

namespace Tarvok {
namespace {

Color ParseSkinColor(std::string text) {
    std::ranges::replace(text, '|', ',');
    return Color(DataTableExtension::ParseVector3(text), 1) / 255.0f;
}

}  // namespace

void ColorSkinManager::Init() {
    _mList.clear();
    const DataTable<DRSkinColor>& table = *GameEntry::DataTable().GetDataTable<DRSkinColor>();
    for (int id = 1; id <= table.Count(); ++id)
        if (const DRSkinColor* row = table.GetDataRow(id))
            _mList.push_back(
                {id, ParseSkinColor(row->ColWall), ParseSkinColor(row->ColObj1), ParseSkinColor(row->ColObj2)});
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
