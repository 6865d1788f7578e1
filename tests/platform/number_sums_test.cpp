// Pairs of doubles: the rounding of a pair to the 15 digits a figure prints, and e^x and log x of
// pairs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/number/double_double.h"
#include "platform/number/number.h"

namespace platform {
namespace {

// The pair's value decides the last printed digit where hi alone lies on the other side of a
// half-way point of the 15-digit grid.
TEST(PrintedNearest, RoundsThePairNotItsFirstPart) {
  struct Case {
    const char* what;
    DoubleDouble value;
    Text printed;
  } cases[] = {
      // The double 1.000000000000005 lies 1.07e-16 above the half-way point.
      {"hi above the half-way point, the pair below", {1.000000000000005, -1.1e-16}, u" 1"},
      {"hi above the half-way point, the pair too",
       {1.000000000000005, 1e-17},
       u" 1.00000000000001"},
      // The double .1234567890123455 lies 3.04e-18 below it.
      {"hi below, the pair above", {.1234567890123455, 1e-17}, u" .123456789012346"},
      {"hi below, the pair too", {.1234567890123455, -1e-18}, u" .123456789012345"},
      {"a negative pair", {-.1234567890123455, -1e-17}, u"-.123456789012346"},
      {"a pair in the exponent form", {1.234567890123455e-7, 1e-24}, u" 1.23456789012346E-07"},
      {"no second part", {1.000000000000005, 0}, u" 1.00000000000001"},
      {"a carry into a new digit", {9.999999999999995, 5e-16}, u" 10"},
      {"zero", {0, 0}, u" 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Str(printedNearest(c.value)), c.printed);
  }
}

// e^x worked out to 50 digits and rounded to a pair; exp and log must keep some 30 digits both
// ways, far past the double's 16. Taking multiples of log 2 out of x costs a part in 10^32 or so
// for each unit of |x|.
TEST(DoubleDoubleExpLog, KeepThePairsDigitsBothWays) {
  struct Case {
    const char* what;
    DoubleDouble x, ex;
  } cases[] = {
      {"e", {1, 0}, {2.718281828459045, 1.4456468917292502e-16}},
      {"a negative power", {-.5, 0}, {.6065306597126334, -6.593178415491414e-19}},
      {"the argument's second part counts: e^(log 2) = 2",
       {.6931471805599453, 2.3190468138462996e-17},
       {2, -1.1415416876832424e-33}},
      {"near the largest double", {700, 0}, {1.0142320547350045e+304, 1.6666571920734673e+287}},
      {"far below 1", {-600, 0}, {2.6503965530043108e-261, 6.377342817491395e-278}},
      {"close to 1", {1e-10, 0}, {1.0000000001, -8.269037096265652e-18}},
      {"an argument with a second part",
       {-103.37, 3e-15},
       {1.2793206370552164e-45, 5.617148614268824e-62}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double scale = std::max(1.0, std::fabs(c.x.hi));
    EXPECT_LE(std::fabs((exp(c.x) - c.ex).hi), 4e-32 * scale * c.ex.hi);
    // ex carries a rounding of a part in 10^32, which moves its logarithm by as much.
    EXPECT_LE(std::fabs((log(c.ex) - c.x).hi), 1e-31 * scale);
  }
  EXPECT_EQ(exp({-750, 0}).hi, 0);
  EXPECT_EQ(exp({710, 0}).hi, HUGE_VAL);
}

}  // namespace
}  // namespace platform
