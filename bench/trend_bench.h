#pragma once
// The trend graph's timing (trend_bench.cpp).

#include <vector>

#include "harness.h"

namespace zob::bench {

// The block maximum and minimum and the search mode's item means over 10^6 records of 4
// numeric items, beside R and `cp`.
std::vector<Case> trendCases();

}  // namespace zob::bench
