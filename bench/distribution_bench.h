#pragma once
// The numeric distribution's timings (distribution_bench.cpp).

#include <string>

namespace zob::bench {

// Runs the distribution's cases when their name contains `filter`; false when a result was wrong
// or a reference failed.
bool runDistributionCases(const std::string& filter);

}  // namespace zob::bench
