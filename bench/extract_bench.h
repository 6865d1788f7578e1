#pragma once
// The timing of the condition extraction (extract_bench.cpp): an automatic run over 10^6 records.

#include <vector>

#include "harness.h"

namespace zob::bench {

std::vector<Case> extractCases();

}  // namespace zob::bench
