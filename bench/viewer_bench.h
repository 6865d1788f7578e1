#pragma once
// The results viewer's timings (viewer_bench.cpp).

#include <string>

namespace zob::bench {

// Runs the viewer's cases when their name contains `filter`; false when a reference failed.
bool runViewerCases(const std::string& filter);

}  // namespace zob::bench
