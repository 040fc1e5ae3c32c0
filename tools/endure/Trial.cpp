/*
 * Runs the cases of a trial side by side, each in a forked process, so that a crash or a hang ends
 * one case and not the whole run. A failure travels as an exception up to Fork, which turns it
 * into an exit code that RunTrial collects with wait. What the cases count goes into one Tally in
 * shared memory, which has to be mapped before the first fork.
 */
#include "endure/Trial.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "endure/Dice.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"

namespace Tarvok {
namespace {

// A case that takes this much of a processor has hung.
constexpr rlim_t kMostSeconds = 120;
constexpr const char* kPicture = "trapped.png";

// A case that has been killed can not clear up, so its temporary folders lie inside one of its parent's.
pid_t StartCase(const Trial& trial, uint64_t seed, const TemporaryFolder& scratch) {
    return Fork([&] {
        // The limit counts processor time, so a case that merely sleeps is not stopped. SIGXCPU
        // comes at 120 seconds, and SIGKILL at 121 if the case outlives that.
        const rlimit limit{kMostSeconds, kMostSeconds + 1};
        setrlimit(RLIMIT_CPU, &limit);
        setenv("TMPDIR", scratch.Path().c_str(), 1);
        // The name is mixed in so that one seed gives different trials different draws.
        Dice dice(RandomStream(seed).Bits() ^ std::hash<std::string_view>()(trial.name));
        try {
            trial.run(dice);
        } catch (const std::exception& error) {
            Fail(fmt::format("{} {}: {}", trial.name, seed, error.what()));
        }
    });
}

// Reading the tally also clears it for the next trial, so this has to wait until the last case has
// ended.
void PrintSummary(const Trial& trial, int cases, int failures, std::chrono::duration<double> time) {
    Tally& tally = Tally::Shared();
    std::vector<int> forms;
    for (int id = 0; id < Tally::kFormIds; ++id)
        if (tally.forms[id].exchange(false)) forms.push_back(id);
    fmt::print("{:<10} {} of {} cases passed: {} frames, {} forms, {:.0f} s\n", trial.name, cases - failures, cases,
               tally.frames.exchange(0), forms.size(), time.count());
    Narrate(fmt::format("forms seen: {}", fmt::join(forms, " ")));
}

}  // namespace

int RunTrial(const Trial& trial, uint64_t firstSeed, int cases, int jobs) {
    struct Case {
        explicit Case(uint64_t seed) : seed(seed) {}
        uint64_t seed;
        TemporaryFolder scratch;
    };
    Tally::Shared();  // before there is a copy to share it with
    const auto start = std::chrono::steady_clock::now();
    std::map<pid_t, std::unique_ptr<Case>> running;
    int failures = 0;
    // With 5 cases and 2 jobs, two start at once and each further one when another ends. There
    // must be at least one job, or no case could start.
    for (int started = 0; started < cases || !running.empty();) {
        if (started < cases && std::ssize(running) < jobs) {
            auto next = std::make_unique<Case>(firstSeed + started++);
            const pid_t process = StartCase(trial, next->seed, next->scratch);
            running[process] = std::move(next);
            continue;
        }
        int status = 0;
        // The extracted case lives to the end of this pass, which keeps its seed for the message
        // and its folder until the process is gone. A child that is not in the map is passed over.
        const auto ended = running.extract(wait(&status));
        if (!ended || status == 0) continue;
        ++failures;
        fmt::print("FAILED{}; repeat it with: tarvok-endure {} --seed {} --cases 1 --verbose\n",
                   WIFSIGNALED(status) ? fmt::format(" ({})", strsignal(WTERMSIG(status))) : "", trial.name,
                   ended.mapped()->seed);
    }
    PrintSummary(trial, cases, failures, std::chrono::steady_clock::now() - start);
    return failures;
}

void Fail(std::string_view reason) {
    throw std::runtime_error(std::string(reason));
}

void Require(bool holds, std::string_view reason) {
    if (!holds) Fail(reason);
}

Tally& Tally::Shared() {
    static Tally* const tally = new (MapShared(sizeof(Tally))) Tally();
    return *tally;
}

bool IsNarrating() {
    return Tally::Shared().isNarrating;
}

void Narrate(std::string_view line) {
    // A string_view need not end in a zero, which puts relies on, hence the copy.
    if (IsNarrating()) std::puts(std::string(line).c_str());
}

void Illustrate(Driver& driver) {
    if (!IsNarrating()) return;
    driver.Shot(kPicture);
    Narrate(fmt::format("see {}", kPicture));
}

void DrawFrame() {
    Window::DrawScreenshot();
}

pid_t Fork(const std::function<void()>& work) {
    // Text still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t process = fork();
    Require(process >= 0, "no process can be started");
    if (process > 0) return process;

    // The copy is killed when its parent dies, so an interrupted run leaves no cases behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int exitCode = EXIT_SUCCESS;
    try {
        work();
    } catch (const std::exception& error) {
        std::puts(error.what());
        exitCode = EXIT_FAILURE;
    }
    // Exiting here keeps the copy from returning into the caller's loop. It also skips the
    // destructors of the caller's locals, whose temporary folders belong to the parent.
    std::exit(exitCode);
}

void* MapShared(size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(memory != MAP_FAILED, "no shared memory can be had");
    return memory;
}

}  // namespace Tarvok
