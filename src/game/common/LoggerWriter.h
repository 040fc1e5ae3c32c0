#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Tarvok {

// An entry of the application log, without its time. Anything worse than a plain message shows a call stack.
std::string FormatLogEntry(LogType type, std::string_view message, std::string_view stack = {});

// A folder keeps the logs of the last runs, this one's among them; a run that starts a log removes the older ones.
inline constexpr int kKeptRunLogs = 5;
// Removes the ".txt" files of the folder whose names begin so, but for the `kept` that were written last.
void KeepLastLogs(const std::filesystem::path& folder, std::string_view prefix, int kept = kKeptRunLogs);

// Appends every message of the engine log to the application's log file.
class LoggerWriter : public Object {
public:
    static LoggerWriter& instance();

    const std::string& logPath() const { return m_logPath; }
    // Chooses the path for this platform; on a desktop it lies in the save folder.
    void GetLogPath(std::string_view logName);
    // Starts the file afresh. A failure is logged and the game goes on without it.
    void CreateLogFile();
    void InitWriter(std::string_view logName);

private:
    void Append(LogType type, const std::string& message) const;

    std::string m_logPath;
    bool m_listening = false;
};

// Opens a log file named after the time at which the scene wakes, "工厂<time>.txt".
class LoggerMono : public Component {
public:
    static constexpr std::string_view kLogPrefix = "工厂";

    void Bind(Binder& binder) override;

protected:
    void Awake() override;

private:
    bool GuangBi = false;  // switches it off
    std::string logName;
};

}  // namespace Tarvok
