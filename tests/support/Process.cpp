/*
 * Starts a program with its three standard streams tied to files in a temporary folder, then lets
 * a test signal it, wait for it and read what it wrote. The exit code is stored once Wait has
 * reaped the child, and Signal and the destructor look at it before they touch the process id.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Files.h"

namespace Tarvok {

Process::Process(const std::vector<std::string>& command, std::string_view input) {
    const std::filesystem::path& folder = m_folder.Path();
    // The input is complete before the start, so the child reads it to its end and no pipe can
    // fill up and block.
    WriteFile(folder / "in", input);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (folder / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder / "err").c_str(), O_WRONLY | O_CREAT, 0600);

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&m_id, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("Can not start " + command[0]);
}

Process::~Process() {
    if (m_exitCode) return;
    Signal(SIGTERM);
    // waitpid gives 0 while the child still runs, so this asks without blocking.
    if (Eventually([this] { return waitpid(m_id, nullptr, WNOHANG) != 0; })) return;
    Signal(SIGKILL);
    waitpid(m_id, nullptr, 0);
}

std::string Process::Built(std::string_view name) {
    return ExecutablePath().parent_path() / name;
}

void Process::Signal(int number) const {
    // A reaped child's id may already belong to another process.
    if (!m_exitCode) kill(m_id, number);
}

int Process::Wait() {
    if (m_exitCode) return *m_exitCode;
    int status = 0;
    if (!Eventually([&] { return waitpid(m_id, &status, WNOHANG) != 0; }))
        throw std::runtime_error("The program did not end: " + Errors());
    // An exit with 1 gives 1; an end by SIGTERM, signal 15, gives 128 + 15 = 143.
    return m_exitCode.emplace(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

std::string Process::Output() const {
    return ReadFile(m_folder.Path() / "out").value_or("");
}

std::string Process::Errors() const {
    return ReadFile(m_folder.Path() / "err").value_or("");
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + 1min; !condition(); std::this_thread::sleep_for(2ms))
        if (steady_clock::now() > end) return false;
    return true;
}

}  // namespace Tarvok
