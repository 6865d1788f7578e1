#pragma once
// The product-moment correlation of two items over the records of a range, and the lines the
// correlation matrix writes for it into the results file.
//
// A record takes part in a pair only when neither of its two values is 0: a blank cell and a
// cell without a number read 0 (the runtime's Val), so they leave the record out of that pair
// alone. r is worked out from sums of deviations from the kept records' means that carry their
// roundings along (platform/number/accurate_sums.h), in double-double precision to the last step,
// and is the double that prints the exact r correctly rounded to 15 digits; there is none when
// fewer than two records are kept or either item holds one value throughout.

#include <optional>
#include <span>

#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

struct PairCorrelation {
  long n = 0;               // records kept
  std::optional<double> r;  // nothing: n <= 1 or a standard deviation of 0
};

// x and y hold the two items' values record by record, the same number of each.
PairCorrelation pearsonPair(std::span<const double> x, std::span<const double> y);

// "[Item 1/2] ***** (n=3)": each number in its digits, 0 in none.
Text pairLabelLine(int item1, int item2, long n);
// " 1 , 2 , 3 , .5 ": each number as Print # writes it.
Text pairValueLine(int item1, int item2, long n, double r);
// Written under the label line of a pair without r.
inline constexpr char16_t kNoCorrelation[] = u"cannot culc. for N<=1 or SD=0";
// "RECORD 1 - 20 ": the records of the run, after the end mark "9999".
Text recordRangeLine(long first, long last);

}  // namespace zob
