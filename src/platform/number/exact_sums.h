#pragma once
// Figures over a table's numbers worked out exactly. A cell holds its number as decimal text, and
// Val's double of "0.1" is not 0.1: where a figure cancels most of its digits (r near 0 over a
// million records, a z score on a grade's boundary) those roundings reach the printed digits or
// tip a decision. Here each value is the decimal it is written as, digits × 10^-scale, and its sums
// are kept exactly: in a 128-bit integer while the terms are small and share a scale, as the
// cells of one item mostly do, and as rationals (GMP) otherwise. A figure's last step (a quotient,
// a root) is taken once, on the exact sums, and correctly rounded to the 15 digits printed.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string_view>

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
// Whether a < c·√d, d >= 0, decided exactly.
bool belowTimesRoot(const mpq_class& a, const mpq_class& c, const mpq_class& d);

}  // namespace platform
