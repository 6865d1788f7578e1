#include "platform/number/number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/error.h"
#include "platform/number/detail.h"

namespace platform {
namespace {

using detail::kDoubleDigits;
using detail::kSingleDigits;

[[noreturn]] void overflow() {
  throw RuntimeError(err::kOverflow, "Overflow");
}

std::string exponentForm(const detail::Decimal& d) {
  std::string out(1, d.digits[0]);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  const int e = std::abs(d.exponent);
  out += d.exponent < 0 ? "E-" : "E+";
  if (e < 10) out += '0';
  return out + std::to_string(e);
}

// No zero before the point: ".5", not "0.5".
std::string plainForm(const detail::Decimal& d) {
  if (d.exponent < 0) return "." + std::string(-d.exponent - 1, '0') + d.digits;
  const std::size_t integerDigits = d.exponent + 1;
  if (d.digits.size() <= integerDigits)
    return d.digits + std::string(integerDigits - d.digits.size(), '0');
  return d.digits.substr(0, integerDigits) + "." + d.digits.substr(integerDigits);
}

// The number text without its sign place. `significant` is also the power of ten from which
// the exponent form takes over (1E+15 for a Double, 1E+07 for a Single).
std::string unsignedText(double x, int significant) {
  if (!std::isfinite(x)) overflow();
  if (x == 0) return "0";
  const detail::Decimal d = detail::toDecimal(x, significant);
  if (d.exponent >= significant || d.exponent < -4) return exponentForm(d);
  return plainForm(d);
}

// Exact up to 1E+22: every factor and product is a whole number a double holds. Worked out once
// for each, since every progress counter of a job asks for one at every record.
double powerOfTen(int n) {
  static const std::array<double, 23> powers = [] {
    std::array<double, 23> p{};
    double power = 1;
    for (double& each : p) {
      each = power;
      power *= 10;
    }
    return p;
  }();
  return powers.at(n);
}

// A whole number below the power of ten where the exponent form starts has no more digits than
// are significant, so its digits are exact: written straight, as the counters of a job's progress
// are at every record, without the decimal expansion.
std::optional<Text> wholeNumberText(double x, int significant, const char* nonNegativeSign) {
  const double magnitude = std::fabs(x);
  if (!(magnitude < powerOfTen(significant)) || magnitude != std::trunc(magnitude))
    return std::nullopt;
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(magnitude)).ptr;
  Text text;
  text.reserve(static_cast<size_t>(end - digits) + 1);
  for (const char* sign = x < 0 ? "-" : nonNegativeSign; *sign; ++sign) text += *sign;
  text.append(digits, end);
  return text;
}

Text signedText(double x, int significant, const char* nonNegativeSign) {
  if (std::optional<Text> whole = wholeNumberText(x, significant, nonNegativeSign))
    return std::move(*whole);
  const std::string s = (x < 0 ? "-" : nonNegativeSign) + unsignedText(x, significant);
  return Text(s.begin(), s.end());
}

template <class Unit>
bool isValBlank(Unit c) {
  return c == ' ' || c == '\t' || c == '\n';
}

struct WholeNumber {
  std::uint64_t value;
  int digits;
};

// Whole numbers of up to 15 digits are exact in a Double: they are worked out as they are read,
// for units that hold only blanks and ASCII digits; nothing for any other units.
template <class Unit>
std::optional<WholeNumber> exactWholeNumber(std::basic_string_view<Unit> units) {
  constexpr int kExactWholeDigits = 15;
  WholeNumber whole{0, 0};
  for (Unit c : units) {
    if (isValBlank(c)) continue;
    if (c < '0' || c > '9' || ++whole.digits > kExactWholeDigits) return std::nullopt;
    whole.value = whole.value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return whole;
}

// The power of ten of the first significant digit, to tell an overflow (1E+400) from an
// underflow (1E-400) when the conversion reports the value out of range.
long long leadingPower(const detail::NumberText& n) {
  long long exponent = 0;
  for (char c : n.exponent) exponent = std::min(exponent * 10 + (c - '0'), 1000000LL);
  if (n.negativeExponent) exponent = -exponent;
  const auto firstInteger = n.integer.find_first_not_of('0');
  if (firstInteger != std::string::npos)
    return exponent + static_cast<long long>(n.integer.size() - firstInteger) - 1;
  const auto firstFraction = n.fraction.find_first_not_of('0');
  return exponent - static_cast<long long>(firstFraction) - 1;
}

double roundedWithin(double x, double low, double high) {
  const double r = std::nearbyint(x);  // the default rounding mode: half to even
  if (!(r >= low && r <= high)) overflow();
  return r;
}

struct LongOperands {
  std::int64_t dividend, divisor;
};

LongOperands longOperands(double a, double b) {
  const LongOperands ops{CLng(a), CLng(b)};
  if (ops.divisor == 0) throw RuntimeError(err::kDivisionByZero, "Division by zero");
  return ops;
}

}  // namespace

Text Str(double x) {
  return signedText(x, kDoubleDigits, " ");
}
Text Str(float x) {
  return signedText(x, kSingleDigits, " ");
}
Text CStr(double x) {
  return signedText(x, kDoubleDigits, "");
}
Text CStr(float x) {
  return signedText(x, kSingleDigits, "");
}
Text printForm(double x) {
  return Str(x) + u' ';
}
Text printForm(float x) {
  return Str(x) + u' ';
}

namespace detail {

NumberText scanValNumber(std::u16string_view text) {
  std::u16string compact;
  for (char16_t c : text)
    if (!isValBlank(c)) compact.push_back(c);
  return scanNumber(compact);
}

}  // namespace detail

double Val(std::u16string_view text) {
  if (const std::optional<WholeNumber> whole = exactWholeNumber(text))
    return static_cast<double>(whole->value);
  const detail::NumberText n = detail::scanValNumber(text);
  if (n.length == 0) return 0;
  std::string number = (n.integer.empty() ? "0" : n.integer) + "." + n.fraction;
  if (!n.exponent.empty()) number += (n.negativeExponent ? "e-" : "e") + n.exponent;
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    if (leadingPower(n) > 0) overflow();
    value = 0;
  }
  if (value == 0) return 0;  // never a negative zero
  return n.negative ? -value : value;
}

namespace {

std::optional<double> valOfPlainDecimal(std::string_view bytes, int maxDigits) {
  // As Val builds it: the integer digits ("0" when none), the point, the fraction digits.
  std::string number;
  std::size_t point = std::string::npos;
  int digits = 0;
  for (char c : bytes) {
    if (isValBlank(c)) continue;
    if (c == '.' && point == std::string::npos) {
      point = number.size();
      number.push_back(c);
    } else if (c >= '0' && c <= '9') {
      if (++digits > maxDigits) return std::nullopt;
      number.push_back(c);
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return 0.0;
  if (point == 0) number.insert(0, 1, '0');
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> valOfPlainDigits(std::string_view bytes, int maxDigits) {
  const std::optional<WholeNumber> whole = exactWholeNumber(bytes);
  if (!whole) return valOfPlainDecimal(bytes, maxDigits);
  if (whole->digits > maxDigits) return std::nullopt;
  return static_cast<double>(whole->value);
}

SingleReadBack singleReadBack(float x) {
  if (x == 0) return {0, false};
  // A whole number of up to seven digits is written as it is.
  if (x == std::trunc(x) && std::fabs(x) < 1e7f) return {x, false};
  char buffer[64];
  const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, double{x},
                                                 std::chars_format::scientific, kSingleDigits - 1);
  double value = 0;
  std::from_chars(buffer, end.ptr, value);
  const std::string_view text(buffer, end.ptr - buffer);
  const char* exponent = text.data() + text.find('e') + 1;
  if (*exponent == '+') ++exponent;  // from_chars reads no plus sign
  int power = 0;
  std::from_chars(exponent, end.ptr, power);
  return {value, power >= kSingleDigits || power < -4};
}

std::int16_t CInt(double x) {
  return static_cast<std::int16_t>(roundedWithin(x, -32768, 32767));
}

std::int32_t CLng(double x) {
  return static_cast<std::int32_t>(roundedWithin(x, -2147483648.0, 2147483647.0));
}

float CSng(double x) {
  if (!(std::fabs(x) <= std::numeric_limits<float>::max())) overflow();
  return static_cast<float>(x);
}

double Int(double x) {
  return std::floor(x);
}
float Int(float x) {
  return std::floor(x);
}
double Fix(double x) {
  return std::trunc(x);
}
float Fix(float x) {
  return std::trunc(x);
}

std::int32_t intDiv(double a, double b) {
  const LongOperands ops = longOperands(a, b);
  const std::int64_t quotient = ops.dividend / ops.divisor;
  if (quotient > std::numeric_limits<std::int32_t>::max()) overflow();  // -2147483648 \ -1
  return static_cast<std::int32_t>(quotient);
}

std::int32_t Mod(double a, double b) {
  const LongOperands ops = longOperands(a, b);
  return static_cast<std::int32_t>(ops.dividend % ops.divisor);
}

}  // namespace platform
