// Sums that carry their roundings: cases where adding in plain double precision goes wrong, and
// squares and products about a centre that misses the mean; the rounding of such a pair to the
// 15 digits a figure prints; and e^x and log x of pairs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/number/accurate_sums.h"
#include "platform/number/number.h"

namespace platform {
namespace {

double compensated(const std::vector<double>& terms) {
  CompensatedSum sum;
  for (double x : terms) sum.add(x);
  return sum.value();
}

TEST(CompensatedSum, KeepsWhatPlainAdditionRoundsAway) {
  struct Case {
    const char* what;
    std::vector<double> terms;
    double exact;  // the exact sum of the doubles, rounded once
  } cases[] = {
      {"nothing", {}, 0},
      {"a small term between two large ones", {1e16, 1, -1e16}, 1},
      {"a term larger than the sum so far", {1, 1e100, 1, -1e100}, 2},
      {"ten tenths", std::vector<double>(10, 0.1), 1},
      // 10^6 times the double nearest 0.1 is 100000.0000000000055..., which rounds to 100000.
      {"a million tenths", std::vector<double>(1000000, 0.1), 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(compensated(c.terms), c.exact);
  }
  double plain = 0;
  for (double x : cases[4].terms) plain += x;
  EXPECT_NE(plain, 100000) << "the case shows nothing if plain addition gets it right";
}

// Runs summed side by side and joined give the sum of all the terms, wherever the runs are cut:
// what each run rounded away is joined too.
TEST(CompensatedSum, RunsJoinAsOneSum) {
  const std::vector<double> millionTenths(1000000, 0.1);
  const struct Case {
    const char* what;
    std::vector<double> terms;
    std::vector<size_t> cuts;
    double exact;
  } cases[] = {
      {"a small term with a large one", {1e16, 1, -1e16}, {0, 1, 2, 3}, 1},
      {"a term larger than the sum so far", {1, 1e100, 1, -1e100}, {0, 1, 2, 3, 4}, 2},
      {"a million tenths", millionTenths, {0, 1, 333333, 999999, 1000000}, 100000},
  };
  for (const Case& c : cases) {
    for (size_t cut : c.cuts) {
      SCOPED_TRACE(std::string(c.what) + ", cut at " + std::to_string(cut));
      CompensatedSum before, after;
      for (size_t i = 0; i < c.terms.size(); ++i) (i < cut ? before : after).add(c.terms[i]);
      before.add(after);
      EXPECT_EQ(before.value(), c.exact);
    }
  }
}

TEST(Deviations, SquaresAboutTheExactMeanWhateverTheCentre) {
  struct Case {
    const char* what;
    std::vector<double> values;
    double centre;
    double squares;
  } cases[] = {
      {"the mean itself", {1, 2, 3, 4}, 2.5, 5},
      {"a centre off the mean", {1, 2, 3, 4}, 2.501, 5},
      {"far from zero with a small spread", {1e9 + 1, 1e9 + 2, 1e9 + 3, 1e9 + 4}, 1e9 + 2.5, 5},
      // The mean of three 0.1 as worked out is not the double 0.1.
      {"equal values whose mean misses them", {0.1, 0.1, 0.1}, (0.1 + 0.1 + 0.1) / 3, 0},
      {"one value", {7}, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Deviations deviations(c.centre);
    for (double x : c.values) EXPECT_EQ(deviations.add(x).hi, x - c.centre);
    EXPECT_DOUBLE_EQ(deviations.squares(static_cast<double>(c.values.size())).hi, c.squares);
    // The same values in two runs, joined.
    Deviations first(c.centre), second(c.centre);
    for (size_t i = 0; i < c.values.size(); ++i) (i % 2 == 0 ? first : second).add(c.values[i]);
    first.add(second);
    EXPECT_DOUBLE_EQ(first.squares(static_cast<double>(c.values.size())).hi, c.squares);
  }
}

TEST(Deviations, CentredProductsAboutTheExactMeans) {
  // x 1, 2, 3 (mean 2), y 2, 4, 7 (mean 13/3): Σ(x - 2)(y - 13/3) = 7/3 + 8/3 = 5.
  const double x[] = {1, 2, 3}, y[] = {2, 4, 7};
  for (double centreY : {13.0 / 3, 4.0, 5.0}) {
    SCOPED_TRACE(centreY);
    Deviations dx(2), dy(centreY);
    CompensatedSum products;
    for (int i = 0; i < 3; ++i) products.add(productOf(dx.add(x[i]), dy.add(y[i])));
    EXPECT_DOUBLE_EQ(centredProducts(products.total(), dx, dy, 3).hi, 5);
  }
}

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
