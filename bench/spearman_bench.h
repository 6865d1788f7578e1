#pragma once
// The Spearman run's timing (spearman_bench.cpp).

#include <vector>

#include "harness.h"

namespace zob::bench {

std::vector<Case> spearmanCases();

}  // namespace zob::bench
