#pragma once

#include <string>
#include <vector>

#include "engine/platform/NativeLayer.h"

namespace Tarvok {

// How an advertisement ended: the first part of the answer `onVideoAdReward`.
enum class AdStatus { Watched = 1, Failed = 2, Cancelled = 3 };

// The static methods of the native layer's service class.
namespace JniService {

inline constexpr const char* kClassName = "com.tarvok.service.JniService";
inline constexpr const char* kCrashReporterClassName = "com.tarvok.service.CrashReporter";

// Throws when the call fails.
NativeValue Call(std::string method, std::vector<NativeValue> arguments = {});
// Gives no result when the call fails, and leaves no trace.
NativeValue TryCall(std::string method, std::vector<NativeValue> arguments = {});
void StartCrashReporter(const std::string& applicationId);

template <class T>
T ResultOr(const NativeValue& result, T fallback) {
    const T* value = std::get_if<T>(&result);
    return value ? *value : fallback;
}

}  // namespace JniService
}  // namespace Tarvok
