#include "platform/number/detail.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace platform::detail {
namespace {

bool isDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}
bool isSign(char16_t c) {
  return c == u'+' || c == u'-';
}
bool isExponentMark(char16_t c) {
  return c == u'E' || c == u'e' || c == u'D' || c == u'd';
}

std::size_t readDigits(std::u16string_view s, std::size_t pos, std::string& out) {
  while (pos < s.size() && isDigit(s[pos])) out.push_back(static_cast<char>(s[pos++]));
  return pos;
}

// A whole number of no more digits than are significant needs no rounding: its digits as they
// are, from the integer conversion, which costs a fraction of the rounding one. Formatting a
// column of whole numbers asks for them at every cell.
std::optional<Decimal> wholeNumberDecimal(double magnitude, int significant) {
  std::optional<std::string> digits = wholeNumberDigits(magnitude, significant);
  if (!digits) return std::nullopt;
  Decimal d{std::move(*digits), 0};
  d.exponent = static_cast<int>(d.digits.size()) - 1;
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return d;
}

}  // namespace

std::optional<std::string> wholeNumberDigits(double magnitude, int significant) {
  constexpr double kExactWholeNumbers = 9007199254740992.0;  // 2^53
  if (!(magnitude < kExactWholeNumbers) || magnitude != std::trunc(magnitude)) return std::nullopt;
  char buffer[24];
  const char* end =
      std::to_chars(buffer, buffer + sizeof buffer, static_cast<unsigned long long>(magnitude)).ptr;
  const auto length = static_cast<int>(end - buffer);
  if (length > significant) return std::nullopt;
  return std::string(buffer, static_cast<size_t>(length));
}

Decimal toDecimal(double x, int significant) {
  if (x == 0) return Decimal{std::string(1, '0'), 0};
  if (std::optional<Decimal> whole = wholeNumberDecimal(std::fabs(x), significant))
    return std::move(*whole);
  // Rounded from the exact binary value, as printf's "%.*e" does (and to_chars with a precision
  // must), which is what the runtime's conversion did; to_chars spares printf's parsing, which
  // cost most of the time of a number formatted for every cell of a table.
  char buffer[64];
  const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                                 std::chars_format::scientific, significant - 1);
  const std::string_view text(buffer, end.ptr - buffer);
  const auto e = text.find('e');
  Decimal d;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits.push_back(text[i]);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  const char* exponent = text.data() + e + 1;
  if (*exponent == '+') ++exponent;  // from_chars reads no plus sign
  std::from_chars(exponent, end.ptr, d.exponent);
  return d;
}

NumberText scanNumber(std::u16string_view s) {
  NumberText n;
  std::size_t pos = 0;
  if (pos < s.size() && isSign(s[pos])) n.negative = s[pos++] == u'-';
  pos = readDigits(s, pos, n.integer);
  if (pos < s.size() && s[pos] == u'.') pos = readDigits(s, pos + 1, n.fraction);
  if (n.integer.empty() && n.fraction.empty()) return NumberText{};
  if (pos < s.size() && isExponentMark(s[pos])) {
    std::size_t p = pos + 1;
    bool negativeExponent = false;
    if (p < s.size() && isSign(s[p])) negativeExponent = s[p++] == u'-';
    p = readDigits(s, p, n.exponent);
    if (!n.exponent.empty()) {
      n.negativeExponent = negativeExponent;
      pos = p;
    }
  }
  n.length = pos;
  return n;
}

}  // namespace platform::detail
