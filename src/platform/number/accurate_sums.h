#pragma once
// Sums for statistics that print 15 significant digits. A double holds about 16, and plain
// addition rounds at every step: over a run of a hundred thousand values the roundings add up to
// wrong last digits in a mean, an SD or a correlation. The sums here keep what each step rounds
// away, as a DoubleDouble (platform/number/double_double.h), so that a figure worked out from them
// in that precision prints its exact value correctly rounded.
//
// CompensatedSum adds each term with twoSum and keeps the roundings in a second double: its
// total misses the exact sum by a part in 10^20 or less of the terms' magnitudes, even over
// millions of terms.
//
// Deviations sums x - centre and its square, the centre being the values' mean worked out from a
// CompensatedSum. Each deviation is taken exactly, as a pair. The centre can still miss the exact
// mean by a rounding; the sum of the deviations, which the exact mean makes 0, measures the miss,
// and squares() and centredProducts() take its share out again. Sums of squares and products
// taken so stay right when the values lie far from zero, where the form Σx² - n·mean² loses its
// digits.

#include "platform/number/double_double.h"

namespace platform {

class CompensatedSum {
 public:
  void add(double x) {
    const DoubleDouble s = twoSum(sum_, x);
    sum_ = s.hi;
    lost_ += s.lo;
  }
  void add(DoubleDouble x) {
    add(x.hi);
    lost_ += x.lo;
  }
  // Adds what another sum holds: sums of runs of values taken side by side join as one sum of
  // them all.
  void add(const CompensatedSum& other) { add(other.total()); }
  DoubleDouble total() const { return twoSum(sum_, lost_); }
  double value() const { return sum_ + lost_; }

 private:
  double sum_ = 0;
  double lost_ = 0;
};

// The mean of n values from their sum, correctly rounded for printing.
inline double printedMean(const CompensatedSum& sum, double n) {
  return printedNearest(sum.total() / DoubleDouble{n});
}

class Deviations {
 public:
  Deviations() = default;
  explicit Deviations(double centre) : centre_(centre) {}
  // Adds x and returns its deviation from the centre, exactly.
  DoubleDouble add(double x) {
    const DoubleDouble d = twoSum(x, -centre_);
    sum_.add(d);
    // d.lo² lies far below the last digit kept.
    squares_.add(twoProduct(d.hi, d.hi));
    squares_.add(2 * d.hi * d.lo);
    return d;
  }
  // Adds the values added to another of the same centre.
  void add(const Deviations& other) {
    sum_.add(other.sum_);
    squares_.add(other.squares_);
  }
  DoubleDouble sum() const { return sum_.total(); }
  // Σ(x - mean)² over the n values added, the mean exact; never below 0.
  DoubleDouble squares(double n) const;

 private:
  double centre_ = 0;
  CompensatedSum sum_;
  CompensatedSum squares_;
};

// The product of two deviations, to the precision of a pair.
inline DoubleDouble productOf(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble p = twoProduct(a.hi, b.hi);
  return {p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi)};
}

// Σ(x - mean x)(y - mean y) over n pairs, from the sum of the products of their deviations
// (`products`) and the deviations themselves, each about its own centre.
inline DoubleDouble centredProducts(DoubleDouble products, const Deviations& x, const Deviations& y,
                                    double n) {
  return products - x.sum() * y.sum() / DoubleDouble{n};
}

inline DoubleDouble Deviations::squares(double n) const {
  const DoubleDouble s = centredProducts(squares_.total(), *this, *this, n);
  return s.hi < 0 ? DoubleDouble{} : s;
}

// The standard deviation of values whose squared deviations sum to `squares`, over `divisor`
// (n, or n - 1 for the unbiased estimate), correctly rounded for printing.
inline double printedDeviation(DoubleDouble squares, double divisor) {
  return printedNearest(sqrt(squares / DoubleDouble{divisor}));
}

}  // namespace platform
