#include "game/player/DataAccessManager.h"

#include "engine/platform/Preferences.h"
#include "game/common/GMDebug.h"
#include "game/player/NumberText.h"
#include "game/shell/Constant.h"

namespace Tarvok::DataAccessManager {
namespace {

void MoveAside(std::string_view key, std::string_view document, std::string_view reason) {
    const std::string keptKey = std::string(key).append(kUnreadableSuffix);
    Preferences().SetString(keptKey, document);
    Preferences().DeleteKey(key);
    GMDebug::LogError("The saved document '{}' cannot be read and is kept as '{}': {}", key, keptKey, reason);
}

}  // namespace

bool ReadDocument(std::string_view key, const std::function<void(const Source&)>& read) {
    const std::string document = Preferences().GetString(key);
    if (document.empty()) return true;
    try {
        read(Source{JsonValue::Parse(document)});
        return true;
    } catch (const std::runtime_error& error) {
        MoveAside(key, document, error.what());
        return false;
    }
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
