// Numbers in fixed places for the statistics reports: rounding on the printed digits, the "%"
// of an integer part too wide, the sign taking a place, no integer places, no decimals, printed
// exponent forms, and the difference the kind of the value makes.

#include "stats_correlation/report_format.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zob {
namespace {

// Values that print alike as single and double: every formatter gives the same text.
TEST(FormatFixed, EveryPlaceRuleTheSameForSingleAndDouble) {
  // These values have few enough digits that a single's 7-digit print equals the double's, so one
  // expected text serves every formatter. 2.0005 is not held exactly by either kind, yet both
  // print it as "2.0005", and rounding works on those digits: three decimals give 2.001. A value
  // needing more than 7 digits belongs in the next test.
  struct Case {
    const char* what;
    double value;
    int w, d;
    Text expected;
  } cases[] = {
      {"pi, three decimals", 3.14159, 4, 3, u"   3.142"},
      {"a 5 after the decimals rounds up", 2.0005, 1, 3, u"2.001"},
      {"a 4 after the decimals cuts", 2.0004, 1, 3, u"2.000"},
      {"negative, away from zero", -2.0005, 2, 3, u"-2.001"},
      {"the sign takes the only place", -2.0005, 1, 3, u"%2.001"},
      {"no 0 before the point", 0.25, 3, 2, u"   .25"},
      {"negative below 1", -0.25, 3, 2, u"  -.25"},
      {"no integer places", 0.25, 0, 2, u".25"},
      {"no integer places for 1", 1.25, 0, 2, u"%.25"},
      {"no integer places lose the sign", -0.25, 0, 2, u".25"},
      {"a whole number too wide", 1234, 3, 1, u"%234.0"},
      {"no decimals end with the point", 5, 3, 0, u"  5."},
      {"no places at all", 123.456, 0, 0, u"."},
      {"negative places count as 0", 0.25, -1, 2, u".25"},
      {"both places negative", 7.5, -3, -1, u"."},
      {"rounding carries into the integer part", 0.96, 1, 1, u"1.0"},
      {"a carry that overflows", 9.96, 1, 1, u"%0.0"},
      {"a printed exponent form", 1.5e-5, 1, 6, u" .000015"},
      {"a negative exponent form", -1.5e-5, 2, 6, u" -.000015"},
      {"zero", 0, 2, 3, u" 0.000"},
  };
  for (const Case& c : cases) {
    // The cast picks the overload for singles. Without it this line would repeat the next one and
    // the single's shorter print would go untested.
    EXPECT_EQ(formatFixed(static_cast<float>(c.value), c.w, c.d), c.expected) << c.what;
    EXPECT_EQ(formatFixed(c.value, c.w, c.d), c.expected) << c.what;
    EXPECT_EQ(formatFixedDouble(c.value, c.w, c.d), c.expected) << c.what;
  }
}

// 12345678 fits a float exactly, but its 7-digit print is 1.234568E+07, which written out is
// 12345680. In the same way 1.0000005f prints as 1, so there is no 5 left to carry into the sixth
// decimal, while the double keeps it and gives 1.000001.
TEST(FormatFixed, TheKindOfTheValueDecidesItsDigits) {
  struct Case {
    const char* what;
    // The call is made in the row itself because the argument's type is what is tested; a shared
    // column of values would convert them all to one type.
    Text result;
    Text expected;
  } cases[] = {
      {"a single of 8 digits prints 7", formatFixed(12345678.0f, 8, 1), u"12345680.0"},
      {"a double keeps its digits", formatFixed(1.0000005, 1, 6), u"1.000001"},
      {"a single of the same value does not", formatFixed(1.0000005f, 1, 6), u"1.000000"},
      {"a 16-bit count", formatFixed(std::int16_t{100}, 4, 0), u" 100."},
      {"a 32-bit count too wide", formatFixed(std::int32_t{12345}, 4, 0), u"%2345."},
      {"a probability", formatFixedDouble(0.373001, 0, 5), u".37300"},
      {"a small probability", formatFixedDouble(0.0000020342, 0, 5), u".00000"},
      {"a probability of 1", formatFixedDouble(1.0, 0, 5), u"%.00000"},
      {"a probability far below the filler", formatFixedDouble(1e-60, 0, 5), u".00000"},
      {"a double rounding into the sign's place", formatFixedDouble(-0.99996, 2, 4), u"-1.0000"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

// Both values round up here, to 2.001, so a formatter that wrote its rounded value back through a
// reference would fail the exact comparisons below.
TEST(FormatFixed, LeavesTheCallersVariableAsItWas) {
  float single = 2.0005f;
  double value = 2.0005;
  EXPECT_EQ(formatFixed(single, 1, 3), u"2.001");
  EXPECT_EQ(formatFixedDouble(value, 1, 3), u"2.001");
  EXPECT_EQ(single, 2.0005f);
  EXPECT_EQ(value, 2.0005);
}

// The call also changes its argument when there is an exponent: blanks and the minus are taken off
// it, and the minus stays only in the result. So "-2.5E+03 " returns "-2500." and is left as
// "2.5E+03".
TEST(ExpandExponent, PlainDigitsFromEveryExponentForm) {
  struct Case {
    Text in;
    Text expected;
    Text argumentAfter;
  } cases[] = {
      {u" 1.5", u" 1.5", u" 1.5"},  // no exponent: unchanged, blank and all
      {u"123", u"123", u"123"},
      {u" 1.5E-05", u".000015", u"1.5E-05"},
      {u"-2.5E+03 ", u"-2500.", u"2.5E+03"},
      {u" 1E+15", u"1000000000000000.", u"1E+15"},
      {u"1.234568E+07", u"12345680.", u"1.234568E+07"},
      {u"1.5e-05", u".000015", u"1.5e-05"},
      {u"2D+02", u"200.", u"2D+02"},
      {u"2.5d-01", u".25", u"2.5d-01"},
      {u".5E+01", u"5.", u".5E+01"},
      {u"1E-60", u"." + Text(59, u'0') + u"1", u"1E-60"},
      {u"1.5E+50", u"15" + Text(49, u'0') + u".", u"1.5E+50"},
  };
  // The rows are taken by non-const reference because the call writes to c.in. The result has to
  // be checked first, since that check makes the call whose effect the second one looks at.
  for (Case& c : cases) {
    EXPECT_EQ(expandExponent(c.in), c.expected) << platform::toBytes(c.expected);
    EXPECT_EQ(c.in, c.argumentAfter);
  }
}

}  // namespace
}  // namespace zob
