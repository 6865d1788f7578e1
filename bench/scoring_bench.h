#pragma once
// The scoring pass's timings (scoring_bench.cpp).

#include <vector>

#include "harness.h"

namespace zob::bench {

// A scoring run over 10^6 records beside R doing the same and beside `cp` of the table.
std::vector<Case> scoringCases();

}  // namespace zob::bench
