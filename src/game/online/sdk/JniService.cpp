/*
 * Wraps calls to static native methods in two strengths: Call lets an exception through, while
 * TryCall and StartCrashReporter go through Attempt, which turns it into an empty result.
 */
#include "game/online/sdk/JniService.h"

#include <exception>

namespace Tarvok {
namespace {

NativeValue Attempt(const NativeCall& call) {
    try {
        // Fetching the layer is inside the try as well, so its exceptions are swallowed too.
        return NativeLayer::Current().Call(call);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

NativeValue JniService::Call(std::string method, std::vector<NativeValue> arguments) {
    return NativeLayer::Current().Call({kClassName, std::move(method), std::move(arguments)});
}

NativeValue JniService::TryCall(std::string method, std::vector<NativeValue> arguments) {
    return Attempt({kClassName, std::move(method), std::move(arguments)});
}

void JniService::StartCrashReporter(const std::string& applicationId) {
    Attempt({kCrashReporterClassName, "startCrashReporter", {applicationId}});
}

}  // namespace Tarvok
