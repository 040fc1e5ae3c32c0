/*
 * Lays out marked-up text in three steps. MarkupReader turns each code point into one character,
 * tags included, so indices into the result match those of the decoded text. LineLength and
 * AddLine then cut and place one line after another, flush left and downwards from y = 0. Only
 * when the widest line is known are the lines shifted to their alignment.
 */
#include "engine/ui/TextLayout.h"

#include <map>
#include <span>
#include <string>

#include "engine/core/Strings.h"
#include "engine/ui/Font.h"

namespace Tarvok {
namespace {

using Character = TextLayout::Character;

constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》】」』〉〕”’…～％·,.;:!?)]}%";
constexpr std::u32string_view kNeverLast = U"（《【「『〈〔“‘￥([{$";
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr float kLargestTagSize = 500;
// Keeps rounding errors from wrapping a text whose own measured width is the limit.
constexpr float kWrapTolerance = 0.01f;

std::optional<Color> TagColor(std::string_view value) {
    static const std::map<std::string_view, std::string_view> kNamed = {
        {"black", "#000000"},  {"white", "#ffffff"},  {"red", "#ff0000"},    {"green", "#008000"}, {"blue", "#0000ff"},
        {"yellow", "#ffff00"}, {"orange", "#ffa500"}, {"purple", "#800080"}, {"grey", "#808080"}};
    const auto named = kNamed.find(value);
    return ParseColor(named == kNamed.end() ? value : named->second);
}

// The text that follows `key` in a tag, up to the next blank and without quotes.
std::string TagValue(std::string_view tag, std::string_view key) {
    const size_t start = tag.find(key);
    if (start == std::string_view::npos) return {};
    tag.remove_prefix(start + key.size());
    return ReplaceAll(tag.substr(0, tag.find(' ')), "\"", "");
}

std::optional<float> TagNumber(std::string_view tag, std::string_view key) {
    const std::optional<float> number = ParseNumber<float>(TagValue(tag, key));
    // Zero, negative and oversized numbers count as missing.
    return number && *number > 0 && *number <= kLargestTagSize ? number : std::nullopt;
}

// Gives every code point its size, colour and advance. What only looks like a tag is shown as it is.
class MarkupReader {
public:
    explicit MarkupReader(const TextStyle& style) : m_style(style), m_sizes{style.size} {}

    std::vector<Character> Read(std::u32string_view text) {
        // The number of characters made is also the reading position, so each pass must add
        // exactly as many as it consumes.
        while (m_characters.size() < text.size()) {
            const std::u32string_view rest = text.substr(m_characters.size());
            // Stops at a second '<' too: in "<<b>" the first is shown as it is and the tag after
            // it is still obeyed.
            const size_t close = m_style.rich && rest[0] == '<' ? rest.find_first_of(U"<>", 1) : rest.npos;
            const size_t afterTag = m_characters.size() + close + 1;
            // Resizing fills the tag's length with blank entries. A quad has already added its
            // placeholder, which counts as the first of them.
            if (close != rest.npos && rest[close] == '>' && Obey(EncodeUtf8(rest.substr(1, close - 1))))
                m_characters.resize(afterTag);
            else
                Add(rest[0]);
        }
        return std::move(m_characters);
    }

private:
    void Add(char32_t code) {
        if (code == '\t') code = ' ';
        if (code < ' ' && code != '\n') code = TextLayout::kNothing;
        const float size = m_sizes.back() * m_style.scale;
        m_characters.push_back({code, size, code < ' ' ? 0 : Font::Main().Advance(code) * size, m_colors.back()});
    }

    // False has the tag shown as text, as for a size that isn't a number. Bold and italic are
    // swallowed without effect.
    bool Obey(const std::string& tag) {
        if (tag == "/size") return Close(m_sizes);
        if (tag == "/color") return Close(m_colors);
        if (tag.starts_with("size=")) return Open(m_sizes, TagNumber(tag, "="));
        if (tag.starts_with("color=")) return Open(m_colors, TagColor(TagValue(tag, "=")));
        if (!tag.starts_with("quad ")) return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
        // The width is a multiple of the size: size=40 width=1.5 advances by 60. Without a usable
        // size it takes that of the text around it.
        const float size = TagNumber(tag, " size=").value_or(m_sizes.back()) * m_style.scale;
        m_characters.push_back({TextLayout::kPlaceholder, size, size * TagNumber(tag, " width=").value_or(1)});
        return true;
    }

    static bool Open(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    static bool Close(auto& stack) {
        // The bottom entry is the text's own style, so a closing tag too many changes nothing.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    // Only a reference, so the style must outlive the reader.
    const TextStyle& m_style;
    std::vector<float> m_sizes;
    std::vector<std::optional<Color>> m_colors{std::nullopt};
    std::vector<Character> m_characters;
};

bool MayBreakBetween(char32_t before, char32_t after) {
    // A space stays on the line before it, so the break comes after the last of several.
    if (after == ' ' || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == ' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

// How many characters go on the first line. Spaces may hang over its end, and a word too long for it is cut.
size_t LineLength(std::span<const Character> characters, float wrapWidth) {
    float width = 0;
    size_t lastBreak = 0;
    char32_t previous = TextLayout::kNothing;
    for (size_t index = 0; index < characters.size(); ++index) {
        const char32_t code = characters[index].code;
        // The line break belongs to the line it ends.
        if (code == '\n') return index + 1;
        if (code == TextLayout::kNothing) continue;
        const bool isFirst = previous == TextLayout::kNothing;
        // With letters and spaces 10 wide and a limit of 35, "ab cd" may break at index 3; the c
        // brings the width to 40, so the first line is "ab ".
        if (wrapWidth > 0 && !isFirst && MayBreakBetween(previous, code)) lastBreak = index;
        width += characters[index].advance;
        // The first visible character is accepted however wide it is. Each line thus takes at
        // least one character of a text that isn't empty, and the loop in LayOutText ends.
        if (wrapWidth > 0 && width > wrapWidth + kWrapTolerance && code != ' ' && !isFirst)
            return lastBreak > 0 ? lastBreak : index;
        previous = code;
    }
    return characters.size();
}

// Puts a line under those that the layout has, and gives its width.
float AddLine(TextLayout& layout, std::span<Character> line, const TextStyle& style) {
    float size = 0;
    for (const Character& character : line)
        if (character.code != TextLayout::kNothing) size = std::max(size, character.size);
    // An empty line has no character to take its height from.
    if (size == 0) size = style.size * style.scale;
    layout.size.y += size * TextLayout::kLineHeight * (layout.lineCount == 0 ? 1 : style.lineSpacing);
    // The baseline lies above the line's bottom by the descent; y is negative below the layout's
    // top.
    layout.end = {0, size * TextLayout::kDescent - layout.size.y};

    float width = 0;
    for (Character& character : line) {
        character.pen = layout.end;
        character.line = layout.lineCount;
        layout.end.x += character.advance;
        // Spaces at the end move the pen but don't count in the width, so they don't push aligned
        // text aside.
        if (character.code > ' ') width = layout.end.x;
    }
    ++layout.lineCount;
    layout.size.x = std::max(layout.size.x, width);
    return width;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style) {
    TextLayout layout{.characters = MarkupReader(style).Read(DecodeUtf8(text)), .scale = style.scale};
    std::vector<float> widths;
    std::span<Character> rest = layout.characters;
    for (bool more = true; more;) {
        const std::span<Character> line = rest.first(LineLength(rest, style.wrapWidth));
        widths.push_back(AddLine(layout, line, style));
        rest = rest.subspan(line.size());
        // Empty text still gets one line, and a line break at the very end opens another, so "a\n"
        // has two.
        more = !rest.empty() || (!line.empty() && line.back().code == '\n');
    }
    // Beside a line of 100, one of 60 moves right by 20 when centred.
    for (Character& character : layout.characters)
        character.pen.x += (layout.size.x - widths[character.line]) * style.align;
    layout.end.x += (layout.size.x - widths.back()) * style.align;
    return layout;
}

}  // namespace Tarvok
