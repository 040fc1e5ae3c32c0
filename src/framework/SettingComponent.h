#pragma once

#include <string>
#include <string_view>

namespace Tarvok {

// The player's settings, kept between runs. What a frame writes is saved at its end.
class SettingComponent {
public:
    bool GetBool(std::string_view name, bool defaultValue = false) const;
    int GetInt(std::string_view name, int defaultValue = 0) const;
    float GetFloat(std::string_view name, float defaultValue = 0) const;
    std::string GetString(std::string_view name, std::string_view defaultValue = {}) const;

    void SetBool(std::string_view name, bool value);
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetString(std::string_view name, std::string_view value);
    void RemoveKey(std::string_view name);

    // Adds nothing to the save at the end of the frame, which an earlier write would split in two.
    void Save() {}
};

}  // namespace Tarvok
