#pragma once

#include <functional>
#include <optional>

// How far the resident memory of this process rose above what it held before while work ran, in
// kilobytes; nullopt where Linux does not let this process reset its peak.
std::optional<long> peakMemoryGrowthKb(const std::function<void()>& work);
