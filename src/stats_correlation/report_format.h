#pragma once
// Numbers of the statistics reports in fixed places: w integer places, a point and d decimals.
// The number is rounded on the digits of its printed text, half away from zero; an integer part
// wider than w is marked with "%" and keeps its last w places. A result is w + 1 + d characters
// long (one more with "%"); with w = 0 the integer part is left out ("%" when it was not 0),
// with d = 0 the result ends with the point, and w = d = 0 gives "." alone. A negative w or d
// counts as 0.
//
// The kind of the value matters: a float prints with 7 significant digits and its rounding step
// is added in single precision, a double with 15 digits (formatFixed adds a single-precision
// step to it, formatFixedDouble a double one). The formatters work on copies.

#include <concepts>

#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

Text formatFixed(float value, int w, int d);
Text formatFixed(double value, int w, int d);
template <std::integral T>
Text formatFixed(T value, int w, int d) {
  return formatFixed(static_cast<double>(value), w, d);  // whole numbers never round
}

Text formatFixedDouble(double value, int w, int d);

// A number text in exponent form ("1.5E-05", "-2D+03"; "e" and "d" count like "E" and "D") as
// plain digits without leading or trailing zeros: ".000015", "-2000.". The point always stays,
// so a whole number ends with it and a value below 1 begins with it. A text in exponent form
// loses its blanks at both ends in s as well; any other text is returned unchanged.
Text expandExponent(Text& s);

}  // namespace zob
