#pragma once
// Pieces shared by the number texts (Str, Val) and Format, so that both round a binary value to
// decimal the same way and agree on what a number text is.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::detail {

// Significant digits of the runtime's number texts; Format works on the same digits.
constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

// |x| = d1.d2d3... x 10^exponent. `digits` holds at most `significant` digits, rounded to
// nearest, without trailing zeros ("0" with exponent 0 for zero). Assumes a finite x.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal toDecimal(double x, int significant);

// The digits of a whole |x| as they are ("0" for zero) when there are no more than `significant`
// of them, so that nothing needs rounding; nothing for any other value.
std::optional<std::string> wholeNumberDigits(double magnitude, int significant);

// The number at the start of a text, blanks not skipped: a sign, ASCII digits with at most one
// point, and an exponent (E or D, a sign, digits) that counts only when it has digits.
struct NumberText {
  bool negative = false;
  std::string integer, fraction;  // the digits before and after the point
  bool negativeExponent = false;
  std::string exponent;    // its digits; empty when there is no exponent
  std::size_t length = 0;  // characters read; 0 when the text starts with no digit
};

NumberText scanNumber(std::u16string_view s);
// The number Val reads: scanNumber after the blanks, tabs and line feeds, which Val skips
// anywhere.
NumberText scanValNumber(std::u16string_view text);

// The power of ten a number pattern of Format takes |x| to before rounding it to a whole number:
// its places after the point, two more for a percentage.
int roundingPlaces(std::u16string_view pattern);
// Format's text of a number under a number pattern, from |x| already rounded as the pattern
// rounds it: `rounded` holds the digits of that whole number, |x|·10^roundingPlaces(pattern).
std::u16string formatRounded(bool negative, std::string_view rounded, std::u16string_view pattern);

}  // namespace platform::detail
