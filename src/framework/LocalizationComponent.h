#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace Tarvok {

TARVOK_ENUM(Language, Unspecified, Afrikaans, Albanian, Arabic, Basque, Belarusian, Bulgarian, Catalan,
            ChineseSimplified, ChineseTraditional, Croatian, Czech, Danish, Dutch, English, Estonian, Finnish, French,
            German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian,
            Norwegian, Persian, Polish, Portuguese, Romanian, Russian, Serbian, Slovak, Slovenian, Spanish, Swedish,
            Thai, Turkish, Ukrainian, Vietnamese)

std::optional<Language> ParseLanguage(std::string_view name);

// The current language and its texts by key.
class LocalizationComponent {
public:
    Language CurrentLanguage = Language::Unspecified;

    void AddRawString(std::string key, std::string text);
    // The text with the arguments in place of {0}, {1} and so on; "<NoKey>" and the key when there is none.
    std::string GetString(std::string_view key, const std::vector<std::string>& args = {}) const;

private:
    std::map<std::string, std::string, std::less<>> m_texts;
};

}  // namespace Tarvok
