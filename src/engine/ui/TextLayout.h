#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Tarvok {

struct TextStyle {
    float size = 36;
    float lineSpacing = 1;
    bool rich = true;
    float scale = 1;      // of every size, those in tags too
    float wrapWidth = 0;  // none when 0
    float align = 0;      // of the lines against the widest: 0 left, 1 right
};

// A text broken into lines. Positions are from the top left corner of the whole, so they go down into negative y.
struct TextLayout {
    static constexpr char32_t kNothing = 0;              // part of a tag
    static constexpr char32_t kPlaceholder = U'\uFFFC';  // the first character of a quad tag
    // Of the font size: a line's height, and how much of it lies under the baseline.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kDescent = 0.22f;

    struct Character {
        char32_t code = kNothing;
        float size = 0;
        float advance = 0;
        std::optional<Color> color;
        Vec2 pen{0};  // its left end, on the baseline
        int line = 0;
    };

    std::vector<Character> characters;  // one for each code point
    Vec2 end{0};                        // the pen after the last one
    Vec2 size{0};
    int lineCount = 0;
    float scale = 1;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style);

}  // namespace Tarvok
