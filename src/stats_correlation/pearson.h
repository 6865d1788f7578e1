#pragma once
// The product-moment correlation of two items over the records of a range, and the lines the
// correlation matrix writes for it into the results file.
//
// A record takes part in a pair only when neither of its two values is 0: a blank cell and a
// cell without a number read 0 (the runtime's Val), so they leave the record out of that pair
// alone. Each value counts as the decimal it is written as, and the sums r is worked out from are
// exact (platform/number/exact_sums.h): r is the double that prints the exact r correctly rounded
// to 15 digits, near 0 too, where a million records cancel all but a few of the sums' digits.
// There is none when fewer than two records are kept or either item holds one value throughout.

#include <optional>

#include "platform/number/exact_sums.h"
#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

struct PairCorrelation {
  long n = 0;               // records kept
  std::optional<double> r;  // nothing: n <= 1 or a standard deviation of 0
};

// The sums of a pair over the records added, x being the first item's value and y the second's.
class PairSums {
 public:
  void add(const platform::ExactNumber& x, const platform::ExactNumber& y) {
    if (x.isZero() || y.isZero()) return;
    ++n_;
    x_.add(x);
    y_.add(y);
    xx_.addProduct(x, x);
    yy_.addProduct(y, y);
    xy_.addProduct(x, y);
  }
  // Joins the sums of another run of records.
  void add(const PairSums& other);
  PairCorrelation correlation() const;

 private:
  long n_ = 0;
  platform::ExactSum x_, y_, xx_, yy_, xy_;
};

// r from the exact sums about the means (or any one multiple of them) of x², y² and xy: the double
// that prints it correctly rounded; nothing when a variance is 0.
std::optional<double> exactCorrelation(const mpq_class& xx, const mpq_class& yy,
                                       const mpq_class& xy);

// "[Item 1/2] ***** (n=3)": each number in its digits, 0 in none.
Text pairLabelLine(int item1, int item2, long n);
// " 1 , 2 , 3 , .5 ": each number as Print # writes it.
Text pairValueLine(int item1, int item2, long n, double r);
// Written under the label line of a pair without r.
inline constexpr char16_t kNoCorrelation[] = u"cannot culc. for N<=1 or SD=0";
// "RECORD 1 - 20 ": the records of the run, after the end mark "9999".
Text recordRangeLine(long first, long last);

}  // namespace zob
