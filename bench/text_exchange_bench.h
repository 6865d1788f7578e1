#pragma once
// The timings of the text exchange (text_exchange_bench.cpp): a text file turned into a table, a
// CSV file read into one, and the table exported as CSV and as trimmed text.

#include <vector>

#include "harness.h"

namespace zob::bench {

std::vector<Case> textExchangeCases();

}  // namespace zob::bench
