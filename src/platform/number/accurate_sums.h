#pragma once
// Sums for statistics that print 15 significant digits. A double holds about 16, and plain
// addition rounds at every step: over a run of a hundred thousand values the roundings add up to
// wrong last digits in a mean, an SD or a correlation. The sums here carry each rounding along.
//
// CompensatedSum keeps, beside the running sum, what each addition rounded away (Neumaier's form
// of Kahan's summation, which stays right when a term is larger than the sum so far): its value
// is as good as a sum taken in twice the precision and rounded once.
//
// Deviations sums x - centre and its square, the centre being the values' mean worked out from a
// CompensatedSum. That mean can still miss the exact one by a rounding; the sum of the
// deviations, which the exact mean makes 0, measures the miss, and squares() and
// centredProducts() take its share out again. Sums of squares and products taken so stay right
// when the values lie far from zero, where the form Σx² - n·mean² loses its digits.

#include <algorithm>
#include <cmath>

namespace platform {

class CompensatedSum {
 public:
  void add(double x) {
    const double sum = sum_ + x;
    lost_ += std::fabs(sum_) >= std::fabs(x) ? (sum_ - sum) + x : (x - sum) + sum_;
    sum_ = sum;
  }
  // Adds what another sum holds, with what its additions rounded away: sums of runs of values
  // taken side by side join as one sum of them all.
  void add(const CompensatedSum& other) {
    add(other.sum_);
    add(other.lost_);
  }
  double value() const { return sum_ + lost_; }

 private:
  double sum_ = 0;
  double lost_ = 0;
};

class Deviations {
 public:
  Deviations() = default;
  explicit Deviations(double centre) : centre_(centre) {}
  // Adds x and returns its deviation from the centre.
  double add(double x) {
    const double d = x - centre_;
    sum_ += d;
    squares_.add(d * d);
    return d;
  }
  // Adds the values added to another of the same centre.
  void add(const Deviations& other) {
    sum_ += other.sum_;
    squares_.add(other.squares_);
  }
  double sum() const { return sum_; }
  // Σ(x - mean)² over the n values added, the mean exact; never below 0.
  double squares(double n) const;

 private:
  double centre_ = 0;
  // Plain addition is enough here: with the centre a rounding off the mean, the share this sum
  // takes out is about n·u²·mean² (u the double's rounding unit), and its own rounding errors
  // change that share by far less than the last bit of the squares.
  double sum_ = 0;
  CompensatedSum squares_;
};

// Σ(x - mean x)(y - mean y) over n pairs, from the sum of the products of their deviations
// (`products`) and the deviations themselves, each about its own centre.
inline double centredProducts(double products, const Deviations& x, const Deviations& y, double n) {
  return products - x.sum() * y.sum() / n;
}

inline double Deviations::squares(double n) const {
  return std::max(0.0, centredProducts(squares_.value(), *this, *this, n));
}

}  // namespace platform
