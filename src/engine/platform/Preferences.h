#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Tarvok {

// Saved values by key. Writing costs next to nothing: all that a frame wrote reaches the save file at its end, in one
// transaction. A key that is missing, or holds another kind of value, reads as the fallback.
class KeyValueStore {
public:
    using Value = std::variant<int32_t, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    bool HasKey(std::string_view key) const { return m_entries.contains(key); }
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    const Entries& All() const { return m_entries; }

    void SetInt(std::string_view key, int32_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, Value value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    friend class Saves;

    Entries m_entries;
    std::set<std::string, std::less<>> m_unsavedKeys;
};

// The run's two stores. In a run without a save folder they live in memory only.
KeyValueStore& Preferences();
KeyValueStore& StoredSettings();

// Trouble with the save file that the player must be told of.
enum class SaveNotice {
    Restored,       // it was damaged and is kept aside; the copy from the last good start took its place
    StartedAfresh,  // it was damaged and is kept aside; there was no good copy
    WriteFailed,    // progress is not reaching the disk; the write is being retried
    WriteResumed,   // a retry worked and nothing was lost
};

// The oldest notice that nobody has taken. They wait until there is a screen to show them on.
std::optional<SaveNotice> TakeSaveNotice();

}  // namespace Tarvok
