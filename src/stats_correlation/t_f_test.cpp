/*
 * Computes t and F from two groups' counts, means and SDs, returning the default "no test" result
 * when the input or a computed figure is unusable.
 */
#include "stats_correlation/t_f_test.h"

#include <cmath>

#include "platform/number/number.h"
#include "platform/text/strings.h"

namespace zob {
namespace {

constexpr double kZeroSd = 0.00001;

Text countLessOne(double n) {
  return platform::Trim(platform::Str(n - 1));
}

double varianceRatio(double larger, double smaller) {
  // SDs of 3 and 0 give 3 / 0.00001 = 300000, squared to an F of 9E+10.
  const double ratio = larger / (smaller == 0 ? kZeroSd : smaller);
  return ratio * ratio;
}

}  // namespace

TFTest tfValues(double n1, double n2, double m1, double m2, double sd1, double sd2) {
  // Both counts above 1 also keep the divisor n1 + n2 - 2 positive.
  if (n1 <= 1 || n2 <= 1 || (sd1 == 0 && sd2 == 0)) return {};
  const double pooled = (n1 * sd1 * sd1 + n2 * sd2 * sd2) / (n1 + n2 - 2);
  TFTest test;
  test.t = (m1 - m2) / std::sqrt(pooled * (1 / n1 + 1 / n2));
  test.tDegreesOfFreedom = n1 + n2 - 2;
  const bool secondLarger = sd2 > sd1;
  test.f = secondLarger ? varianceRatio(sd2, sd1) : varianceRatio(sd1, sd2);
  // The order follows the F quotient: counts 10 and 12 with sd2 larger give "11 / 9".
  test.fDegreesOfFreedom = secondLarger ? countLessOne(n2) + u" / " + countLessOne(n1)
                                        : countLessOne(n1) + u" / " + countLessOne(n2);
  // A square or quotient past the double range would show "inf" or a t of 0 that means nothing.
  if (!std::isfinite(pooled) || !std::isfinite(test.t) || !std::isfinite(test.f)) return {};
  return test;
}

}  // namespace zob
