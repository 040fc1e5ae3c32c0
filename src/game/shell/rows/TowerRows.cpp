#include "game/shell/rows/TowerRows.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tarvok {

const std::string& DRSkinColor::GetColObj(int id) const {
    for (const auto& [key, colour] : m_ColObj) {
        if (key == id) return colour;
    }
    throw std::out_of_range(fmt::format("GetColObj with invalid id '{}'.", id));
}

const std::string& DRSkinColor::GetColObjAt(int index) const {
    if (index < 0 || index >= ColObjCount())
        throw std::out_of_range(fmt::format("GetColObjAt with invalid index '{}'.", index));
    return m_ColObj[index].second;
}

void DRSkinColor::GeneratePropertyArray() {
    m_ColObj = {{{1, ColObj1}, {2, ColObj2}}};
}

}  // namespace Tarvok
