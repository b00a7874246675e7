// The soak that scripts/soak runs, by hand and never in CI: one seed for a number of steps, or
// consecutive seeds for a number of minutes, each seed a new player on a new device, all on one server.
// It prints the short report and the process's resident memory after each seed and at the end.
#include "SoakDriver.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

/// A line's kilobytes of /proc/self/status ("VmRSS", "VmHWM"); -1 when it cannot be read.
long long SoakStatusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::strtoll(line.c_str() + key.size() + 1, nullptr, 10);
    return -1;
}

/// The resident memory and its peak, the resident memory once the allocator has given its free pages
/// back, and the heap in use.
std::string SoakMemory() {
    const long long resident = SoakStatusKilobytes("VmRSS"), peak = SoakStatusKilobytes("VmHWM");
    const struct mallinfo2 heap = mallinfo2();
    malloc_trim(0);
    return "VmRSS " + std::to_string(resident) + " kB, VmHWM " + std::to_string(peak) + " kB, VmRSS with the free heap returned " +
           std::to_string(SoakStatusKilobytes("VmRSS")) + " kB, heap in use " + std::to_string((heap.uordblks + heap.hblkhd) / 1024) + " kB";
}

long long SoakSetting(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoll(text, nullptr, 10) : fallback;
}

class SoakRun : public app_test::SoakDriver {};

// SOAK_SEED (1), SOAK_STEPS (200 for one seed, 100 a seed for a timed run) and SOAK_MINUTES (none: one seed).
TEST_F(SoakRun, DISABLED_SeedsFromTheEnvironment) {
    const auto minutes = SoakSetting("SOAK_MINUTES", 0);
    const auto steps = static_cast<int>(SoakSetting("SOAK_STEPS", minutes > 0 ? 100 : 200));
    auto seed = static_cast<std::uint64_t>(SoakSetting("SOAK_SEED", 1));
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(minutes);
    std::vector<std::string> failures;
    std::string firstSeedMemory;
    for (bool first = true; first || std::chrono::steady_clock::now() < end; first = false, ++seed) {
        if (!first) NewDevice();
        const bool passed = Soak(seed, steps);
        if (!passed) failures.push_back(report.failure);
        std::cout << "seed " << seed << (passed ? " passed, " : " failed, ") << SoakMemory() << std::endl;
        if (first) firstSeedMemory = SoakMemory();
        if (minutes == 0) break;
    }
    std::cout << report.Text();
    if (minutes == 0)
        for (const std::string& step : report.lastSteps) std::cout << "  " << step << "\n";
    std::cout << "failures: " << failures.size() << "\n";
    for (const std::string& failure : failures) std::cout << "  " << failure << "\n";
    std::cout << "memory after the first seed: " << firstSeedMemory << "\nmemory at the end: " << SoakMemory() << std::endl;
}

}  // namespace
