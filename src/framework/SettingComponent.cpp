/*
 * Passes reads and writes straight to the stored settings and keeps no copy, so separate instances
 * of this class work on the same values. Booleans have no storage of their own and go through the
 * integer methods.
 */
#include "framework/SettingComponent.h"

#include "engine/platform/Preferences.h"

namespace Tarvok {

bool SettingComponent::GetBool(std::string_view name, bool defaultValue) const {
    // A default of true travels as 1, and a stored 2 would read as true too.
    return GetInt(name, defaultValue) != 0;
}

int SettingComponent::GetInt(std::string_view name, int defaultValue) const {
    return StoredSettings().GetInt(name, defaultValue);
}

float SettingComponent::GetFloat(std::string_view name, float defaultValue) const {
    return StoredSettings().GetFloat(name, defaultValue);
}

std::string SettingComponent::GetString(std::string_view name, std::string_view defaultValue) const {
    return StoredSettings().GetString(name, defaultValue);
}

void SettingComponent::SetBool(std::string_view name, bool value) {
    // Stored as 1 or 0, so GetInt under the same name reads that number.
    SetInt(name, value);
}

void SettingComponent::SetInt(std::string_view name, int value) {
    StoredSettings().SetInt(name, value);
}

void SettingComponent::SetFloat(std::string_view name, float value) {
    StoredSettings().SetFloat(name, value);
}

void SettingComponent::SetString(std::string_view name, std::string_view value) {
    StoredSettings().SetString(name, value);
}

void SettingComponent::RemoveKey(std::string_view name) {
    StoredSettings().DeleteKey(name);
}

}  // namespace Tarvok
