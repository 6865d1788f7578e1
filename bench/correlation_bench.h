#pragma once
// The correlation matrix's timing (correlation_bench.cpp).

#include <vector>

#include "harness.h"

namespace zob::bench {

// The matrix of 8 items over 10^6 records, beside R and `cp`.
std::vector<Case> correlationCases();

}  // namespace zob::bench
