#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvok {

// One run of a baker: where the sources are, where the results go, and what has gone wrong so far.
class Bake {
public:
    using Path = std::filesystem::path;
    using Step = void (*)(Bake&);

    // The whole of a baker's main(): `baker SOURCE_FOLDER BUILD_FOLDER`. Gives the exit code.
    static int Main(int argc, char** argv, std::initializer_list<Step> steps);

    Path Source(const Path& relative) const { return m_sources / relative; }
    // A place in the asset tree, such as "GResources/Music/home.mp3". Its folder is created. Not from a job.
    Path Output(const Path& relative) const;
    // The files with that extension at any depth under a source folder, sorted.
    std::vector<Path> Sources(const Path& folder, std::string_view extension) const;
    // "assets/forms/a/b.yaml" under the folder "forms" is named "a/b".
    std::string NameOf(const Path& source, const Path& folder) const;

    // When the bake has gone well, files in this folder of the asset tree that Output was not asked for are removed:
    // their sources are gone.
    void Own(const Path& folder) { m_ownedFolders.push_back(Output(folder)); }

    // Queues `make` unless `output` was last made from the same inputs by the same baker.
    // A step's jobs run side by side when it returns; an exception from one fails the bake.
    void Job(const Path& output, const std::vector<Path>& inputs, std::function<void()> make);
    // Fails the bake but lets it go on, so that one run reports every mistake. Start with "file:line: ".
    void Fail(const std::string& message);

private:
    struct PendingJob {
        Path stamp;
        std::string fingerprint;
        std::string subject;
        std::function<void()> make;
    };

    Bake(Path sources, const Path& build);
    void RunJobs();
    void RunJob(const PendingJob& job);
    void RemoveLeftovers() const;

    Path m_sources;
    Path m_build;
    size_t m_bakerHash = 0;
    std::vector<PendingJob> m_jobs;
    std::vector<Path> m_ownedFolders;
    mutable std::set<Path> m_outputs;
    bool m_failed = false;
};

}  // namespace Tarvok
