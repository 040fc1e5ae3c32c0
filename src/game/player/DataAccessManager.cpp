/*
 * Keeps JSON documents and numbers as text in the preference store. ReadDocument parses a document
 * and passes it to the caller's callback, then acts on the outcome: a full read leaves the store
 * as it was, an exception moves the text aside, and misread members lead to a copy and a rewrite.
 * Documents and numbers are both written through the text overload of SaveData.
 */
#include "game/player/DataAccessManager.h"

#include "engine/platform/Preferences.h"
#include "game/common/GMDebug.h"
#include "game/player/NumberText.h"
#include "game/shell/Constant.h"

namespace Tarvok::DataAccessManager {
namespace {

// The copy of "Gashapon" goes to "Gashapon.unreadable". A later copy of the same key replaces the
// earlier one.
std::string KeepAside(std::string_view key, std::string_view document) {
    const std::string keptKey = std::string(key).append(kUnreadableSuffix);
    Preferences().SetString(keptKey, document);
    return keptKey;
}

// The copy is written before the key is deleted, so a stop between the two steps still leaves the
// text under one of the keys.
void MoveAside(std::string_view key, std::string_view document, std::string_view reason) {
    const std::string keptKey = KeepAside(key, document);
    Preferences().DeleteKey(key);
    GMDebug::LogError("The saved document '{}' cannot be read and is kept as '{}': {}", key, keptKey, reason);
}

// What was read is saved at once, so that the next run neither reads the wrong members again nor overwrites the copy.
void KeepMisread(std::string_view key, std::string_view document, const std::vector<std::string>& misread,
                 std::string_view read) {
    const std::string keptKey = KeepAside(key, document);
    SaveData(key, read);
    GMDebug::LogError(
        "The saved document '{}' is kept as '{}', and these members of the wrong kind take their defaults: {}", key,
        keptKey, JoinPlaces(misread));
}

}  // namespace

bool ReadDocument(std::string_view key, const std::function<void(const Source&)>& read,
                  const std::function<std::string()>& write) {
    const std::string document = Preferences().GetString(key);
    if (document.empty()) return true;
    std::vector<std::string> misread;
    try {
        // Parsing is inside the try, so malformed text and a runtime_error from the callback end
        // alike. Exceptions of other kinds pass on to the caller.
        read(Source{.value = JsonValue::Parse(document), .misread = &misread});
    } catch (const std::runtime_error& error) {
        MoveAside(key, document, error.what());
        return false;
    }
    // `write` must serialise the very object that `read` filled, and runs only after it, so the
    // new document holds the defaults of the misread members.
    if (!misread.empty()) KeepMisread(key, document, misread, write());
    return true;
}

void WriteDocument(std::string_view key, std::string_view json, bool isLog) {
    if (isLog) GMDebug::Log("{}{}", key, json);
    SaveData(key, json);
}

int32_t GetData(std::string_view key, int32_t defaultValue) {
    return NumberOr(Preferences().GetString(key), defaultValue);
}

float GetData(std::string_view key, float defaultValue) {
    return NumberOr(Preferences().GetString(key), defaultValue);
}

double GetData(std::string_view key, double defaultValue) {
    return NumberOr(Preferences().GetString(key), defaultValue);
}

void SaveData(std::string_view key, std::string_view text) {
    Preferences().SetString(key, text);
}

void SaveData(std::string_view key, int32_t value) {
    SaveData(key, std::to_string(value));
}

void SaveData(std::string_view key, float value) {
    SaveData(key, NumberText(value));
}

void SaveData(std::string_view key, double value) {
    SaveData(key, NumberText(value));
}

bool CheckDataVersion(int version) {
    return Preferences().GetInt(Constant::DataKey::DataVersion, kOldLayout) < version;
}

}  // namespace Tarvok::DataAccessManager
