#pragma once
// The frequency count's case and the results viewer's load and save (kekka_bench.cpp).

#include <string>
#include <vector>

#include "harness.h"

namespace zob::bench {

// The count of one item's kinds beside R's table() of the same fields.
std::vector<Case> kindCountCases();

// The results viewer's load and save of a large results file beside `cp`, when their name
// contains `filter`; false when a reference failed or the text came back changed.
bool runResultsViewerCases(const std::string& filter);

// A results file of 50 MB loaded in the results viewer and read through by the keys, to its end
// and back, on both hosts, when the name contains `filter`; false when the text was not all there
// or the caret did not come back to its start.
bool runResultsScrollingCases(const std::string& filter);

}  // namespace zob::bench
