#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Tarvok {

// An entry of the application log, without its time. Anything worse than a plain message shows a call stack.
std::string FormatLogEntry(LogType type, std::string_view message, std::string_view stack = {});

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

// Opens a log file named after the time at which the scene wakes.
class LoggerMono : public Component {
public:
    void Bind(Binder& binder) override;

protected:
    void Awake() override;

private:
    bool GuangBi = false;  // switches it off
    std::string logName;
};

}  // namespace Tarvok
