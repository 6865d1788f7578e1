// The t and F of two groups' typed figures: t against R's t.test(x, y, var.equal = TRUE) for
// samples with the typed means and divisor-N SDs, F as the ratio of the typed variances with its
// degrees of freedom, and every input that leaves no test.

#include "stats_correlation/t_f_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zob {
namespace {

struct Groups {
  double m1, sd1, n1, m2, sd2, n2;
};

TFTest test(const Groups& g) {
  return tfValues(g.n1, g.n2, g.m1, g.m2, g.sd1, g.sd2);
}

// R: x <- m + sd * sqrt(n / (n - 1)) * scale(seq_len(n))[, 1] for each group, then
// t.test(x, y, var.equal = TRUE)$statistic and $parameter.
TEST(TFValues, TAgreesWithRsPooledTTest) {
  struct Case {
    Groups groups;
    double t, df;
  } cases[] = {
      {{10, 2, 10, 8, 3, 10}, 1.6641005886756874, 18},
      {{5, 4, 8, 6, 2, 12}, -0.70064904974537057, 18},
      {{0, 1, 2, 0.5, 1, 2}, -0.35355339059327373, 2},
      {{-3.5, 0.25, 30, -3.4, 0.5, 7}, -0.7402677030197955, 35},
      {{100, 15, 3, 90, 0, 40}, 4.1171476039565134, 41},
      {{1e6, 1e3, 200, 1e6 + 50, 2e3, 150}, -0.30531014675946472, 348},
  };
  for (const Case& c : cases) {
    const TFTest result = test(c.groups);
    EXPECT_NEAR(result.t, c.t, std::fabs(c.t) * 1e-9) << c.t;
    EXPECT_EQ(result.tDegreesOfFreedom, c.df) << c.t;
  }
}

// The larger variance over the smaller, the numerator group's N − 1 named first; equal SDs put
// group 1 first and a zero divisor SD counts as 0.00001.
TEST(TFValues, FIsTheLargerVarianceOverTheSmaller) {
  struct Case {
    Groups groups;
    double f;
    const char16_t* df;
  } cases[] = {
      {{10, 2, 10, 8, 3, 10}, 2.25, u"9 / 9"},     {{5, 4, 8, 6, 2, 12}, 4, u"7 / 11"},
      {{5, 2, 8, 6, 4, 12}, 4, u"11 / 7"},         {{5, 3, 4, 6, 3, 21}, 1, u"3 / 20"},
      {{5, 0, 8, 6, 1, 12}, 1e10, u"11 / 7"},      {{5, 1, 8, 6, 0, 12}, 1e10, u"7 / 11"},
      {{5, 1, 2.5, 6, 2, 3.25}, 4, u"2.25 / 1.5"},
  };
  for (const Case& c : cases) {
    const TFTest result = test(c.groups);
    EXPECT_NEAR(result.f, c.f, c.f * 1e-12) << platform::toUtf8(c.df);
    EXPECT_EQ(result.fDegreesOfFreedom, c.df);
  }
}

TEST(TFValues, EqualMeansGiveATOfZero) {
  EXPECT_EQ(test({7, 2, 10, 7, 3, 12}).t, 0);
}

// A group of one datum or none, both SDs 0, or a figure whose square, product or quotient
// leaves the double range: every figure 0 and "**", never an infinity or a NaN.
TEST(TFValues, NoTestWhereThereIsNothingToCompare) {
  const double huge = std::numeric_limits<double>::max();
  const Groups cases[] = {
      {0, 0, 0, 0, 0, 0},
      {10, 2, 1, 8, 3, 10},
      {10, 2, 10, 8, 3, 1},
      {10, 2, 0, 8, 3, 10},
      {10, 2, -5, 8, 3, 10},
      {10, 0, 10, 8, 0, 10},
      {10, 1e200, 10, 8, 3, 10},         // its square
      {huge, 2, 10, -huge, 3, 10},       // the difference of the means
      {10, 1e-170, 10, 10, 1e-170, 10},  // squares too small: 0 over 0
      {10, 2, 10, 8, 1e-310, 10},        // a quotient past the range
  };
  for (const Groups& g : cases) {
    const TFTest result = test(g);
    EXPECT_EQ(result.t, 0) << g.m1 << " " << g.sd1 << " " << g.n1 << " " << g.sd2;
    EXPECT_EQ(result.f, 0);
    EXPECT_EQ(result.tDegreesOfFreedom, 0);
    EXPECT_EQ(result.fDegreesOfFreedom, u"**");
  }
}

}  // namespace
}  // namespace zob
