/*
 * Finds the language for a name, and texts by key with their numbered placeholders filled in.
 */
#include "framework/LocalizationComponent.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace Tarvok {

std::optional<Language> ParseLanguage(std::string_view name) {
    std::string_view names = EnumNames(Language{});
    // The position in the list of names is the enum value: "Afrikaans" matches at index 1, after
    // Unspecified at 0.
    for (int index = 0; !names.empty(); ++index)
        if (TakeName(names) == name) return static_cast<Language>(index);
    return std::nullopt;
}

void LocalizationComponent::AddRawString(std::string key, std::string text) {
    // A key added again gets the new text.
    m_texts.insert_or_assign(std::move(key), std::move(text));
}

std::string LocalizationComponent::GetString(std::string_view key, const std::vector<std::string>& args) const {
    const auto found = m_texts.find(key);
    if (found == m_texts.end()) return fmt::format("<NoKey>{}", key);
    std::string text = found->second;
    // Doubled braces are literal ones in a format, so index 0 gives "{0}". A placeholder without
    // an argument stays in the text.
    for (size_t index = 0; index < args.size(); ++index)
        text = ReplaceAll(text, fmt::format("{{{}}}", index), args[index]);
    return text;
}

}  // namespace Tarvok
