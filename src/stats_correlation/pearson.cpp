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
  const mpq_class xx = n * xx_.total() - x * x, yy = n * yy_.total() - y * y;
  if (xx == 0 || yy == 0) return pair;
  const mpq_class xy = n * xy_.total() - x * y;
  const double r = platform::printedExactRoot(xy * xy / (xx * yy));
  pair.r = xy < 0 ? -r : r;
  return pair;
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
