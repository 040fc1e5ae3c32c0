/*
 * Holds the entries in a list, which is what gets saved, and finds them through a map from key to
 * place in that list. The typed getters and setters convert to and from text and go through the
 * text versions of GetValue and SetValue. Entries are only appended between calls of Index, so the
 * places in the map stay right; whatever replaces m_list must call Index afterwards.
 */
#include "game/player/GMDictionaryData.h"

#include <utility>

#include "game/player/Amounts.h"
#include "game/player/LoadedStore.h"
#include "game/player/NumberText.h"
#include "game/shell/Constant.h"

namespace Tarvok {

GMDictionaryData& GMDictionaryData::Instance() {
    return LoadedStore<GMDictionaryData>(Constant::DataKey::GMDictionaryData,
                                         [](GMDictionaryData& store) { store.Index(); });
}

const GMDictionary* GMDictionaryData::GetDictionary(std::string_view key) const {
    const auto found = m_dictionary.find(key);
    return found == m_dictionary.end() ? nullptr : &m_list[found->second];
}

std::string GMDictionaryData::GetValue(std::string_view key, std::string_view value) {
    if (const GMDictionary* entry = GetDictionary(key)) return entry->Value;
    SetValue(key, value);
    // The lookup failed, so SetValue has just appended the entry and it is the last one.
    return m_list.back().Value;
}

int32_t GMDictionaryData::GetInt(std::string_view key, int32_t value) {
    return NumberOr(GetValue(key, std::to_string(value)), value);
}

int64_t GMDictionaryData::GetLong(std::string_view key, int64_t value) {
    return NumberOr(GetValue(key, std::to_string(value)), value);
}

float GMDictionaryData::GetFloat(std::string_view key, float value) {
    return NumberOr(GetValue(key, NumberText(value)), value);
}

void GMDictionaryData::SetValue(std::string_view key, std::string_view value) {
    const auto found = m_dictionary.find(key);
    if (found == m_dictionary.end()) return AddData({.Key = std::string(key), .Value = std::string(value)}, true);
    m_list[found->second].Value = value;
    SaveData();
}

void GMDictionaryData::SetValue(std::string_view key, int32_t value, bool isAdd) {
    // With "5" stored, adding 3 stores "8"; a sum out of range stays at the limit. Adding to a
    // missing key first stores "0" through GetInt and then replaces it, which saves twice.
    SetValue(key, std::to_string(isAdd ? SaturatingAdd(value, GetInt(key, 0)) : value));
}

void GMDictionaryData::SetValue(std::string_view key, float value) {
    SetValue(key, NumberText(value));
}

void GMDictionaryData::SetAddValue(std::string_view key, int32_t value) {
    SetValue(key, value, true);
}

void GMDictionaryData::SetList(std::string_view key, const std::vector<std::string>& list) {
    SetValue(key, Join(list, ","));
}

void GMDictionaryData::AddData(GMDictionary entry, bool isSave) {
    // The size before the append is the place of the new entry, so the map must be filled first.
    // The ID passed in is replaced by place plus one: the third entry has place 2 and ID 3.
    if (!m_dictionary.emplace(entry.Key, m_list.size()).second) return;
    entry.ID = static_cast<int32_t>(m_list.size()) + 1;
    m_list.push_back(std::move(entry));
    if (isSave) SaveData();
}

void GMDictionaryData::SaveData() const {
    DataAccessManager::SaveData(Constant::DataKey::GMDictionaryData, *this);
}

void GMDictionaryData::CopyData(const GMDictionaryData& other) {
    m_list = other.m_list;
    Index();
    SaveData();
}

// Of a repeated key the first holds.
void GMDictionaryData::Index() {
    m_dictionary.clear();
    // m_list is emptied first, so its size is the place of the next entry kept. Keys A, B, A leave
    // A at 0 and B at 1. The entries keep their IDs.
    for (GMDictionary& entry : std::exchange(m_list, {}))
        if (m_dictionary.emplace(entry.Key, m_list.size()).second) m_list.push_back(std::move(entry));
}

}  // namespace Tarvok
