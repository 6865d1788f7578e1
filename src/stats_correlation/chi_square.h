#pragma once
// The chi-square distribution's upper tail, and the chi-square test of a 2x2 table of counts
// with Yates' correction where a count is 5 or less, the signed phi coefficient and the tail
// probability with one degree of freedom. Pure.

#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

// The probability that a chi-square variable with degreesOfFreedom (at least 1) reaches
// chiSquare (not negative): the regularised upper incomplete gamma Q(v/2, x/2), however far out
// the tail lies until it falls below the smallest double; 1 at 0. Its 15-digit printed form is
// the exact value rounded.
double chiSquareProbability(double chiSquare, int degreesOfFreedom);

// a b
// c d
struct CellTable {
  long long a = 0, b = 0, c = 0, d = 0;
};

struct TwoByTwoTest {
  float chiSquare = 0;
  int degreesOfFreedom = 1;  // 0 when a count is 0
  float phi = 0;             // positive when a and d go together more than the margins expect
  Text yatesFlag;            // "1" when the correction was applied
  double probability = 0;
};

// A table with a count of 0 gives every figure 0. Otherwise chi-square is n·(ad − bc)² over the
// product of the margins, corrected to n·(|ad − bc| − n/2)² whenever a count is 5 or less (also
// where |ad − bc| < n/2 makes the corrected value larger); the numerator and the quotient are
// held in single precision. phi is (ad − bc) / √(product of the margins), never corrected.
TwoByTwoTest chiSquare2x2(const CellTable& table);

}  // namespace zob
