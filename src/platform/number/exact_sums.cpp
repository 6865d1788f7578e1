/*
 * Turns cell text into exact decimals, sums them without loss, and rounds once at the end to a
 * printable double or to a pattern's text. A cell becomes a digits-and-scale pair where it fits
 * and a GMP rational otherwise; ExactSum gathers the pairs in a 128-bit integer and spills into a
 * rational what that cannot take. Both rounding routines test candidates on the exact value or its
 * square, so a root is never approximated in the result. The list, boundary and grid code starts
 * from doubles and turns to rationals where a double cannot decide, which relies on long cells
 * having been noted under their place beforehand.
 */
#include "platform/number/exact_sums.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/number/detail.h"
#include "platform/number/number.h"
#include "platform/text/encoding.h"

namespace platform {
namespace {

// Any 18 digits fit a signed 64-bit integer, whose largest value has 19; a nineteenth digit might
// not.
constexpr int kScaledDigits = 18;
// Powers up to 10^26. 2^90 is about 1.24 x 10^27, so below[26] is 12 and a larger table would
// serve next to no terms.
constexpr int kFastPowers = 27;
// Decimals of fewer digits than this are the 15 digits their doubles print.
constexpr std::int64_t kFifteenDigits = 1000000000000000;

// The largest term of a smaller scale brought to the sum's: one that takes a power of ten and
// still leaves the 128-bit sum room for many more.
constexpr __int128 kFastLimit = static_cast<__int128>(1) << 90;

struct FastPowers {
  std::array<__int128, kFastPowers> ten;
  std::array<__int128, kFastPowers> below;  // kFastLimit / ten[k]: terms that may take ten[k]
};

constexpr FastPowers kFast = [] {
  FastPowers p{};
  p.ten[0] = 1;
  for (int k = 1; k < kFastPowers; ++k) p.ten[k] = p.ten[k - 1] * 10;
  for (int k = 0; k < kFastPowers; ++k) p.below[k] = kFastLimit / p.ten[k];
  return p;
}();

// Of the lowest 128-bit value too, whose magnitude no signed 128-bit value holds.
unsigned __int128 magnitude(__int128 v) {
  const auto bits = static_cast<unsigned __int128>(v);
  return v < 0 ? -bits : bits;
}

// e must not be negative: the cast would make a huge power of it.
mpz_class tenTo(long e) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(e));
  return p;
}

// GMP's constructors take no 128-bit integer, so the magnitude goes over in two 64-bit halves and
// the sign is put back last.
mpz_class wholeOf(__int128 v) {
  const unsigned __int128 m = magnitude(v);
  mpz_class z = static_cast<unsigned long>(m >> 64);
  z <<= 64;
  z += static_cast<unsigned long>(m & ~std::uint64_t{0});
  return v < 0 ? mpz_class(-z) : z;
}

// GMP's rational arithmetic and comparisons need lowest terms, and the tests for a denominator of
// 1 in this code rely on them: 250 at scale 2 becomes 5/2.
mpq_class rationalOf(const mpz_class& digits, long scale) {
  mpq_class q(digits, tenTo(scale));
  q.canonicalize();
  return q;
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// Blanks, a sign, digits and one point, as most cells hold: read straight from the bytes. Nothing
// for any other text, or for a number that does not fit a ScaledDecimal.
std::optional<ScaledDecimal> plainDecimal(std::string_view bytes) {
  bool negative = false, signRead = false, point = false, digitRead = false;
  std::int64_t digits = 0;
  int significant = 0, scale = 0;
  for (char c : bytes) {
    if (isBlank(c)) continue;
    if ((c == '-' || c == '+') && !signRead && !digitRead && !point) {
      signRead = true;
      negative = c == '-';
    } else if (c >= '0' && c <= '9') {
      digitRead = true;
      // Leading zeros use up none of the 18 digits but still count as places: "0.001" gives digits
      // 1, scale 3.
      if (digits != 0 || c != '0') {
        if (++significant > kScaledDigits) return std::nullopt;
        digits = digits * 10 + (c - '0');
      }
      if (point) ++scale;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      // An exponent ends up here too, and leaves the text to readText.
      return std::nullopt;
    }
  }
  // The places as written: the cells of an item mostly share them, and its sums their scale.
  if (digits == 0) return ScaledDecimal{};
  if (scale > ExactNumber::kMaxScale) return std::nullopt;
  return ScaledDecimal{negative ? -digits : digits, scale};
}

// The cap keeps a long run of exponent digits from overflowing; once reached, it holds for the
// digits that follow.
long exponentOf(const detail::NumberText& n) {
  long exponent = 0;
  for (char c : n.exponent) exponent = std::min(exponent * 10 + (c - '0'), 1000000L);
  return n.negativeExponent ? -exponent : exponent;
}

// Finds the 15-digit whole d for which d x 10^(e - 14) is nearest to |q|, or to its root for
// degree 2, where both sides are compared squared. For 1/3, e is -1 and d is 333333333333333, read
// back from "333333333333333e-15".
double printedNearestOf(const mpq_class& q, int degree) {
  const auto power = [degree](const mpq_class& x) { return degree == 1 ? x : mpq_class(x * x); };
  const mpq_class m = abs(q);
  double approx = m.get_d();
  if (degree == 2) approx = std::sqrt(approx);
  // Zero, and magnitudes that a double takes to 0 or infinity, have no 15 digits to look for.
  if (!(approx > 0) || !std::isfinite(approx)) return q < 0 ? -approx : approx;
  long e = static_cast<long>(std::floor(std::log10(approx)));
  const mpz_class lowest = tenTo(14), beyond = tenTo(15);
  const mpq_class half(1, 2);
  for (;;) {
    const mpq_class unit = e >= 14 ? mpq_class(tenTo(e - 14)) : rationalOf(1, 14 - e);
    // The estimate may be a few units out. The two loops move d until the value lies from d - 1/2
    // up to, but not including, d + 1/2.
    mpz_class d(std::lround(approx / std::pow(10.0, static_cast<double>(e - 14))));
    while (power((d + half) * unit) <= m) ++d;
    while (power((d - half) * unit) > m) --d;
    // A tie has come out as the upper neighbour, so an odd d steps down: between 4 and 5 the
    // result is 4, between 5 and 6 it stays 6.
    if (power((d - half) * unit) == m && mpz_odd_p(d.get_mpz_t())) --d;
    // The logarithm can miss by one beside a power of ten, and rounding can carry
    // 9.999999999999999 to 10^15; either way d is sought again with the corrected exponent.
    if (d >= beyond) {
      ++e;
    } else if (d < lowest) {
      --e;
    } else {
      const std::string text = d.get_str() + "e" + std::to_string(e - 14);
      const double value = std::strtod(text.c_str(), nullptr);
      return q < 0 ? -value : value;
    }
  }
}

}  // namespace

ExactNumber::ExactNumber(std::string_view cellBytes) : scaled_(plainDecimal(cellBytes)) {
  if (!scaled_) readText(cellBytes);
}

void ExactNumber::readText(std::string_view cellBytes) {
  const Text text = toText(cellBytes);
  // Val comes first for its overflow error and its zero for tiny values. Past this point the text
  // holds a digit other than 0.
  if (Val(text) == 0) {
    scaled_ = ScaledDecimal{};
    return;
  }
  const detail::NumberText n = detail::scanValNumber(text);
  std::string written = n.integer + n.fraction;
  // Leading zeros must go, because GMP's string constructor takes a leading 0 as the mark of an
  // octal number.
  written.erase(0, std::min(written.find_first_not_of('0'), written.size() - 1));
  mpz_class digits(written);
  // "1.25E1" has two places less an exponent of 1: digits 125, scale 1.
  long scale = static_cast<long>(n.fraction.size()) - exponentOf(n);
  // Dropping trailing decimal zeros lets a long text such as 1 followed by twenty decimal zeros
  // still fit the small form.
  while (scale > 0 && mpz_divisible_ui_p(digits.get_mpz_t(), 10)) {
    digits /= 10;
    --scale;
  }
  if (scale < 0) {
    digits *= tenTo(-scale);
    scale = 0;
  }
  if (n.negative) digits = -digits;
  if (scale <= kMaxScale && abs(digits) < tenTo(kScaledDigits)) {
    scaled_ = ScaledDecimal{digits.get_si(), static_cast<int>(scale)};
  } else {
    big_ = rationalOf(digits, scale);
  }
}

mpq_class ExactNumber::rational() const {
  return scaled_ ? rationalOf(*scaled_) : *big_;
}

void ExactSum::addScaled(__int128 digits, int scale) {
  // A zero must not raise the scale or flush the integer.
  if (digits == 0) return;
  // With 15 at scale 1 held, a term 125 at scale 2 sends 1.5 to the rational and restarts the
  // integer at scale 2; a later 3 at scale 1 then goes in as 30.
  if (scale > scale_) {
    if (fast_ != 0) slow_ += rationalOf(wholeOf(fast_), scale_);
    fast_ = 0;
    scale_ = scale;
  }
  const int up = scale_ - scale;
  if (up > 0 &&
      (up >= kFastPowers || magnitude(digits) >= static_cast<unsigned __int128>(kFast.below[up]))) {
    slow_ += rationalOf(wholeOf(digits), scale);
    return;
  }
  const __int128 term = digits * kFast.ten[up];
  __int128 sum;
  // After an overflow sum holds a wrapped value, so the old total is saved from fast_ and sum is
  // replaced by the term.
  if (__builtin_add_overflow(fast_, term, &sum)) {
    slow_ += rationalOf(wholeOf(fast_), scale_);
    sum = term;
  }
  fast_ = sum;
}

mpq_class ExactSum::total() const {
  return slow_ + rationalOf(wholeOf(fast_), scale_);
}

mpz_class wholeNumber(__int128 v) {
  return wholeOf(v);
}

mpq_class rationalOf(const ScaledDecimal& d) {
  return rationalOf(d.digits, d.scale);
}

double printedExact(const mpq_class& q) {
  return printedNearestOf(q, 1);
}

double printedExactRoot(const mpq_class& q) {
  return printedNearestOf(q, 2);
}

namespace {

// |q|^(1/degree)·10^places rounded half away from zero, q >= 0 for a root.
mpz_class roundedAway(const mpq_class& q, int degree, int places) {
  // Under a root the power of ten is doubled: 2 to 2 places becomes 20000, whose root is 141.42.
  const mpq_class m = abs(q * tenTo(static_cast<long>(places) * degree));
  mpz_class d;
  if (degree == 1) {
    // ⌊|q·10^p| + 1/2⌋
    const mpq_class above = m + mpq_class(1, 2);
    mpz_fdiv_q(d.get_mpz_t(), above.get_num_mpz_t(), above.get_den_mpz_t());
  } else {
    // The largest d with (2d - 1)² <= 4m: ⌊√m + 1/2⌋.
    mpz_class four;
    // Cutting 4m to a whole number is harmless, since (2d - 1)² is whole. For 20000, 80000 has
    // whole root 282, and (282 + 1) / 2 gives 141.
    mpz_fdiv_q(four.get_mpz_t(), mpq_class(4 * m).get_num_mpz_t(),
               mpq_class(4 * m).get_den_mpz_t());
    mpz_sqrt(d.get_mpz_t(), four.get_mpz_t());
    d = (d + 1) / 2;
  }
  return d;
}

Text formatExactOf(const mpq_class& q, int degree, std::u16string_view pattern) {
  const int places = detail::roundingPlaces(pattern);
  // The sign is q's own, so -0.001 under "0.00" gives "-0.00", as formatNumber does for a double.
  return detail::formatRounded(q < 0, roundedAway(q, degree, places).get_str(), pattern);
}

}  // namespace

Text formatExact(const mpq_class& q, std::u16string_view pattern) {
  return formatExactOf(q, 1, pattern);
}

Text formatExactRoot(const mpq_class& q, std::u16string_view pattern) {
  return formatExactOf(q, 2, pattern);
}

bool belowTimesRoot(const mpq_class& a, const mpq_class& c, const mpq_class& d) {
  if (a < 0 && c >= 0) return true;
  if (a >= 0 && c <= 0) return false;
  // Both sides now have the same sign, so squares decide, the other way round for negatives: -3 <
  // -1·√4 because 9 > 4.
  const mpq_class square = a * a, bound = c * c * d;
  return a >= 0 ? square < bound : square > bound;
}

mpq_class ExactMoments::deviationSquares() const {
  if (n_ == 0) return 0;
  const mpq_class sum = sum_.total();
  return squares_.total() - sum * sum / n_;
}

PrintedSpread printedSpread(const ExactMoments& moments) {
  const long n = moments.n();
  if (n == 0) return {};
  const mpq_class sum = moments.sum(), squares = moments.deviationSquares();
  return {.sum = printedExact(sum),
          .mean = printedExact(sum / n),
          .sd = printedExactRoot(squares / n),
          .u = n > 1 ? printedExactRoot(squares / (n - 1)) : 0};
}

double nearestWhole(const mpq_class& q) {
  const mpq_class above = q + mpq_class(1, 2);
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), above.get_num_mpz_t(), above.get_den_mpz_t());
  // The sum is whole just when q was a half: 2.5 gives 3, odd, and steps back to 2, while 3.5
  // stays at 4.
  if (above == whole && mpz_odd_p(whole.get_mpz_t())) --whole;
  return whole.get_d();
}

ExactNumber shownNumber(double x) {
  // Going through the printed text makes the double 0.1 exactly 1/10 instead of its binary value.
  return ExactNumber(toBytes(CStr(x)));
}

mpq_class decimalOf(double x) {
  return shownNumber(x).rational();
}

std::optional<mpq_class> wideDecimal(const ExactNumber& cell) {
  const std::optional<ScaledDecimal>& scaled = cell.scaled();
  // Written trailing zeros count, so "1.000000000000000" is returned as well; its decimal equals
  // its double, and comparisons come out the same.
  if (scaled && std::llabs(scaled->digits) < kFifteenDigits) return std::nullopt;
  return cell.rational();
}

void WideDecimals::note(size_t at, const ExactNumber& cell) {
  // emplace leaves an entry already at this place as it is.
  if (std::optional<mpq_class> wide = wideDecimal(cell)) wide_.emplace(at, std::move(*wide));
}

void WideDecimals::carry(const WideDecimals& list, size_t from, size_t at) {
  if (const auto kept = list.wide_.find(from); kept != list.wide_.end())
    wide_.emplace(at, kept->second);
}

mpq_class WideDecimals::exactOf(size_t at, double value) const {
  const auto kept = wide_.find(at);
  return kept != wide_.end() ? kept->second : decimalOf(value);
}

// Rounding to the nearest double never turns an order round: a larger double is a larger decimal.
bool WideDecimals::above(size_t a, double x, size_t b, double y) const {
  if (x != y) return x > y;
  // Equal doubles with no decimal kept print the same digits, so neither is above and no rational
  // need be built.
  if (!wide_.contains(a) && !wide_.contains(b)) return false;
  return exactOf(a, x) > exactOf(b, y);
}

void ExtremePlaces::take(size_t at, double x, const WideDecimals& wide) {
  if (!any) {
    highest = lowest = {at, x};
    any = true;
    return;
  }
  // The comparison is strict, so among equal values the first one taken keeps its place.
  if (wide.above(at, x, highest.at, highest.value)) highest = {at, x};
  if (wide.above(lowest.at, lowest.value, at, x)) lowest = {at, x};
}

BoundaryNumber::BoundaryNumber(double x, std::string_view cellBytes)
    : value_(x), wide_(wideDecimal(ExactNumber(cellBytes))) {}

int BoundaryNumber::compare(long n) const {
  if (wide_) return cmp(*wide_, n);
  const auto whole = static_cast<double>(n);
  return value_ < whole ? -1 : value_ > whole ? 1 : 0;
}

bool BoundaryNumber::isWhole() const {
  return wide_ ? wide_->get_den() == 1 : value_ == std::trunc(value_);
}

double BoundaryNumber::nearestWhole() const {
  return wide_ ? platform::nearestWhole(*wide_) : std::nearbyint(value_);
}

double BoundaryNumber::floor() const {
  if (!wide_) return std::floor(value_);
  mpz_class whole;
  // Floor division rounds downwards for negatives too: -2.5 gives -3, where truncation would give
  // -2.
  mpz_fdiv_q(whole.get_mpz_t(), wide_->get_num_mpz_t(), wide_->get_den_mpz_t());
  return whole.get_d();
}

ExactGrid::ExactGrid(const mpq_class& low, const mpq_class& width)
    : low_(low), width_(width), lowValue_(low.get_d()), widthValue_(width.get_d()) {}

ExactGrid::Place ExactGrid::exactPlace(const mpq_class& x) const {
  // With low 0 and width 1/10, 3/10 gives exactly 3 and lies on a line; in doubles 0.3 / 0.1 falls
  // just below 3 and would land in cell 2.
  const mpq_class q = (x - low_) / width_;
  mpz_class cell;
  mpz_fdiv_q(cell.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return {cell.get_d(), q.get_den() == 1};
}

}  // namespace platform
