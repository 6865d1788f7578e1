#pragma once
// The runtime's Format for the patterns this system uses.
//
// Numbers: "0" is a digit always shown, "#" a digit shown only when significant, "." the point
// (always written, also with no decimal digit after it), "," between integer placeholders
// groups the integer digits by thousands, "%" shows the value times 100. Integer digits beyond
// the placeholders all stand at the first one. Every other character, ";" and "E" included, is
// copied. The value is rounded half away from zero on the digits of its number text (15 for a
// Double, 7 for a Single, as Str shows them); a negative value gets "-" before the whole
// result, also when it rounds to zero. An empty pattern gives CStr.
// Texts: with "&" in the pattern each "&" holds one character, filled from the right, the first
// "&" taking all that is left over. Otherwise a text that reads as a number (blanks around it,
// sign, digits, one point, an E or D exponent) is formatted as that number, and any other text
// comes back unchanged.
// Dates: "yyyy", "mm" (the minute when it follows "hh"), "dd", "hh" (0-23), "nn", "ss"; other
// characters are copied.
// Throws RuntimeError 6 for a number that is not finite or a numeric text beyond the Double range.

#include <concepts>

#include "platform/clock/clock.h"
#include "platform/text/encoding.h"

namespace platform {

Text Format(double x, std::u16string_view pattern);
Text Format(float x, std::u16string_view pattern);
template <std::integral T>
Text Format(T x, std::u16string_view pattern) {
  return Format(static_cast<double>(x), pattern);
}
Text Format(std::u16string_view text, std::u16string_view pattern);
// The places a number pattern writes after the point (its placeholders there; "%" adds none).
int decimalPlaces(std::u16string_view pattern);
Text Format(const DateTime& t, std::u16string_view pattern);

}  // namespace platform
