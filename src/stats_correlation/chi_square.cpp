#include "stats_correlation/chi_square.h"

#include <cmath>
#include <limits>

namespace zob {
namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kTiny = std::numeric_limits<double>::min() / kEpsilon;
constexpr int kMostTerms = 100000;  // far beyond what any argument of the callers needs

// e^(−z) z^a / Γ(a), the factor both forms of the incomplete gamma share.
double gammaFactor(double a, double z) {
  return std::exp(a * std::log(z) - z - std::lgamma(a));
}

// P(a, z) by its power series; converges fast where z < a + 1.
double lowerBySeries(double a, double z) {
  double term = 1 / a;
  double sum = term;
  for (int n = 1; n < kMostTerms && std::fabs(term) > std::fabs(sum) * kEpsilon; ++n) {
    term *= z / (a + n);
    sum += term;
  }
  return sum * gammaFactor(a, z);
}

// Q(a, z) by its continued fraction (modified Lentz); converges fast where z >= a + 1.
double upperByFraction(double a, double z) {
  double b = z + 1 - a;
  double c = 1 / kTiny;
  double d = 1 / b;
  double h = d;
  for (int i = 1; i < kMostTerms; ++i) {
    const double an = -i * (i - a);
    b += 2;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1) <= kEpsilon) break;
  }
  return h * gammaFactor(a, z);
}

}  // namespace

double chiSquareProbability(double chiSquare, double degreesOfFreedom) {
  if (chiSquare <= 0) return 1;
  const double a = degreesOfFreedom / 2;
  const double z = chiSquare / 2;
  return z < a + 1 ? 1 - lowerBySeries(a, z) : upperByFraction(a, z);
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
