/*
 * Reads clocks and the Linux /proc files to give times and memory of the running process, and
 * ranks collected costs.
 */
#include "bench/Meter.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace Tarvok {
namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

// The kernel writes a line such as "VmRSS:   131072 kB". The number parser skips the blanks and
// stops at the unit, giving 128 MB. The key must be present.
double StatusMegabytes(std::string_view key) {
    const std::string status = ReadFile("/proc/self/status").value();
    return std::stod(status.substr(status.find(key) + key.size())) / 1024;
}

}  // namespace

Cost Measure(const std::function<void()>& work) {
    const double processor = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double start = Milliseconds(CLOCK_MONOTONIC);
    work();
    return {Milliseconds(CLOCK_MONOTONIC) - start, Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processor};
}

Cost Costs::Percentile(int percent) const {
    if (m_costs.empty()) throw std::runtime_error("no frame was measured");
    // Sorts a copy, so the frames keep their order.
    auto ranked = [&, costs = m_costs](double Cost::*time) mutable {
        std::ranges::sort(costs, {}, time);
        // Of 600 costs, 99 % takes index 594, and 100 % would be index 600, so it is cut to 599.
        // The median of two is the larger.
        return costs[std::min(Count() * percent / 100, Count() - 1)].*time;
    };
    return {ranked(&Cost::elapsed), ranked(&Cost::processor)};
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

double SecondsSinceLaunch() {
    constexpr int kStartTimeField = 20;  // counted from the end of the program's name
    // A program's name may hold spaces and brackets, so counting starts at the last closing
    // bracket. That bracket is field 0, which makes the start time field 20.
    const std::string stat = ReadFile("/proc/self/stat").value();
    const double ticks = RequireNumber<double>(Split(stat.substr(stat.rfind(')')), ' ').at(kStartTimeField));
    // The start time counts from boot and includes time asleep, so the clock must do so too.
    return Milliseconds(CLOCK_BOOTTIME) / 1e3 - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace Tarvok
