#pragma once
// The group distribution window's redraw timings (mdist_bench.cpp).

#include <string>

namespace zob::bench {

// Runs the group distribution cases when their name contains `filter`; false when a result was
// wrong or a reference failed.
bool runGroupDistributionCases(const std::string& filter);

}  // namespace zob::bench
