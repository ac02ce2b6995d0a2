/*
 * Reports how far VmHWM, the peak resident size, ends above the VmRSS taken before a callback
 * runs. It reads both from /proc/self/status after resetting the peak.
 */
#include "peak_memory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

// A "Vm...:  1234 kB" line of /proc/self/status.
std::optional<long> statusKb(const std::string& field) {
    // Gives the number after "field:"; nullopt when no line starts with it.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) {
            long kb = 0;
            std::istringstream(line.substr(field.size() + 1)) >> kb;
            return kb;
        }
    return std::nullopt;
}

bool resetPeak() {
    std::ofstream clearRefs("/proc/self/clear_refs");
    // Writing 5 asks Linux to reset this process's peak resident size.
    clearRefs << "5";
    clearRefs.close();
    return bool(clearRefs);
}

} // namespace

std::optional<long> peakMemoryGrowthKb(const std::function<void()>& work) {
    const auto before = statusKb("VmRSS");
    const bool reset = before && resetPeak();
    work();
    const auto peak = statusKb("VmHWM");
    // work runs even when no figure can be given.
    if (!reset || !peak) return std::nullopt;
    return *peak - *before;
}
