#pragma once
// The cross tabulation's timing (crosstab_bench.cpp).

#include <vector>

#include "harness.h"

namespace zob::bench {

std::vector<Case> crossTabulationCases();

}  // namespace zob::bench
