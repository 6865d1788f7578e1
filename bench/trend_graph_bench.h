#pragma once
// The trend window's record-value trend timings (trend_graph_bench.cpp).

#include <string>

namespace zob::bench {

// Runs the record-value trend cases when their name contains `filter`; false when a result was
// wrong or a reference failed.
bool runTrendGraphCases(const std::string& filter);

}  // namespace zob::bench
