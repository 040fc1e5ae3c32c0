#pragma once

#include <string>
#include <vector>

// Arrays kept under one key of the preference store. The defaults apply only when the key is absent.
namespace Tarvok::PlayerPrefsExtension {

// False for an empty array, which is stored as the empty text, and when the store fails.
bool SetIntArray(const std::string& key, const std::vector<int>& intArray);
// Throws std::invalid_argument when a stored piece is not a number.
std::vector<int> GetIntArray(const std::string& key);
std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize);
std::vector<int> GetIntArrayDefaultInts(const std::string& key, const std::vector<int>& defaultValue, int defaultSize);

// False for an empty array, which is not stored, and when the store fails. The default separator is a line feed.
bool SetStringArray(const std::string& key, char separator, const std::vector<std::string>& stringArray);
bool SetStringArray(const std::string& key, const std::vector<std::string>& stringArray);
std::vector<std::string> GetStringArray(const std::string& key, char separator = '\n');
std::vector<std::string> GetStringArray(const std::string& key, char separator, const std::string& defaultValue,
                                        int defaultSize);
std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue, int defaultSize);

}  // namespace Tarvok::PlayerPrefsExtension
