#pragma once
// Numbers of the statistics reports as fixed-place texts: w integer places, a point and d
// decimals. Rounding works on the decimal digits of the number's text (Str), half away from zero,
// by adding or taking one unit of the last kept decimal; the unit is a Single in formatFixed and
// a Double in formatFixedDouble, as the reports have always rounded. An integer part that needs
// more than w places keeps its last w characters behind a "%"; with w = 0 it is dropped when it
// is 0 and becomes "%" otherwise. A negative w or d counts as 0; w = d = 0 gives ".". The
// caller's value is never changed.

#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

Text formatFixed(double x, int w, int d);
Text formatFixed(float x, int w, int d);
Text formatFixedDouble(double x, int w, int d);

// A number text in exponent form ("E" or "D", or their lower-case letters) written out in plain
// digits, without leading and trailing zeros (the point always kept: "1.5E-05" gives ".000015",
// "-2E+03" gives "-2000."). The blanks around s and its leading sign are dropped from s itself
// then. Any other text comes back unchanged.
Text expandExponent(Text& s);

}  // namespace zob
