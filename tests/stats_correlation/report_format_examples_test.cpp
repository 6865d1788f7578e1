// Fixed-place numbers of the reports: rounding on the number's digits, the "%" of an integer part
// that does not fit, values below 1 without their "0", exponent forms written out.

#include <gtest/gtest.h>

#include "stats_correlation/report_format.h"

namespace zob {
namespace {

TEST(FormatFixed, PlacesRoundingAndOverflow) {
  struct Case {
    double x;
    int w, d;
    const char16_t* text;
  } cases[] = {
      {3.14159, 4, 3, u"   3.142"},
      {2.0005, 1, 3, u"2.001"},  // the 5 after the kept decimals moves the value up a unit
      {-2.0005, 2, 3, u"-2.001"},
      {-2.0005, 1, 3, u"%2.001"},  // the sign takes a place
      {0.25, 3, 2, u"   .25"},
      {-0.25, 3, 2, u"  -.25"},
      {0.25, 0, 2, u".25"},
      {1.25, 0, 2, u"%.25"},
      {-0.25, 0, 2, u".25"},  // with no integer place the sign goes too
      {1234, 3, 1, u"%234.0"},
      {5, 3, 0, u"  5."},
      {7.25, 0, 0, u"."},
      {1.5e-5, 1, 6, u" .000015"},
      {-3.2e-16, 5, 3, u"    -.000"},  // a residual of rounding keeps its sign
      {0, 2, 3, u" 0.000"},
      {0.9996, 1, 3, u"1.000"},
      {-0.9996, 2, 3, u"-1.000"},
      {12.5, -1, -1, u"."},  // negative places count as none
      {123456789012.0, 2, 2, u"%12.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatFixed(c.x, c.w, c.d), c.text) << c.x << " " << c.w << " " << c.d;
  }
}

TEST(FormatFixed, SingleAndDoubleUnitsAndValues) {
  // Rounding adds the unit of the last kept decimal and cuts. The Single's unit 0.001 is a little
  // more than a thousandth, and it carries a value just short of .002 over.
  EXPECT_EQ(formatFixed(0.00099999999995, 1, 3), u" .002");
  EXPECT_EQ(formatFixedDouble(0.00099999999995, 1, 3), u" .001");
  // A Single prints with 7 digits: 2.0000001 is 2 to it.
  EXPECT_EQ(formatFixed(2.0000001f, 1, 7), u"2.0000000");
  EXPECT_EQ(formatFixed(2.0000001, 1, 7), u"2.0000001");
}

TEST(FormatFixed, LeavesTheCallersValue) {
  const double x = 2.0005;
  double copy = x;
  formatFixed(copy, 1, 3);
  EXPECT_EQ(copy, x);
}

TEST(ExpandExponent, WritesExponentFormsOut) {
  struct Case {
    Text in;
    Text out;
    Text argumentAfter;
  } cases[] = {
      {u" 12.5", u" 12.5", u" 12.5"},  // no exponent: unchanged, blank included
      {u" 1.5E-05", u".000015", u"1.5E-05"},
      {u"-1.5E-05", u"-.000015", u"1.5E-05"},
      {u" 2E+03", u"2000.", u"2E+03"},
      {u" 1.25D+01", u"12.5", u"1.25D+01"},
      {u" 1e-60", u"." + Text(59, u'0') + u"1", u"1e-60"},
      {u" 9.87654321012345E+20", u"987654321012345000000.", u"9.87654321012345E+20"},
  };
  for (const Case& c : cases) {
    Text s = c.in;
    EXPECT_EQ(expandExponent(s), c.out) << platform::toUtf8(c.in);
    EXPECT_EQ(s, c.argumentAfter);
  }
}

}  // namespace
}  // namespace zob
