#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Fields.h"

// Records as JSON documents, and numbers as text, in the preference store.
namespace Tarvok::DataAccessManager {

// Values of "DataVersion". A first run counts as an old layout with nothing in it.
inline constexpr int kOldLayout = 1;
inline constexpr int kCurrentLayout = 2;

// A document that cannot be decoded is kept under its key with this ending.
inline constexpr std::string_view kUnreadableSuffix = ".unreadable";

// Hands the stored document, if there is one, to `read`. When that or the parser throws, the document is moved aside
// and the result is false. When members of the wrong kind only kept their defaults, the document is copied aside and
// replaced by what `write` gives, the document as it was read.
bool ReadDocument(std::string_view key, const std::function<void(const Source&)>& read,
                  const std::function<std::string()>& write);
void WriteDocument(std::string_view key, std::string_view json, bool isLog);

// Reads the stored document, if there is one, into `record`; false, with `record` in any state, when it cannot be read.
template <Record T>
bool ReadStored(std::string_view key, T& record) {
    return ReadDocument(
        key, [&](const Source& source) { Read(source, record); }, [&] { return ToJson(record); });
}

// The stored record, or a new one when there is none that can be read.
template <Record T>
T GetData(std::string_view key) {
    T record;
    return ReadStored(key, record) ? record : T();
}

template <Record T>
void SaveData(std::string_view key, const T& data, bool isLog = false) {
    WriteDocument(key, ToJson(data), isLog);
}

// A text that is no such number reads as the default.
int32_t GetData(std::string_view key, int32_t defaultValue);
float GetData(std::string_view key, float defaultValue);
double GetData(std::string_view key, double defaultValue);

void SaveData(std::string_view key, std::string_view text);
void SaveData(std::string_view key, int32_t value);
void SaveData(std::string_view key, float value);
void SaveData(std::string_view key, double value);

// Whether the save's layout is older than `version`.
bool CheckDataVersion(int version);

}  // namespace Tarvok::DataAccessManager
