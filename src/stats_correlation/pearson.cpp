#include "stats_correlation/pearson.h"

#include <cmath>

#include "platform/number/accurate_sums.h"
#include "platform/number/number.h"

namespace zob {
namespace {

using platform::printForm;

// The digits of a number as the pattern "###" writes them: none for 0.
Text hashDigits(long v) {
  return v == 0 ? Text() : platform::CStr(v);
}

}  // namespace

PairCorrelation pearsonPair(std::span<const double> x, std::span<const double> y) {
  PairCorrelation pair;
  platform::CompensatedSum sumX, sumY;
  bool xVaries = false, yVaries = false;
  double firstX = 0, firstY = 0;
  for (size_t j = 0; j < x.size(); ++j) {
    if (x[j] == 0 || y[j] == 0) continue;
    if (pair.n++ == 0) {
      firstX = x[j];
      firstY = y[j];
    }
    xVaries = xVaries || x[j] != firstX;
    yVaries = yVaries || y[j] != firstY;
    sumX.add(x[j]);
    sumY.add(y[j]);
  }
  // Told apart before the sums: the mean of equal values may differ from them in the last bit.
  if (pair.n <= 1 || !xVaries || !yVaries) return pair;
  const double n = static_cast<double>(pair.n);
  platform::Deviations dx(sumX.value() / n), dy(sumY.value() / n);
  platform::CompensatedSum products;
  for (size_t j = 0; j < x.size(); ++j) {
    if (x[j] == 0 || y[j] == 0) continue;
    products.add(platform::productOf(dx.add(x[j]), dy.add(y[j])));
  }
  const platform::DoubleDouble sxx = dx.squares(n), syy = dy.squares(n);
  if (sxx.hi == 0 || syy.hi == 0) return pair;
  pair.r = platform::printedNearest(platform::centredProducts(products.total(), dx, dy, n) /
                                    (sqrt(sxx) * sqrt(syy)));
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
