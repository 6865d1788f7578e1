#pragma once
// Figures worked out to about 32 significant digits, so that the 15 a statistic prints are its
// exact value correctly rounded.
//
// A DoubleDouble is the unevaluated sum hi + lo of two doubles, lo below a unit in hi's last
// place. The steps are the error-free ones: twoSum and twoProduct give a sum or a product of two
// doubles exactly as such a pair; the operators on pairs lose no more than a unit in the 32nd
// digit or so.
//
// printedNearest is the last step of every figure printed with 15 digits: the double whose
// 15-digit form (Str's) is the pair's value rounded to 15 digits. Rounding hi alone goes the
// wrong way whenever hi and hi + lo lie either side of a half-way point of the 15-digit grid.

#include <cmath>

namespace platform {

struct DoubleDouble {
  double hi = 0;
  double lo = 0;
};

inline DoubleDouble twoSum(double a, double b) {
  const double s = a + b;
  const double bPart = s - a;
  return {s, (a - (s - bPart)) + (b - bPart)};
}

// Needs |a| >= |b| (or a = 0).
inline DoubleDouble fastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

inline DoubleDouble twoProduct(double a, double b) {
  const double p = a * b;
  return {p, std::fma(a, b, -p)};
}

inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble high = twoSum(a.hi, b.hi), low = twoSum(a.lo, b.lo);
  const DoubleDouble s = fastTwoSum(high.hi, high.lo + low.hi);
  return fastTwoSum(s.hi, s.lo + low.lo);
}

inline DoubleDouble operator-(DoubleDouble a) {
  return {-a.hi, -a.lo};
}

inline DoubleDouble operator-(DoubleDouble a, DoubleDouble b) {
  return a + -b;
}

inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble p = twoProduct(a.hi, b.hi);
  return fastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
  // Three quotient digits of a double's length, each from what the ones before leave over.
  const double q1 = a.hi / b.hi;
  if (!std::isfinite(q1)) return {q1, 0};
  DoubleDouble rest = a - b * DoubleDouble{q1};
  const double q2 = rest.hi / b.hi;
  rest = rest - b * DoubleDouble{q2};
  const double q3 = rest.hi / b.hi;
  return fastTwoSum(q1, q2) + DoubleDouble{q3};
}

// Of a value not below 0.
inline DoubleDouble sqrt(DoubleDouble a) {
  if (a.hi <= 0) return {};
  const double root = std::sqrt(a.hi);
  const DoubleDouble rest = a - twoProduct(root, root);
  return fastTwoSum(root, rest.hi / (2 * root));
}

// Exact for integers below 2^106 in magnitude.
inline DoubleDouble exactly(__int128 v) {
  const auto hi = static_cast<double>(v);
  return {hi, static_cast<double>(v - static_cast<__int128>(hi))};
}

// e^a to some 30 significant digits, a digit or two fewer where |a| runs into the hundreds; the
// second part runs out of digits where e^a falls below 1e-290 or so, 0 below the smallest double,
// inf above the largest.
DoubleDouble exp(DoubleDouble a);

// The natural logarithm of a positive value, to some 30 significant digits.
DoubleDouble log(DoubleDouble a);

double printedNearest(DoubleDouble v);

}  // namespace platform
