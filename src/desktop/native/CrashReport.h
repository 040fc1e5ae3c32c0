#pragma once

#include <filesystem>
#include <string_view>

// Leaves a report when the process dies of a fatal signal or an uncaught exception. It still dies the same way.
namespace Tarvok::CrashReport {

// The report begins with the heading and replaces any earlier one.
void Start(const std::filesystem::path& file, std::string_view heading);
void Stop();

}  // namespace Tarvok::CrashReport
