/*
 * Logs each native call as a JSON array of time, method and arguments, and counts the bytes in
 * memory to know when the file must be set aside.
 */
#include "desktop/native/AnalyticsFile.h"

#include <type_traits>

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/core/Files.h"

namespace Tarvok {
namespace {

std::string LineOf(const NativeCall& call) {
    JsonWriter out;
    out.BeginArray().String(Clock::Now().Format()).String(call.method);
    // An empty argument writes nothing, so those after it move up one place in the array.
    const auto write = [&out]<class T>(const T& value) {
        if constexpr (!std::is_same_v<T, std::monostate>) Write(out, value);
    };
    for (const NativeValue& argument : call.arguments) std::visit(write, argument);
    return out.EndArray().Text() + '\n';
}

}  // namespace

AnalyticsFile::AnalyticsFile(std::filesystem::path path) : m_path(std::move(path)) {
    MakeOwnFile(m_path);
    m_file.open(m_path, std::ios::app);
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(m_path, error);
    m_size = error ? 0 : size;
}

void AnalyticsFile::Append(const NativeCall& call) {
    const std::string line = LineOf(call);
    // Tested before writing, so a file may reach the limit but not pass it, unless a single line
    // is longer than the limit.
    if (m_size + line.size() > kMaxBytes) BeginAgain();
    m_file << line << std::flush;
    m_size += line.size();
}

void AnalyticsFile::BeginAgain() {
    std::error_code ignored;
    // Should the rename fail, opening without append below empties the file in place, so the limit
    // still holds.
    std::filesystem::rename(m_path, m_path.string() + ".old", ignored);
    MakeOwnFile(m_path);
    m_file = std::ofstream(m_path);
    m_size = 0;
}

}  // namespace Tarvok
