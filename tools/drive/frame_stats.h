#pragma once

#include <cstdint>
#include <vector>

/// Heap allocations that this thread has made. Only the driver's program counts them; elsewhere it stays 0.
extern thread_local std::uint64_t allocationCount;

/// What the frames have cost since the figures were last taken.
struct FrameStats {
    struct Spread {
        double mean = 0;
        double p99 = 0;
        double max = 0;

        static Spread Of(std::vector<double> samples);
    };

    std::vector<double> simMs;
    std::vector<double> frameMs;
    int peakDraws = 0;
    int peakTriangles = 0;
    std::uint64_t allocations = 0;  // in the simulation
};

/// The memory that the process holds now, and the most it ever has.
double ResidentMiB();
double PeakResidentMiB();
