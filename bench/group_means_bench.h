#pragma once
// The group means run's timing (group_means_bench.cpp).

#include <vector>

#include "harness.h"

namespace zob::bench {

// The run over 10^6 records, 30 groups, beside R and `cp`.
std::vector<Case> groupMeansCases();

}  // namespace zob::bench
