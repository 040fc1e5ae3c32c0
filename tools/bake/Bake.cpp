/*
 * Runs the steps of a bake and remakes only what has changed. A step may write at once to a path
 * from Output or queue work with Job, which compares a fingerprint of the baker and the inputs
 * with the stamp of the last success. The queue is run on several threads when the step ends. A
 * failure in a step or a job sets one flag, which decides the exit code and whether leftovers are
 * removed.
 */
#include "bake/Bake.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Run.h"

namespace Tarvok {
namespace fs = std::filesystem;
namespace {

size_t HashOfFile(const fs::path& path) {
    return std::hash<std::string>{}(ReadFile(path).value_or(""));
}

}  // namespace

Bake::Bake(Path sources, const Path& build)
    : m_sources(std::move(sources)),
      m_build(fs::absolute(build).lexically_normal()),
      m_bakerHash(HashOfFile(ExecutablePath())) {}

int Bake::Main(int argc, char** argv, std::initializer_list<Step> steps) {
    if (argc != 3) {
        fmt::print(stderr, "usage: {} SOURCE_FOLDER BUILD_FOLDER\n", argv[0]);
        return 2;
    }
    Run run;
    Assets::SetRoot(argv[2]);
    Bake bake(argv[1], argv[2]);
    for (Step step : steps) {
        try {
            step(bake);
        } catch (const std::exception& error) {
            bake.Fail(error.what());
        }
        // Jobs queued before an exception still run, and the next step starts only when they are
        // finished, so it can read their results.
        bake.RunJobs();
    }
    // After a failure m_outputs may lack the files of a step that broke off early, and removing by
    // it would delete good results.
    if (bake.m_failed) return 1;
    bake.RemoveLeftovers();
    return 0;
}

fs::path Bake::Output(const Path& relative) const {
    Path path = (m_build / Assets::kTree / relative).lexically_normal();
    fs::create_directories(path.parent_path());
    m_outputs.insert(path);
    return path;
}

std::vector<fs::path> Bake::Sources(const Path& folder, std::string_view extension) const {
    std::vector<Path> files;
    if (!fs::exists(Source(folder))) return files;
    for (const auto& entry : fs::recursive_directory_iterator(Source(folder)))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::string Bake::NameOf(const Path& source, const Path& folder) const {
    return source.lexically_relative(Source(folder)).replace_extension().generic_string();
}

void Bake::Job(const Path& output, const std::vector<Path>& inputs, std::function<void()> make) {
    // The baker's own hash comes first, then a hash and file name per input, so a rebuilt baker or
    // a renamed input also remakes the output.
    std::string fingerprint = fmt::format("{:x}\n", m_bakerHash);
    for (const Path& input : inputs)
        fingerprint += fmt::format("{:x} {}\n", HashOfFile(input), input.filename().string());
    const Path name = output.lexically_relative(m_build);
    const Path stamp = m_build / "bake-stamps" / name;
    if (fs::exists(output) && ReadFile(stamp) == fingerprint) return;
    fs::create_directories(stamp.parent_path());
    // With the old stamp gone, a job that fails or is cut short is queued again next time; RunJob
    // writes the new stamp only after make returns.
    fs::remove(stamp);
    m_jobs.push_back({stamp, fingerprint, (inputs.size() == 1 ? inputs[0] : name).string(), std::move(make)});
}

void Bake::Fail(const std::string& message) {
    static std::mutex reporting;
    const std::scoped_lock lock(reporting);
    fmt::print(stderr, "error: {}\n", message);
    m_failed = true;
}

void Bake::RunJobs() {
    const std::vector<PendingJob> jobs = std::exchange(m_jobs, {});
    std::atomic<size_t> next = 0;
    // Declared after jobs and next, so that the threads are joined before what they refer to is
    // destroyed.
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency())))
        workers.emplace_back([&] {
            for (size_t index = next++; index < jobs.size(); index = next++) RunJob(jobs[index]);
        });
}

void Bake::RunJob(const PendingJob& job) {
    try {
        job.make();
        WriteFile(job.stamp, job.fingerprint);
    } catch (const std::exception& error) {
        Fail(fmt::format("{}: {}", job.subject, error.what()));
    }
}

void Bake::RemoveLeftovers() const {
    for (const Path& folder : m_ownedFolders) {
        if (!fs::exists(folder)) continue;
        // The paths are gathered first, so that no file is removed while the iterator is still
        // walking the folder.
        for (const Path& file : std::vector<Path>(fs::recursive_directory_iterator(folder), {}))
            if (fs::is_regular_file(file) && !m_outputs.contains(file)) fs::remove(file);
    }
}

}  // namespace Tarvok
