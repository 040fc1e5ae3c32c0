#pragma once

#include <filesystem>
#include <fstream>

#include "engine/platform/NativeLayer.h"

namespace Tarvok {

// Native calls, one to a line. A full file becomes the one older file, "<name>.old", and a new one is begun.
// Lines that cannot be written are lost without a word.
class AnalyticsFile {
public:
    static constexpr size_t kMaxBytes = 256 << 10;

    explicit AnalyticsFile(std::filesystem::path path);

    void Append(const NativeCall& call);

private:
    void BeginAgain();

    std::filesystem::path m_path;
    std::ofstream m_file;
    size_t m_size = 0;
};

}  // namespace Tarvok
