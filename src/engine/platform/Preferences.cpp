/*
 * Keeps values in memory and notes which keys changed, so that Saves writes just those.
 * Saves::UnsavedEntries looks each noted key up again, and one with no entry left becomes a
 * deletion. The getters read the entries alone, so a value can be read back before it is saved.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/Saves.h"

namespace Tarvok {
namespace {

template <class T>
const T* Find(const KeyValueStore::Entries& entries, std::string_view key) {
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

int32_t KeyValueStore::GetInt(std::string_view key, int32_t fallback) const {
    const auto* value = Find<int32_t>(m_entries, key);
    return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(m_entries, key);
    return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(m_entries, key);
    return value ? *value : std::string(fallback);
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = m_entries.try_emplace(std::string(key));
    // A new entry starts as the integer 0, so without isNew a first Set of 0 would look unchanged
    // and go unsaved. Kinds count too: 1 replaced by 1.0f is a change.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    m_unsavedKeys.insert(entry->first);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (m_entries.erase(std::string(key)) > 0) m_unsavedKeys.emplace(key);
}

void KeyValueStore::DeleteAll() {
    // Noted before the clear, which would leave no keys to tell the save file about.
    for (const auto& [key, value] : m_entries) m_unsavedKeys.insert(key);
    m_entries.clear();
}

KeyValueStore& Preferences() {
    return Saves::Current().Store(StoreId::Preferences);
}

KeyValueStore& StoredSettings() {
    return Saves::Current().Store(StoreId::Settings);
}

std::optional<SaveNotice> TakeSaveNotice() {
    return Saves::Current().TakeNotice();
}

}  // namespace Tarvok
