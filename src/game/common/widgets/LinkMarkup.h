#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarvok {

// A link. Its indices count the characters of the output text; the end is one past its last.
struct HrefInfo {
    size_t startIndex = 0;
    size_t endIndex = 0;
    std::string name;

    bool operator==(const HrefInfo&) const = default;
};

// A picture in the text. The index is that of its tag's first character in the output text.
struct InlineImage {
    size_t index = 0;
    std::string name;

    bool operator==(const InlineImage&) const = default;
};

// A text with its link tags taken out, and where the links and pictures are in what is left.
struct LinkMarkup {
    std::string outputText;
    std::vector<HrefInfo> links;
    std::vector<InlineImage> images;
};

// The text may come from outside: what is not a well-formed tag stays as it is, and the work is linear in its length.
// A picture's size in per cent is of the font size.
LinkMarkup ParseLinkMarkup(std::string_view source, float fontSize);

}  // namespace Tarvok
