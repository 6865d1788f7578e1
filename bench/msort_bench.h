#pragma once
// The sort of the table in place by a key table of three keys (msort_bench.cpp).

#include <vector>

#include "harness.h"

namespace zob::bench {

std::vector<Case> multiKeySortCases();

}  // namespace zob::bench
