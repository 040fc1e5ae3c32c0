#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/framework_layer/Singletons.h"

namespace Tarvok {

// The colours of one tower. Their alpha is 1/255: give them an alpha of your own where it counts.
struct ColorSkinSetting {
    int id = 0;
    Color colWall{0};  // the black pieces
    Color colObj1{0};  // the top floor
    Color colObj2{0};  // the bottom floor
};

// Hands out colour skins from a bag, so that none comes again before all have been seen.
class ColorSkinManager : public Singleton<ColorSkinManager> {
public:
    // Every skin in the order of its id, from the first draw on.
    const std::vector<ColorSkinSetting>& _mList() const { return m_list; }

    void Init();
    // A level that is played again at once keeps its skin.
    ColorSkinSetting GetSkinRandom(int level);
    ColorSkinSetting GetSkin(int i);

private:
    std::vector<ColorSkinSetting> m_list;
    std::vector<ColorSkinSetting> _mRandomList;
    int _tempLevel = -1;
    std::optional<ColorSkinSetting> _colorSkin;
};

}  // namespace Tarvok
