/*
 * Parses link and picture tags in one pass. ParseLinkMarkup finds the links and hands the text
 * before, inside and after them to a single MarkupWriter, in source order. The writer rewrites
 * picture tags and keeps one running character count, from which the indices of links and pictures
 * both come.
 */
#include "game/common/widgets/LinkMarkup.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/core/Strings.h"

namespace Tarvok {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kLinkOpen = "<a href=";
constexpr std::string_view kLinkClose = "</a>";
constexpr std::string_view kImageOpen = "<quad name=";
constexpr std::string_view kImageClose = " />";
constexpr float kLargestImage = 1024;
constexpr float kWidestImage = 16;  // in heights

struct ImageTag {
    std::string_view name;
    float size;
    float width;
    size_t length;  // in bytes
};

// Takes `key` and the number after it off the end of the text. `whole` is what 100% stands for.
std::optional<float> TakeLastNumber(std::string_view& text, std::string_view key, float whole) {
    // Searching from the end lets a caller peel off the last attribute first. The text is cut even
    // if the number then proves bad, so the caller must give up the whole tag.
    const size_t start = text.rfind(key);
    if (start == kNone) return std::nullopt;
    std::string_view digits = text.substr(start + key.size());
    text = text.substr(0, start);

    const bool isPercent = digits.ends_with('%');
    if (isPercent) digits.remove_suffix(1);
    // Rules out signs, exponents and words such as "nan", so a number is never negative.
    if (digits.find_first_not_of("0123456789.") != kNone) return std::nullopt;
    const std::optional<float> number = ParseNumber<float>(digits);
    // With a whole of 40, "50%" gives 20.
    return number && isPercent ? *number / 100 * whole : number;
}

// The text begins with kImageOpen.
std::optional<ImageTag> ReadImageTag(std::string_view text, float fontSize) {
    // Stopping at "<" as well keeps a broken tag from swallowing the next one and from being
    // searched to the end of the text.
    const size_t last = text.find_first_of("<>", kImageOpen.size());
    if (last == kNone || !text.substr(0, last + 1).ends_with(kImageClose)) return std::nullopt;
    // The opening ends in "=", so it can't overlap the closing and the length can't wrap below 0.
    std::string_view body = text.substr(kImageOpen.size(), last + 1 - kImageOpen.size() - kImageClose.size());

    // Width has to go first, as it stands last. "a size=50% width=1" gives width 1, then size 20
    // at font size 40, and leaves the name "a".
    const std::optional<float> width = TakeLastNumber(body, " width=", 1);
    const std::optional<float> size = TakeLastNumber(body, " size=", fontSize);
    if (!width || !size || body.empty()) return std::nullopt;
    return ImageTag{body, std::clamp(*size, 1.0f, kLargestImage), std::min(*width, kWidestImage), last + 1};
}

// Builds the output and counts its characters.
class MarkupWriter {
public:
    explicit MarkupWriter(float fontSize) : m_fontSize(fontSize) {}

    void Append(std::string_view text) {
        for (size_t start = text.find(kImageOpen); start != kNone; start = text.find(kImageOpen)) {
            AppendPlain(text.substr(0, start));
            text.remove_prefix(start);
            // At least the opening is removed each time, so the loop ends.
            text.remove_prefix(AppendImage(text));
        }
        AppendPlain(text);
    }

    void AppendLink(std::string_view name, std::string_view words) {
        // Taken before the words are written. For "Go <a href=x>here</a>!" the link runs from 3 to
        // 7 in "Go here!".
        const size_t start = m_length;
        Append(words);
        m_markup.links.push_back({start, m_length, std::string(name)});
    }

    LinkMarkup Finish() { return std::move(m_markup); }

private:
    void AppendPlain(std::string_view text) {
        m_markup.outputText += text;
        // Indices count characters, not bytes: "é" adds two bytes but one character. Whatever
        // reaches the output passes here, which keeps the count true.
        m_length += DecodeUtf8(text).size();
    }

    // Gives the number of bytes that it has dealt with.
    size_t AppendImage(std::string_view text) {
        const std::optional<ImageTag> tag = ReadImageTag(text, m_fontSize);
        if (!tag) {
            // Only the opening goes out as plain text; what follows it is searched again for tags.
            AppendPlain(kImageOpen);
            return kImageOpen.size();
        }
        // Recorded before the tag is written, so that the index is that of its "<".
        m_markup.images.push_back({m_length, std::string(tag->name)});
        AppendPlain(fmt::format("<quad size={} width={} />", tag->size, tag->width));
        return tag->length;
    }

    float m_fontSize;
    LinkMarkup m_markup;
    size_t m_length = 0;
};

}  // namespace

LinkMarkup ParseLinkMarkup(std::string_view source, float fontSize) {
    MarkupWriter writer(fontSize);
    size_t written = 0;
    size_t nameEnd = 0;
    // A tag that opens inside a broken name ends where that one does, so the search goes on behind it.
    for (size_t open = source.find(kLinkOpen); open != kNone;
         open = source.find(kLinkOpen, std::max(nameEnd, written))) {
        const size_t name = open + kLinkOpen.size();
        nameEnd = source.find_first_of("> \t\r\n", name);
        // With no end for this name there is none for a later one either. The same holds for a
        // missing closing tag below.
        if (nameEnd == kNone) break;
        // Nothing is lost by skipping: `written` stays put, so the broken tag goes out with the
        // next stretch of text.
        if (nameEnd == name || source[nameEnd] != '>') continue;
        const size_t close = source.find(kLinkClose, nameEnd);
        if (close == kNone) break;

        writer.Append(source.substr(written, open - written));
        writer.AppendLink(source.substr(name, nameEnd - name), source.substr(nameEnd + 1, close - nameEnd - 1));
        written = close + kLinkClose.size();
    }
    writer.Append(source.substr(written));
    return writer.Finish();
}

}  // namespace Tarvok
