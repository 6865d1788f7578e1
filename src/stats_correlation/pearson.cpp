#include "stats_correlation/pearson.h"

#include <cmath>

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
  double sumX = 0, sumY = 0;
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
    sumX += x[j];
    sumY += y[j];
  }
  // Told apart before the sums: the mean of equal values may differ from them in the last bit.
  if (pair.n <= 1 || !xVaries || !yVaries) return pair;
  const double meanX = sumX / pair.n, meanY = sumY / pair.n;
  double sxy = 0, sxx = 0, syy = 0;
  for (size_t j = 0; j < x.size(); ++j) {
    if (x[j] == 0 || y[j] == 0) continue;
    const double dx = x[j] - meanX, dy = y[j] - meanY;
    sxy += dx * dy;
    sxx += dx * dx;
    syy += dy * dy;
  }
  if (sxx == 0 || syy == 0) return pair;
  pair.r = sxy / (std::sqrt(sxx) * std::sqrt(syy));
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
