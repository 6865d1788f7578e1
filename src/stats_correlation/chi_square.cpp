#include "stats_correlation/chi_square.h"

#include <cmath>
#include <limits>

#include "platform/number/double_double.h"

namespace zob {
namespace {

using platform::DoubleDouble;

// The tail is worked out in pairs of doubles so that its 15 printed digits are its exact value
// rounded; a double's series and continued fraction, and e^(a·log z − z − log Γ(a)) with an
// argument in the hundreds, miss the last of them.
constexpr double kPairEpsilon = 1e-32;
constexpr int kMostTerms = 100000;  // far beyond what any argument of the callers needs
constexpr DoubleDouble kLogRootPi = {0.5723649429247001, 5.132975581353913e-18};

DoubleDouble pair(double v) {
  return {v, 0};
}

// log Γ(a) for a whole or half-whole a: Γ(a) = (a − 1)(a − 2)… down to 1, or down to 1/2 and
// then √π. The product is taken in runs short of overflowing, each run's logarithm added.
DoubleDouble logGamma(double a) {
  DoubleDouble logs = std::floor(a) == a ? DoubleDouble{} : kLogRootPi;
  DoubleDouble run = pair(1);
  for (double factor = a - 1; factor > 0; --factor) {
    run = run * pair(factor);
    if (run.hi > 1e250) {
      logs = logs + platform::log(run);
      run = pair(1);
    }
  }
  return logs + platform::log(run);
}

// e^(−z) z^a / Γ(a), the factor both forms of the incomplete gamma share.
DoubleDouble gammaFactor(double a, double z) {
  return platform::exp(pair(a) * platform::log(pair(z)) - pair(z) - logGamma(a));
}

// P(a, z) by its power series; converges fast where z < a + 1.
DoubleDouble lowerBySeries(double a, double z) {
  DoubleDouble term = pair(1) / pair(a);
  DoubleDouble sum = term;
  for (int n = 1; n < kMostTerms && term.hi > sum.hi * kPairEpsilon; ++n) {
    term = term * pair(z) / pair(a + n);
    sum = sum + term;
  }
  return sum * gammaFactor(a, z);
}

// Q(a, z) by its continued fraction (modified Lentz); converges fast where z >= a + 1, where
// no partial denominator comes near 0.
DoubleDouble upperByFraction(double a, double z) {
  DoubleDouble b = pair(z) + pair(1 - a);  // z + 1 − a is not exact as a double
  DoubleDouble c = pair(std::numeric_limits<double>::max());  // makes the first c b itself
  DoubleDouble d = pair(1) / b;
  DoubleDouble h = d;
  for (int i = 1; i < kMostTerms; ++i) {
    const DoubleDouble an = pair(-i * (i - a));
    b = b + pair(2);
    d = pair(1) / (an * d + b);
    c = b + an / c;
    const DoubleDouble step = d * c;
    h = h * step;
    if (std::fabs((step - pair(1)).hi) <= kPairEpsilon) break;
  }
  return h * gammaFactor(a, z);
}

}  // namespace

double chiSquareProbability(double chiSquare, int degreesOfFreedom) {
  if (chiSquare <= 0) return 1;
  const double a = degreesOfFreedom / 2.0;
  const double z = chiSquare / 2;
  return platform::printedNearest(z < a + 1 ? pair(1) - lowerBySeries(a, z)
                                            : upperByFraction(a, z));
}

TwoByTwoTest chiSquare2x2(const CellTable& t) {
  TwoByTwoTest test;
  if (t.a == 0 || t.b == 0 || t.c == 0 || t.d == 0) {
    test.degreesOfFreedom = 0;
    return test;
  }
  const double n = static_cast<double>(t.a + t.b + t.c + t.d);
  const double margins = static_cast<double>(t.a + t.b) * static_cast<double>(t.a + t.c) *
                         static_cast<double>(t.c + t.d) * static_cast<double>(t.b + t.d);
  const double difference = static_cast<double>(t.a * t.d - t.b * t.c);
  const bool corrected = t.a <= 5 || t.b <= 5 || t.c <= 5 || t.d <= 5;
  const double spread = corrected ? std::fabs(difference) - n / 2 : difference;
  const float numerator = static_cast<float>(n * spread * spread);
  test.chiSquare = static_cast<float>(numerator / margins);
  test.yatesFlag.assign(corrected ? 1 : 0, u'1');
  test.phi = static_cast<float>(static_cast<float>(difference) / std::sqrt(margins));
  test.probability = chiSquareProbability(test.chiSquare, 1);
  return test;
}

}  // namespace zob
