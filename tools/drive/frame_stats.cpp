/*
 * Boils samples down to mean, 99th percentile and maximum, and reads the process's memory from
 * Linux's status text.
 */
#include "drive/frame_stats.h"

#include <algorithm>
#include <numeric>

#include "engine/core/files.h"

thread_local std::uint64_t allocationCount = 0;

namespace {

double StatusMiB(const std::string& field) {
    const std::string status = ReadFile("/proc/self/status").value_or("");
    const std::size_t at = status.find(field);
    // `stod` skips the blanks before the number and stops at the unit; the kernel's kB become MiB,
    // so 2048 gives 2.
    return at == std::string::npos ? 0 : std::stod(status.substr(at + field.size())) / 1024;
}

}  // namespace

FrameStats::Spread FrameStats::Spread::Of(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::ranges::sort(samples);
    // Up to 100 samples p99 equals the maximum; of 200 it is `samples[198]`, the second largest.
    return {.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size()),
            .p99 = samples[samples.size() * 99 / 100],
            .max = samples.back()};
}

double ResidentMiB() {
    return StatusMiB("VmRSS:");
}

double PeakResidentMiB() {
    return StatusMiB("VmHWM:");
}
