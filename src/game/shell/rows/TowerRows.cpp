/*
 * Checks a colour scheme's texts as its row is read and serves them afterwards.
 * GeneratePropertyArray fills the lookup array and the parsed colours, so the getters depend on it
 * having run.
 */
#include "game/shell/rows/TowerRows.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Strings.h"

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

std::optional<Color> DRSkinColor::ParseColour(std::string_view text) {
    const std::vector<std::string> channels = Split(text, '|');
    // Exactly three parts are accepted, so "255|0" and "1|2|3|4" both give nothing.
    if (channels.size() != 3) return std::nullopt;
    Vec3 colour{};
    for (int channel = 0; channel < 3; ++channel) {
        const std::optional<uint8_t> value = ParseNumber<uint8_t>(channels[channel]);
        if (!value) return std::nullopt;
        colour[channel] = *value;
    }
    // For "255|0|51" the red, green and blue become 1, 0 and 0.2.
    return Color(colour, 1) / 255.0f;
}

void DRSkinColor::GeneratePropertyArray() {
    // Ids count from 1 but indexes from 0: GetColObj(1) and GetColObjAt(0) both give ColObj1.
    m_ColObj = {{{1, ColObj1}, {2, ColObj2}}};
    const auto colourOf = [](const std::string& text) {
        const std::optional<Color> colour = ParseColour(text);
        if (!colour) throw DataTableError(fmt::format("'{}' is not red|green|blue, each 0 to 255", text));
        return *colour;
    };
    // ColBall is not parsed here, so a malformed value there raises no error.
    m_wallColour = colourOf(ColWall);
    m_topColour = colourOf(ColObj1);
    m_bottomColour = colourOf(ColObj2);
}

}  // namespace Tarvok
