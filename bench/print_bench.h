#pragma once
// The data listing's timing (print_bench.cpp).

#include <string>

namespace zob::bench {

// Runs the printing case when its name contains `filter`; false when it failed.
bool runPrintCases(const std::string& filter);

}  // namespace zob::bench
