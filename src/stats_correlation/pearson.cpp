/*
 * Turns a pair's exact sums into r and formats the result lines. Sums gathered by separate runs
 * are joined first, then correlation() scales them and exactCorrelation() does the only rounding.
 */
#include "stats_correlation/pearson.h"

#include "platform/number/number.h"

namespace zob {
namespace {

using platform::printForm;

// The digits of a number as the pattern "###" writes them: none for 0.
Text hashDigits(long v) {
  return v == 0 ? Text() : platform::CStr(v);
}

}  // namespace

void PairSums::add(const PairSums& other) {
  n_ += other.n_;
  x_.add(other.x_);
  y_.add(other.y_);
  xx_.add(other.xx_);
  yy_.add(other.yy_);
  xy_.add(other.xy_);
}

PairCorrelation PairSums::correlation() const {
  PairCorrelation pair{n_, std::nullopt};
  if (n_ <= 1) return pair;
  // n² times the variances and the covariance.
  const mpq_class n = n_, x = x_.total(), y = y_.total();
  // Multiplying by n avoids dividing for the means, and the common factor cancels in r: for 1, 2,
  // 3 the x term is 3 * 14 - 6 * 6 = 6.
  pair.r =
      exactCorrelation(n * xx_.total() - x * x, n * yy_.total() - y * y, n * xy_.total() - x * y);
  return pair;
}

std::optional<double> exactCorrelation(const mpq_class& xx, const mpq_class& yy,
                                       const mpq_class& xy) {
  if (xx == 0 || yy == 0) return std::nullopt;
  // Squaring keeps the ratio rational until the root but loses the sign, which xy gives back: 6, 6
  // and -6 make a square of 1 and r = -1.
  const double r = platform::printedExactRoot(xy * xy / (xx * yy));
  return xy < 0 ? -r : r;
}

Text pairLabelLine(int item1, int item2, long n) {
  return u"[Item " + hashDigits(item1) + u"/" + hashDigits(item2) + u"] ***** (n=" + hashDigits(n) +
         u")";
}

Text pairValueLine(int item1, int item2, long n, double r) {
  return printForm(item1) + u"," + printForm(item2) + u"," + printForm(n) + u"," + printForm(r);
}

Text recordRangeLine(long first, long last) {
  return u"RECORD" + printForm(first) + u"-" + printForm(last);
}

}  // namespace zob
