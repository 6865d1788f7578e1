#include "platform/number/double_double.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace platform {
namespace {

constexpr int kPrintedDigits = 15;
// hi is read to this many digits: the ones past the 15th place it against the half-way point,
// and lo, a part in 10^16 or less of hi, moves it by a known amount.
constexpr int kReadDigits = 33;
constexpr std::int64_t kTailUnit = 1'000'000'000'000'000'000;  // 10^(33 - 15)
// A pair this close to a half-way point, in units of the 33rd digit (a part in 10^29), is taken to
// lie on it: the pair cannot tell closer, and a figure such as the mean of decimals often lies
// exactly there. It then rounds to the even digit, as printing a double on a half-way point does.
constexpr double kOnHalfWay = 1e4;

// The digits of a positive double to kReadDigits places as one integer, and the power of ten of
// the first.
struct ReadDigits {
  __int128 whole = 0;
  int exponent = 0;
};

ReadDigits readDigits(double a) {
  char text[64];
  const char* end =
      std::to_chars(text, text + sizeof text, a, std::chars_format::scientific, kReadDigits - 1)
          .ptr;
  ReadDigits digits;
  const char* p = text;
  for (; *p != 'e'; ++p)
    if (*p != '.') digits.whole = digits.whole * 10 + (*p - '0');
  ++p;
  if (*p == '+') ++p;
  std::from_chars(p, end, digits.exponent);
  return digits;
}

constexpr DoubleDouble kLog2 = {0.6931471805599453, 2.3190468138462996e-17};
// exp works on a/2^kHalvings, where a short series is exact to the pair's length, and squares
// the result back up.
constexpr int kHalvings = 8;

// e^r − 1 for |r| below 2^−(kHalvings + 1), by its Taylor series.
DoubleDouble expMinusOneOfSmall(DoubleDouble r) {
  DoubleDouble term = r;
  DoubleDouble sum = r;
  for (int n = 2; std::fabs(term.hi) > 1e-34 * std::fabs(sum.hi); ++n) {
    term = term * r / DoubleDouble{static_cast<double>(n)};
    sum = sum + term;
  }
  return sum;
}

}  // namespace

DoubleDouble exp(DoubleDouble a) {
  if (a.hi < -746) return {};
  if (a.hi > 710) return {HUGE_VAL, 0};
  // a = k·log 2 + r with |r| <= log 2 / 2, so e^a = 2^k·e^r.
  const double k = std::nearbyint(a.hi / kLog2.hi);
  const DoubleDouble r = a - kLog2 * DoubleDouble{k};
  const double scale = std::ldexp(1.0, -kHalvings);
  // e^(2s) − 1 = (e^s − 1)·(e^s − 1 + 2): squaring stays apart from 1 and so loses nothing.
  DoubleDouble small = expMinusOneOfSmall({r.hi * scale, r.lo * scale});
  for (int i = 0; i < kHalvings; ++i) small = small * (small + DoubleDouble{2});
  const DoubleDouble er = small + DoubleDouble{1};
  const int power = static_cast<int>(k);
  return {std::ldexp(er.hi, power), std::ldexp(er.lo, power)};
}

DoubleDouble log(DoubleDouble a) {
  // a = m·2^k with m in [1/2, 1), so that e^(−log m) below stays far from the subnormal range.
  int k = 0;
  const double mHi = std::frexp(a.hi, &k);
  const DoubleDouble m = {mHi, std::ldexp(a.lo, -k)};
  // One Newton step y + m·e^(−y) − 1 from the double logarithm doubles its digits.
  const DoubleDouble y = {std::log(mHi), 0};
  return kLog2 * DoubleDouble{static_cast<double>(k)} + y + m * exp(-y) - DoubleDouble{1};
}

double printedNearest(DoubleDouble v) {
  if (v.lo == 0 || v.hi == 0 || !std::isfinite(v.hi)) return v.hi;
  const double a = std::fabs(v.hi);
  const double lo = v.hi < 0 ? -v.lo : v.lo;
  const ReadDigits digits = readDigits(a);
  auto rounded = static_cast<std::int64_t>(digits.whole / kTailUnit);
  const auto tail = static_cast<std::int64_t>(digits.whole % kTailUnit);
  // lo in units of the last digit read; |lo| < 10^-15 a keeps the sum within a unit of the 15th
  // digit either way, so the value rounds to `rounded` or the next up.
  const double loInTail = lo / a * static_cast<double>(digits.whole);
  const double past = static_cast<double>(tail - kTailUnit / 2) + loInTail;
  if (std::fabs(past) <= kOnHalfWay ? rounded % 2 != 0 : past > 0) ++rounded;
  char text[48];
  char* end = std::to_chars(text, text + sizeof text, rounded).ptr;
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text, digits.exponent - (kPrintedDigits - 1)).ptr;
  double result = 0;
  std::from_chars(text, end, result);
  return v.hi < 0 ? -result : result;
}

}  // namespace platform
