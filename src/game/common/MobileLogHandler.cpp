/*
 * Copies log messages into a second file while the former handler goes on receiving them. Install
 * opens the file, trims the older ones and chains the former handler, which then gets each message
 * before the file does.
 */
#include "game/common/MobileLogHandler.h"

#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Run.h"
#include "engine/platform/Device.h"
#include "game/common/LoggerWriter.h"

namespace Tarvok {
namespace {

struct Installation {
    bool isDone = false;
};

size_t EndOfLine(std::string_view text, int number) {
    size_t end = 0;
    for (int line = 0; line < number; ++line) {
        const size_t lineBreak = text.find('\n', end);
        // When there are fewer lines, the end of the text stands for the missing ones.
        if (lineBreak == std::string_view::npos) return text.size();
        end = lineBreak + 1;
    }
    return end;
}

std::filesystem::path LogFolder() {
    return Device::GetPlatform() == Platform::Android ? "/storage/emulated/0" : Device::DataFolder();
}

std::string LogPrefix() {
    return fmt::format("{}_Log_", Device::kProductName);
}

}  // namespace

std::string_view StackExcerpt(std::string_view stack) {
    const size_t fifthLine = EndOfLine(stack, 4);
    // Cutting the tail first leaves the offset of the fifth line valid, as both count from the
    // start.
    return stack.substr(0, EndOfLine(stack, 8)).substr(fifthLine < stack.size() ? fifthLine : 0);
}

void MobileLogHandler::Install(bool logFormat, bool logException) {
    if (std::exchange(Run::Get<Installation>().isDone, true)) return;
    MobileLogHandler handler;
    handler.mLogFormat = logFormat;
    handler.mLogException = logException;
    const std::filesystem::path path =
        LogFolder() / fmt::format("{}{}.txt", LogPrefix(), Clock::Now().Format("yyyy-MM-dd-HH-mm-ss"));
    MakeOwnFile(path);
    // A file stream can't be copied, so copies of the handler share this one.
    handler.mLocalWriter = std::make_shared<std::ofstream>(path);
    KeepLastLogs(LogFolder(), LogPrefix());
    // The former handler is taken out first, because the new one must hold it before going in.
    handler.mDefaultLogHandler = Log::SetHandler({});
    Log::SetHandler(std::move(handler));
}

void MobileLogHandler::operator()(LogType type, const std::string& message) const {
    const bool isException = type == LogType::Exception;
    // With mLogException off an exception stops here and doesn't reach the former handler either.
    if (isException && !mLogException) return;
    if (mDefaultLogHandler) mDefaultLogHandler(type, message);
    if (isException)
        *mLocalWriter << message << std::endl;
    else if (mLogFormat)
        *mLocalWriter << LogTypeName(type) << ':' << message << '\n' << StackExcerpt(CurrentCallStack()) << std::endl;
}

}  // namespace Tarvok
