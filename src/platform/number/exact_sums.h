#pragma once
// Figures over a table's numbers worked out exactly. A cell holds its number as decimal text, and
// Val's double of "0.1" is not 0.1: where a figure cancels most of its digits (r near 0 over a
// million records, a z score on a grade's boundary) those roundings reach the printed digits or
// tip a decision. Here each value is the decimal it is written as, digits × 10^-scale, and its sums
// are kept exactly: in a 128-bit integer while the terms are small and share a scale, as the
// cells of one item mostly do, and as rationals (GMP) otherwise. A figure's last step (a quotient,
// a root) is taken once, on the exact sums, and correctly rounded to the 15 digits printed.

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "platform/text/encoding.h"

namespace platform {

// digits × 10^-scale.
struct ScaledDecimal {
  std::int64_t digits = 0;
  int scale = 0;
};

// A cell's number as Val reads it from the cell's CP932 bytes, exactly. A number Val cannot hold
// throws 6 as Val does; one too small for a double is 0, as Val reads it.
class ExactNumber {
 public:
  static constexpr int kMaxScale = 18;

  explicit ExactNumber(std::string_view cellBytes);

  bool isZero() const { return scaled_ ? scaled_->digits == 0 : !big_; }
  // The number as digits and scale, when they fit: at most 18 digits, at most kMaxScale places.
  const std::optional<ScaledDecimal>& scaled() const { return scaled_; }
  mpq_class rational() const;

 private:
  void readText(std::string_view cellBytes);
  std::optional<ScaledDecimal> scaled_;
  std::optional<mpq_class> big_;  // when it does not fit and is not 0
};

// A sum of exact terms. Terms of one scale add up in a 128-bit integer while it holds their sum;
// when the next term would carry it past its range (2^36 products of 18-digit numbers can), what
// it holds goes to a rational and it starts again from that term. A term of a larger scale starts
// the integer again at its scale, the old sum going to the rational, as does every term of a
// smaller scale too large to be brought to the integer's.
class ExactSum {
 public:
  void add(__int128 digits, int scale) {
    __int128 sum;
    if (scale == scale_ && !__builtin_add_overflow(fast_, digits, &sum)) {
      fast_ = sum;
    } else {
      addScaled(digits, scale);
    }
  }
  void add(const ScaledDecimal& term) { add(term.digits, term.scale); }
  void add(const mpq_class& term) { slow_ += term; }
  void add(const ExactNumber& term) {
    if (term.scaled()) {
      add(*term.scaled());
    } else {
      slow_ += term.rational();
    }
  }
  void add(const ExactSum& other) {
    add(other.fast_, other.scale_);
    slow_ += other.slow_;
  }
  // a·b added, each term exact.
  void addProduct(const ExactNumber& a, const ExactNumber& b) {
    const std::optional<ScaledDecimal>&x = a.scaled(), &y = b.scaled();
    if (x && y && x->digits < kFastFactor && x->digits > -kFastFactor && y->digits < kFastFactor &&
        y->digits > -kFastFactor) {
      add(static_cast<__int128>(x->digits) * y->digits, x->scale + y->scale);
    } else {
      slow_ += a.rational() * b.rational();
    }
  }
  mpq_class total() const;

 private:
  // Factors below this multiply into a term the 128-bit sum takes 2^36 times over.
  static constexpr std::int64_t kFastFactor = std::int64_t{1} << 44;

  // A term of another scale than the sum's, or one the 128-bit sum cannot take.
  void addScaled(__int128 digits, int scale);

  __int128 fast_ = 0;
  int scale_ = 0;
  mpq_class slow_;
};

// A 128-bit integer as GMP's.
mpz_class wholeNumber(__int128 v);
// digits × 10^-scale as a rational.
mpq_class rationalOf(const ScaledDecimal& d);

// The double that prints (Str, 15 digits) q correctly rounded, ties to the even digit.
double printedExact(const mpq_class& q);
// The same for the square root of q >= 0.
double printedExactRoot(const mpq_class& q);
// Format's text of q under a number pattern, q rounded half away from zero to the pattern's places
// as Format rounds, decided on q itself, every digit printed: where those places hold more than a
// double's 15 digits, Format of q's double would print its 15 and zeros after them, and rounding
// the 15 digits of a correctly rounded double goes the wrong way where q lies within a unit of its
// 15th digit beside a half-way point of the places.
Text formatExact(const mpq_class& q, std::u16string_view pattern);
// The same for the square root of q >= 0.
Text formatExactRoot(const mpq_class& q, std::u16string_view pattern);
// Whether a < c·√d, d >= 0, decided exactly.
bool belowTimesRoot(const mpq_class& a, const mpq_class& c, const mpq_class& d);

// The count, sum and sum of squares of values added one by one, exact: what a mean and the
// standard deviations are worked out from, each from the decimals as written.
class ExactMoments {
 public:
  void add(const ExactNumber& x) {
    ++n_;
    sum_.add(x);
    squares_.addProduct(x, x);
  }
  // Joins the moments of another run of values.
  void add(const ExactMoments& other) {
    n_ += other.n_;
    sum_.add(other.sum_);
    squares_.add(other.squares_);
  }
  long n() const { return n_; }
  mpq_class sum() const { return sum_.total(); }
  // Σ(x - mean)², as Σx² - (Σx)²/n; 0 for no value.
  mpq_class deviationSquares() const;

 private:
  long n_ = 0;
  ExactSum sum_, squares_;
};

// The sum, mean and standard deviations (divisor N, and N - 1) of the values, each the double
// that prints its exact value correctly rounded; u is 0 for one value, all are 0 for none.
struct PrintedSpread {
  double sum = 0;
  double mean = 0;
  double sd = 0;
  double u = 0;
};
PrintedSpread printedSpread(const ExactMoments& moments);

// q rounded to a whole number, halves to the even one, decided on q itself.
double nearestWhole(const mpq_class& q);

// The decimal a double shows in its 15 digits (Str's), exactly: the number a cell or a typed text
// of no more than 15 significant digits was written as, which Val read into that double.
ExactNumber shownNumber(double x);
mpq_class decimalOf(double x);

// The decimal of a cell whose double does not tell it, one of more than 15 significant digits;
// nothing for any other, whose double decides every comparison as its decimal would.
std::optional<mpq_class> wideDecimal(const ExactNumber& cell);

// The cells of a list of values held as doubles whose decimal is not the 15 digits of its double:
// longer ones, few in any table, kept aside by their place in the list, so that a decision on a
// boundary can still take each value's own decimal while the list holds 8 bytes a value. Two cells
// of one double may hold different decimals, and each keeps its own.
class WideDecimals {
 public:
  // Keeps the decimal of the list's value at `at` when its double does not tell it.
  void note(size_t at, const ExactNumber& cell);
  // Keeps the decimal of another list's value at `from` as that of this list's value at `at`.
  void carry(const WideDecimals& list, size_t from, size_t at);
  // The decimal of the list's value at `at`, whose double is `value`.
  mpq_class exactOf(size_t at, double value) const;
  // Whether the value at `a`, whose double is x, lies above the one at `b`, whose double is y.
  bool above(size_t a, double x, size_t b, double y) const;

 private:
  std::map<size_t, mpq_class> wide_;
};

// The places of a list's largest and smallest values, taken one by one, decided on their decimals
// where their doubles tie; both the first value's until another is taken.
struct ExtremePlaces {
  struct Place {
    size_t at = 0;
    double value = 0;
  };
  // The value at `at`, whose double is x, of a list whose wide decimals are `wide`.
  void take(size_t at, double x, const WideDecimals& wide);
  Place highest, lowest;
  bool any = false;
};

// A cell's number as its comparisons with whole numbers take it: on its double wherever that
// decides as the decimal would, on the decimal where the cell holds more than 15 digits
// ("2.0000000000000001" is no whole number, "2.5000000000000001" is nearer 3).
class BoundaryNumber {
 public:
  // x is the double of the cell's number.
  BoundaryNumber(double x, std::string_view cellBytes);
  double value() const { return value_; }
  // Below n (< 0), on it (0) or above it (> 0).
  int compare(long n) const;
  bool isWhole() const;
  // The nearest whole number, halves to the even one.
  double nearestWhole() const;
  // The largest whole number not above it.
  double floor() const;

 private:
  double value_;
  std::optional<mpq_class> wide_;
};

// Where a value falls on a grid of cells of one width from a low line: ⌊(x - low) / width⌋, and
// whether x lies on a line itself. Worked out in doubles, and on the exact values only where the
// doubles lie too near a line to tell, so that a value on a class boundary is on it.
class ExactGrid {
 public:
  ExactGrid() = default;                                    // of no width: it places nothing
  ExactGrid(const mpq_class& low, const mpq_class& width);  // width > 0

  struct Place {
    double cell = 0;
    bool onLine = false;
  };
  // x is the double of the exact value exact() gives; exact() is called only when needed.
  template <class Exact>
  Place placeOf(double x, Exact exact) const {
    const double q = (x - lowValue_) / widthValue_;
    const double cell = std::floor(q);
    // x, low and width each within a rounding or two of their exact values: far more than those
    // can move q.
    const double margin =
        1e-12 * ((std::fabs(x) + std::fabs(lowValue_)) / widthValue_ + std::fabs(q) + 1);
    if (q - cell > margin && cell + 1 - q > margin) return {cell, false};
    return exactPlace(exact());
  }
  const mpq_class& low() const { return low_; }
  const mpq_class& width() const { return width_; }

 private:
  Place exactPlace(const mpq_class& x) const;
  mpq_class low_, width_;
  double lowValue_ = 0, widthValue_ = 0;
};

}  // namespace platform
