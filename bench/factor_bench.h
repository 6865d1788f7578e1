#pragma once
// The factor analysis's timing (factor_bench.cpp).

#include <vector>

#include "harness.h"

namespace zob::bench {

// The analysis of 10^6 records of 8 items, beside R and `cp`.
std::vector<Case> factorCases();

}  // namespace zob::bench
