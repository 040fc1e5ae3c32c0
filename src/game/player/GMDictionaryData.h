#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace Tarvok {

// An entry of the key-value store.
struct GMDictionary {
    int32_t ID = 0;
    std::string Key;
    std::string Value;

    template <class Visitor>
    void VisitFields(Visitor&& visit) {
        visit("m_id", ID);
        visit("m_key", Key);
        visit("m_value", Value);
    }
};

// Named values of every feature, held as text, saved on every change and uploaded with the player's data.
class GMDictionaryData {
public:
    static GMDictionaryData& Instance();

    // Null when there is none. Good until an entry is added.
    const GMDictionary* GetDictionary(std::string_view key) const;

    // Reading a missing key stores the default. A text that is no such number reads as the default.
    std::string GetValue(std::string_view key, std::string_view value);
    int32_t GetInt(std::string_view key, int32_t value);
    int64_t GetLong(std::string_view key, int64_t value);
    float GetFloat(std::string_view key, float value);

    void SetValue(std::string_view key, std::string_view value);
    void SetValue(std::string_view key, int32_t value, bool isAdd = false);
    void SetValue(std::string_view key, float value);
    void SetAddValue(std::string_view key, int32_t value);
    // Joined with commas.
    void SetList(std::string_view key, const std::vector<std::string>& list);

    // Does nothing when the key is taken.
    void AddData(GMDictionary entry, bool isSave);
    void SaveData() const;
    void CopyData(const GMDictionaryData& other);

    TARVOK_FIELDS(m_bId, m_list)

private:
    void Index();

    int32_t m_bId = 0;
    std::vector<GMDictionary> m_list;
    std::map<std::string, size_t, std::less<>> m_dictionary;  // places in m_list
};

}  // namespace Tarvok
