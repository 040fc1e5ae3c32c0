/*
 * Starts the driver off in a temporary home with a fixed date, and turns logged errors and shown
 * advertisements into exceptions.
 */
#include "bench/balance/NewGame.h"

namespace Tarvok {
namespace {

constexpr int64_t kDate = 1'700'020'800;

}  // namespace

// The folder is declared before the driver, so it exists first and outlives it.
NewGame::NewGame(uint64_t seed, std::string_view settings)
    : driver({.home = home.Path(), .seed = seed, .date = kDate}, GameSettings::Parse(settings)) {
    Log::SetHandler([](LogType, const std::string&) {});
}

void NewGame::RequireNoErrors() {
    for (const auto& [type, text] : driver.TakeLog())
        if (type != LogType::Log && type != LogType::Warning) throw std::runtime_error(text);
    for (const NativeCall& call : driver.TakeNativeCalls())
        if (call.method == "showAD") throw std::runtime_error("an advertisement was shown");
}

}  // namespace Tarvok
