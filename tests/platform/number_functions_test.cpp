/*
 * Checks the conversions between numbers and text and the whole-number arithmetic against tables
 * of edge cases. Str is the base form; CStr and printForm are checked as variations on its blanks,
 * and Val as the reader of such text. The integer conversions, intDiv and Mod share one rule,
 * rounding halves to even before the range or the divisor is judged. Failures are compared by
 * error number through one helper.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/error.h"
#include "platform/number/number.h"

namespace platform {
namespace {

// Gives 0 when the call raises nothing, so a missing error shows up as a mismatch with the
// expected number. The call's own result is dropped.
int errorNumber(auto&& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(Str, DoubleForms) {
  struct Case {
    double x;
    const char16_t* expected;
  } cases[] = {
      {0.5, u" .5"},
      {-0.25, u"-.25"},
      {12, u" 12"},
      {0, u" 0"},
      {-0.0, u" 0"},
      {1E15, u" 1E+15"},
      {999999999999999, u" 999999999999999"},
      {-1E15, u"-1E+15"},
      {1.5E-05, u" 1.5E-05"},
      {0.0001, u" .0001"},
      {0.00009999, u" 9.999E-05"},
      {1.0 / 3, u" .333333333333333"},
      {2.0 / 3, u" .666666666666667"},
      {123456789012345678.0, u" 1.23456789012346E+17"},
      {-1E100, u"-1E+100"},
      {1234.5, u" 1234.5"},
      {100, u" 100"},
      {0.1 + 0.2, u" .3"},  // the sixteenth digit is not shown
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(Str(c.x), c.expected);
  }
}

// The switch comes at seven digits here: 9999999 stays plain, 1E7 does not.
TEST(Str, SingleKeepsSevenDigits) {
  struct Case {
    float x;
    const char16_t* expected;
  } cases[] = {
      {12345678.0f, u" 1.234568E+07"},
      {9999999.0f, u" 9999999"},
      {1E7f, u" 1E+07"},
      {1.0f / 3, u" .3333333"},
      {0.1f, u" .1"},
      {-2.5f, u"-2.5"},
      {1.5E-05f, u" 1.5E-05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(Str(c.x), c.expected);
  }
  // The same value widened to Double shows the float's binary noise.
  EXPECT_EQ(Str(static_cast<double>(0.1f)), u" .100000001490116");
}

TEST(Str, SingleArithmeticStaysSingle) {
  // A step that keeps 7 digits as text and reads them back: .3333333 * 3 in Single.
  const float third = static_cast<float>(Val(CStr(1.0f / 3.0f)));
  // Had the third kept its binary value, the product would round to 1 in Single.
  EXPECT_EQ(CStr(third * 3.0f), u".9999999");
  EXPECT_EQ(CStr(5000.0f * 2000.0f), u"1E+07");
  EXPECT_EQ(CStr(9999999.0f), u"9999999");
}

// A whole-number type stays plain at ten digits, where a Single would already be in exponent form.
TEST(Str, IntegersUseTheSameForm) {
  EXPECT_EQ(Str(12), u" 12");
  EXPECT_EQ(Str(static_cast<short>(-7)), u"-7");
  EXPECT_EQ(Str(2147483647L), u" 2147483647");
  EXPECT_EQ(CStr(12), u"12");
  EXPECT_EQ(CStr(-12), u"-12");
}

TEST(CStr, DropsOnlyTheSignBlank) {
  EXPECT_EQ(CStr(0.5), u".5");
  EXPECT_EQ(CStr(-0.25), u"-.25");
  EXPECT_EQ(CStr(1E15), u"1E+15");
  EXPECT_EQ(CStr(12345678.0f), u"1.234568E+07");
  EXPECT_EQ(CStr(0.0), u"0");
}

TEST(PrintForm, StrAndOneTrailingBlank) {
  EXPECT_EQ(printForm(5), u" 5 ");
  EXPECT_EQ(printForm(-2.5f), u"-2.5 ");
  EXPECT_EQ(printForm(0.5), u" .5 ");
}

TEST(Str, NonFiniteOverflows) {
  EXPECT_EQ(errorNumber([] { Str(std::numeric_limits<double>::infinity()); }), err::kOverflow);
  EXPECT_EQ(errorNumber([] { CStr(std::nan("")); }), err::kOverflow);
}

// Blanks, tabs and line feeds are skipped even inside the number; reading ends at the first other
// character that cannot continue it. An exponent without digits is dropped whole, so "1e+x5" gives
// 1.
TEST(Val, ReadsTheLeadingNumber) {
  struct Case {
    const char16_t* text;
    double expected;
  } cases[] = {
      {u"12abc", 12},
      {u"1,000", 1},
      {u"abc", 0},
      {u" 1 2 ", 12},
      {u"1e3", 1000},
      {u"1E-2", 0.01},
      {u"1D2", 100},
      {u"2d-1", 0.2},
      {u"&H10", 0},
      {u"-.5", -0.5},
      {u"+3", 3},
      {u"- 3", -3},
      {u"\t-\n4", -4},
      {u"3\r4", 3},  // a carriage return is not skipped
      {u"1.2.3", 1.2},
      {u"5.", 5},
      {u"1e", 1},
      {u"1e+", 1},
      {u"1e+x5", 1},
      {u"--5", 0},
      {u"", 0},
      {u".", 0},
      {u"-", 0},
      {u"E5", 0},
      {u"１２", 0},  // full-width digits are other characters
      {u"1２", 1},
      {u"1E-400", 0},
      {u"0.000000000000000000001", 1E-21},
      {u"12345678901234567890", 12345678901234567890.0},
      {u" 0 0 7 ", 7},
      {u" \t ", 0},
      {u"999999999999999", 999999999999999.0},
      {u"9007199254740993", 9007199254740992.0},  // a sixteenth digit rounds to the nearest Double
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.text));
    EXPECT_EQ(Val(c.text), c.expected);
  }
  // Zero and minus zero compare equal, so the table could not show a stray sign.
  EXPECT_FALSE(std::signbit(Val(u"-0")));
}

TEST(Val, BeyondDoubleOverflows) {
  EXPECT_EQ(errorNumber([] { Val(u"1e400"); }), err::kOverflow);
  EXPECT_EQ(errorNumber([] { Val(u"-0.5e310"); }), err::kOverflow);
}

// The range is judged after rounding: -32768.5 is a tie that goes to the even -32768 and fits,
// while 32767.5 would go to 32768 and overflows.
TEST(CInt, RoundsHalfToEven) {
  struct Case {
    double x;
    int expected;
  } cases[] = {{2.5, 2},         {3.5, 4},         {-2.5, -2},         {-3.5, -4},
               {2.4999, 2},      {2.5001, 3},      {0.5, 0},           {1.5, 2},
               {32767.4, 32767}, {-32768, -32768}, {-32768.5, -32768}, {32766.5, 32766}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(CInt(c.x), c.expected);
  }
}

TEST(CInt, OutOfRangeOverflows) {
  // NaN has its own place here because every ordered comparison with it is false, so a plain "too
  // large or too small" test would let it through.
  for (double x : {32767.5, 32768.0, -32768.6, -40000.0, 1E300, std::nan("")}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(errorNumber([x] { CInt(x); }), err::kOverflow);
  }
}

TEST(CLng, RoundsHalfToEvenWithin32Bits) {
  EXPECT_EQ(CLng(2.5), 2);
  EXPECT_EQ(CLng(-3.5), -4);
  EXPECT_EQ(CLng(100000.5), 100000);
  EXPECT_EQ(CLng(2147483647.4), 2147483647);
  EXPECT_EQ(CLng(-2147483648.5), -2147483648LL);
  EXPECT_EQ(errorNumber([] { CLng(2147483647.5); }), err::kOverflow);
  EXPECT_EQ(errorNumber([] { CLng(-2147483648.6); }), err::kOverflow);
}

TEST(CSng, RoundsToSinglePrecisionAndOverflowsBeyondItsRange) {
  EXPECT_EQ(CSng(0.1), 0.1f);
  EXPECT_EQ(CSng(1.0 / 3), 1.0f / 3);
  // Just inside the Single range, which ends near 3.403E38; 3.5E38 below is just outside.
  EXPECT_EQ(CSng(-3.4E38), -3.4E38f);
  EXPECT_EQ(CSng(1E-50), 0.0f);  // too small is zero, not an error
  for (double x : {3.5E38, -1E39, std::nan(""), HUGE_VAL}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(errorNumber([x] { CSng(x); }), err::kOverflow);
  }
}

TEST(IntAndFix, FloorAndTruncate) {
  EXPECT_EQ(Int(2.7), 2);
  EXPECT_EQ(Int(-2.5), -3);
  EXPECT_EQ(Fix(-2.5), -2);
  EXPECT_EQ(Fix(2.7), 2);
  EXPECT_EQ(Int(-0.5f), -1.0f);
  // The result must stay Single, or its text would show 15 digits and not seven.
  static_assert(std::is_same_v<decltype(Int(1.5f)), float>);
  static_assert(std::is_same_v<decltype(Fix(1.5f)), float>);
}

TEST(IntDiv, RoundsOperandsThenTruncates) {
  struct Case {
    double a, b;
    int expected;
  } cases[] = {{7, 2, 3},   {7.5, 2, 4}, {6.5, 2, 3},  {-7, 2, -3},
               {7, -2, -3}, {1, 2.5, 0}, {10, 3.5, 2}, {2147483647, 1, 2147483647}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " \\ " << c.b);
    EXPECT_EQ(intDiv(c.a, c.b), c.expected);
  }
}

TEST(Mod, RemainderTakesTheDividendsSign) {
  EXPECT_EQ(Mod(7, 3), 1);
  EXPECT_EQ(Mod(-7, 3), -1);
  EXPECT_EQ(Mod(7, -3), 1);
  EXPECT_EQ(Mod(5.5, 3), 0);  // 5.5 rounds to 6
  // The quotient of these operands does not fit in 32 bits, so intDiv overflows on them, but the
  // remainder is plainly 0.
  EXPECT_EQ(Mod(-2147483648.0, -1), 0);
}

TEST(IntDivAndMod, Failures) {
  EXPECT_EQ(errorNumber([] { intDiv(5, 0); }), err::kDivisionByZero);
  EXPECT_EQ(errorNumber([] { intDiv(5, 0.4); }), err::kDivisionByZero);  // 0.4 rounds to 0
  EXPECT_EQ(errorNumber([] { Mod(5, 0.5); }), err::kDivisionByZero);     // 0.5 rounds to 0
  EXPECT_EQ(errorNumber([] { intDiv(-2147483648.0, -1); }), err::kOverflow);
  // Each operand must fit in 32 bits after rounding, whatever the divisor.
  EXPECT_EQ(errorNumber([] { intDiv(3E9, 1); }), err::kOverflow);
  EXPECT_EQ(errorNumber([] { Mod(1, 3E9); }), err::kOverflow);
}

}  // namespace
}  // namespace platform
