/*
 * Writes the engine log to a text file for this run and thins out the files of earlier runs.
 * LoggerMono starts it on waking: the writer picks a path, empties the file and listens to the
 * log. From then on each message passes through Append, which stamps and formats it. Append reads
 * the path afresh each time, so the path must be set before the listening starts.
 */
#include "game/common/LoggerWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Run.h"
#include "engine/platform/Device.h"
#include "engine/scene/Binder.h"

namespace Tarvok {
namespace {

std::string TimeStamp() {
    return Clock::Now().Format("yyyy-MM-dd hh:mm:ss");
}

void LogSystemInformation() {
    const SystemInformation system = Device::Describe();
    Log::Info("logger Start, time: {}, version: {}.\n{} {} {} memorySize:{} Graphics: {} vendor: {} memorySize: {} {}",
              Clock::Now().Format(), Device::Version(), system.operatingSystem, system.processorType,
              system.processorCount, system.memoryMegabytes, system.graphicsName, system.graphicsVendor,
              system.graphicsMegabytes, system.graphicsVersion);
}

}  // namespace

std::string FormatLogEntry(LogType type, std::string_view message, std::string_view stack) {
    std::string entry = fmt::format("{}：{}\n", LogTypeName(type), message);
    // A plain message ends here, so only the other types pay for collecting a call stack.
    if (type == LogType::Log) return entry;
    // A stack passed by the caller is used as it is; the present one is taken only when that is
    // empty.
    return stack.empty() ? entry + CurrentCallStack() + "\n" : entry.append(stack);
}

void KeepLastLogs(const std::filesystem::path& folder, std::string_view prefix, int kept) {
    namespace fs = std::filesystem;
    struct Written {
        fs::file_time_type time;
        fs::path path;
    };
    std::vector<Written> logs;
    std::error_code error;
    // A folder that can't be opened sets the error and yields no entries, so nothing is removed.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || entry.path().extension() != ".txt" || !entry.is_regular_file(error)) continue;
        logs.push_back({entry.last_write_time(error), entry.path()});
    }
    if (std::ssize(logs) <= kept) return;
    // The names tell the time on a twelve-hour clock, so the order is that of the writing.
    std::ranges::sort(logs, [](const Written& one, const Written& other) {
        // The path settles ties, so files written at the same moment still have a fixed order.
        return std::tie(one.time, one.path) > std::tie(other.time, other.path);
    });
    // The newest come first: of seven logs with five kept, the last two go. The check on the size
    // above keeps this start within the list.
    for (auto old = logs.begin() + kept; old != logs.end(); ++old)
        if (!fs::remove(old->path, error))
            Log::Warning("The old log {} stays: {}", old->path.string(), error.message());
}

LoggerWriter& LoggerWriter::instance() {
    return Run::Get<LoggerWriter>();
}

void LoggerWriter::GetLogPath(std::string_view logName) {
    const bool onCard = Device::GetPlatform() == Platform::Android;
    m_logPath = fmt::format("{}/{}.txt", onCard ? "mnt/sdcard" : Device::DataFolder().string(), logName);
}

void LoggerWriter::CreateLogFile() {
    MakeOwnFile(m_logPath);
    // The temporary stream creates or empties the file and closes it at once.
    if (!std::ofstream(m_logPath, std::ios::trunc))
        return Log::Error("can't Create file = {},\n{}", m_logPath, std::generic_category().message(errno));
    Log::Info("Create file = {}", m_logPath);
    // A second start must not listen again, or each message would be written twice. The first
    // listener serves the new path too.
    if (!std::exchange(m_listening, true))
        Log::Listen(this, [this](LogType type, const std::string& message) { Append(type, message); });
    // Logged only once the listener is in place, so that the file receives it as well.
    LogSystemInformation();
}

void LoggerWriter::InitWriter(std::string_view logName) {
    GetLogPath(logName);
    CreateLogFile();
}

void LoggerWriter::Append(LogType type, const std::string& message) const {
    if (std::error_code error; !std::filesystem::exists(m_logPath, error))
        return Log::Error("not Exists File = {} ！", m_logPath);
    // The file is opened and closed for each entry, so no earlier entry waits in a stream buffer
    // if the game crashes.
    std::ofstream(m_logPath, std::ios::app) << TimeStamp() << FormatLogEntry(type, message) << '\n';
}

TARVOK_COMPONENT(LoggerMono)

void LoggerMono::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, GuangBi);
}

void LoggerMono::Awake() {
    if (GuangBi) return;
    logName = TimeStamp();
    LoggerWriter& writer = LoggerWriter::instance();
    writer.InitWriter(fmt::format("{}{}", kLogPrefix, logName));
    // Runs after InitWriter, so that the new file counts among those kept.
    KeepLastLogs(std::filesystem::path(writer.logPath()).parent_path(), kLogPrefix);
}

}  // namespace Tarvok
