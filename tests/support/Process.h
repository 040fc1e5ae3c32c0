#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/TemporaryFolder.h"

namespace Tarvok {

// Another program, with its output kept. One that is still running when this goes is ended.
class Process {
public:
    explicit Process(const std::vector<std::string>& command, std::string_view input = {});
    ~Process();

    // A program of this build, such as "tarvok".
    static std::string Built(std::string_view name);

    void Signal(int number) const;
    // Its exit code, or 128 plus the signal that killed it. Throws when it does not end.
    int Wait();
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder m_folder;
    pid_t m_id = 0;
    std::optional<int> m_exitCode;
};

// Waits in real time; false when a minute was not enough.
bool Eventually(const std::function<bool()>& condition);

}  // namespace Tarvok
