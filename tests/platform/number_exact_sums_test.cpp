// The table's numbers read and summed exactly: a cell read as the decimal Val reads from it, sums
// of terms of mixed places and sizes, joined sums, the rounding of an exact value to the 15
// digits printed (ties to even) and the exact comparison with a multiple of a root.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/number/exact_sums.h"
#include "platform/number/format.h"
#include "platform/number/number.h"

namespace platform {
namespace {

mpq_class q(const char* text) {
  mpq_class value(text);
  value.canonicalize();
  return value;
}

TEST(ExactNumber, ReadsTheDecimalValReadsExactly) {
  const struct {
    const char* cell;
    const char* exact;
  } cases[] = {
      {"12", "12"},
      {" 1 2 ", "12"},  // blanks are skipped anywhere
      {"0.1", "1/10"},  // not the double nearest it
      {"-0.05", "-1/20"},
      {"+3.5", "7/2"},
      {"- 2", "-2"},
      {"12.50", "25/2"},
      {"1,000", "1"},  // the number ends at the first other character
      {"1.2.3", "6/5"},
      {"1E3", "1000"},
      {"2.5D-2", "1/40"},
      {"7e", "7"},  // an exponent without digits is no exponent
      {"abc", "0"},
      {"", "0"},
      {".", "0"},
      {"-", "0"},
      {"0.000", "0"},
      {"\xef\xbc\x91", "0"},  // a full-width digit is no digit
      {"123456789012345678901", "123456789012345678901"},
      {".000000000000000000001", "1/1000000000000000000000"},
      {"1.0000000000000000000", "1"},
      {"1E-400", "0"},  // as Val reads it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    const ExactNumber number(c.cell);
    EXPECT_EQ(number.rational(), q(c.exact));
    EXPECT_EQ(number.isZero(), q(c.exact) == 0);
  }
  EXPECT_THROW(ExactNumber("1E400"), RuntimeError) << "beyond a double, as Val";
}

// The terms' sum and the sum of their squares, added one by one and, split at every place,
// added in two runs then joined.
TEST(ExactSum, SumsTermsOfEveryPlaceAndSizeExactly) {
  const struct {
    const char* what;
    std::vector<const char*> terms;
    const char* sum;
    const char* squares;
  } cases[] = {
      {"nothing", {}, "0", "0"},
      {"tenths that a double misses", {"0.1", "0.1", "0.1", "0.1", "0.1"}, "1/2", "1/20"},
      {"places growing and shrinking",
       {"1", "2.5", "0.125", "-3.625", "7.1"},
       "71/10",
       "56653/800"},
      {"more places than the integer takes",
       {"1.5", "1E-20", "2"},
       "350000000000000000001/100000000000000000000",
       "62500000000000000000000000000000000000001/10000000000000000000000000000000000000000"},
      {"more digits than the integer takes",
       {"100000000000000000000", "-99999999999999999999.5", "3"},
       "7/2",
       "79999999999999999999600000000000000000037/4"},
      {"squares too large for the integer",
       {"99999999999999", "1"},
       "100000000000000",
       "9999999999999800000000000002"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (size_t joinAt = 0; joinAt <= c.terms.size(); ++joinAt) {
      ExactSum sum, squares, restSum, restSquares;
      for (size_t k = 0; k < c.terms.size(); ++k) {
        const ExactNumber x(c.terms[k]);
        (k < joinAt ? sum : restSum).add(x);
        (k < joinAt ? squares : restSquares).addProduct(x, x);
      }
      sum.add(restSum);
      squares.add(restSquares);
      EXPECT_EQ(sum.total(), q(c.sum)) << "joined at " << joinAt;
      EXPECT_EQ(squares.total(), q(c.squares)) << "joined at " << joinAt;
    }
  }
}

// A run of more than 2^36 products carries the 128-bit sum past its range; here a few terms near
// that range do, each way and back, and the sum must go on exactly through the rational.
TEST(ExactSum, GoesOnExactlyWhereTheIntegerWouldOverflow) {
  const __int128 top = ~static_cast<unsigned __int128>(0) >> 1;  // 2^127 - 1
  const __int128 bottom = -top - 1;
  const __int128 half = static_cast<__int128>(1) << 126;
  const struct {
    const char* what;
    std::vector<__int128> terms;
  } cases[] = {
      {"up past the top", {half, half, half, 5}},
      {"down past the bottom", {-half, -half, -half, -7}},
      {"the lowest value itself, then further down", {bottom, -1, bottom}},
      {"up, back down past the bottom, up again", {top, top, bottom, bottom, bottom, top, 3}},
      {"on the top without passing it", {top - 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int scale : {0, 3}) {
      ExactSum sum;
      mpz_class exact = 0;
      for (__int128 term : c.terms) {
        sum.add(term, scale);
        const auto bits = static_cast<unsigned __int128>(term);
        mpz_class whole = static_cast<unsigned long>(bits >> 64);
        whole <<= 64;
        whole += static_cast<unsigned long>(bits & ~std::uint64_t{0});
        if (term < 0) whole -= mpz_class(1) << 128;
        exact += whole;
      }
      mpz_class scaleDown;
      mpz_ui_pow_ui(scaleDown.get_mpz_t(), 10, static_cast<unsigned long>(scale));
      mpq_class expected(exact, scaleDown);
      expected.canonicalize();
      EXPECT_EQ(sum.total(), expected) << "scale " << scale;
    }
  }
}

TEST(PrintedExact, RoundsTheExactValueToFifteenDigitsTiesToEven) {
  const struct {
    const char* value;
    const char16_t* printed;
  } quotients[] = {
      {"1/3", u" .333333333333333"},
      {"2/3", u" .666666666666667"},
      {"-1/3", u"-.333333333333333"},
      {"1234567890123445/10000000000000000", u" .123456789012344"},  // a tie: to the even digit
      {"1234567890123455/10000000000000000", u" .123456789012346"},
      {"12345678901234450000000000000000000001/100000000000000000000000000000000000000",
       u" .123456789012345"},  // just past the tie
      {"0", u" 0"},
      {"7/100000000", u" 7E-08"},
  };
  for (const auto& c : quotients) EXPECT_EQ(Str(printedExact(q(c.value))), c.printed) << c.value;
  const struct {
    const char* square;
    const char16_t* printed;
  } roots[] = {
      {"2", u" 1.4142135623731"},
      {"1/4", u" .5"},
      // (1 + 5·10^-15)², whose root lies on the tie between 1 and 1.00000000000001.
      {"1000000000000010000000000000025/1000000000000000000000000000000", u" 1"},
      {"1000000000000030000000000000225/1000000000000000000000000000000", u" 1.00000000000002"},
      {"0", u" 0"},
  };
  for (const auto& c : roots) EXPECT_EQ(Str(printedExactRoot(q(c.square))), c.printed) << c.square;
}

TEST(BelowTimesRoot, DecidesATimesARootExactlyOnEverySideOfZero) {
  const struct {
    const char *a, *c, *d;
    bool below;
  } cases[] = {
      {"-1", "-1/2", "4", false},  // on it
      {"-10000001/10000000", "-1/2", "4", true},
      {"-9999999/10000000", "-1/2", "4", false},
      {"1", "1/2", "4", false},
      {"9999999/10000000", "1/2", "4", true},
      {"0", "0", "5", false},
      {"-1", "0", "5", true},
      {"1", "-1", "4", false},
      {"-3", "-1", "4", true},
      {"-1", "-1", "4", false},
      {"-1", "1", "2", true},
      {"141421356/100000000", "1", "2", true},
      {"141421357/100000000", "1", "2", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(belowTimesRoot(q(c.a), q(c.c), q(c.d)), c.below)
        << c.a << " < " << c.c << "·√" << c.d;
}

TEST(NearestWhole, RoundsHalvesToTheEvenWholeNumber) {
  const struct {
    const char* value;
    double whole;
  } cases[] = {
      {"5/2", 2},
      {"7/2", 4},
      {"-5/2", -2},
      {"-7/2", -4},
      {"0", 0},
      {"1/2", 0},
      {"-1/2", 0},
      {"25000000000001/10000000000000", 3},
      {"12/5", 2},
      {"-13/5", -3},
      {"4999999999999999/2000000000000000", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(nearestWhole(q(c.value)), c.whole) << c.value;
}

// A cell's decimal when its double does not tell it, and the double's 15 digits when it does;
// 2.26 and 2.2599999999999999 share a double, and each keeps its own.
TEST(WideDecimals, KeepOnlyTheCellsTheirDoublesDoNotTell) {
  const struct {
    const char* cell;
    const char* exact;
  } cases[] = {
      {"0.1", "1/10"},
      {"123456789012345", "123456789012345"},  // 15 digits
      {"-2.5E-3", "-1/400"},
      {"2.2599999999999999", "22599999999999999/10000000000000000"},
      {"2.26", "113/50"},
      {"1234567890123456789", "1234567890123456789"},
      {"1E-30", "1/1000000000000000000000000000000"},
  };
  WideDecimals wide;
  for (size_t i = 0; i < std::size(cases); ++i) wide.note(i, ExactNumber(cases[i].cell));
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(wide.exactOf(i, Val(toText(cases[i].cell))), q(cases[i].exact)) << cases[i].cell;
  EXPECT_EQ(decimalOf(0.3), q("3/10"));
  EXPECT_EQ(decimalOf(1.0 / 3), q("333333333333333/1000000000000000"));
}

// Two values of a list ordered by their doubles where these differ, and by their decimals where
// the doubles tie: 2.2599999999999999 lies below 2.26 of the same double, each way round.
TEST(WideDecimals, AboveDecidesTiedDoublesOnTheDecimals) {
  const struct {
    const char *a, *b;
    bool above;
  } cases[] = {
      {"3", "2", true},
      {"2", "3", false},
      {"2.26", "2.26", false},
      {"2.26", "2.2599999999999999", true},
      {"2.2599999999999999", "2.26", false},
      {"-2.2599999999999999", "-2.26", true},
      {"-2.26", "-2.2599999999999999", false},
      {"1234567890123456789", "1234567890123456788", true},
      {"1234567890123456788", "1234567890123456789", false},
      {"1234567890123456789", "1234567890123456789", false},
      {"1234567890123456789", "1234567890123456768", true},  // the second's double is its own
      {"1E+20", "99999999999999999999", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " above " + c.b);
    const double x = Val(toText(c.a)), y = Val(toText(c.b));
    WideDecimals wide;
    wide.note(0, ExactNumber(c.a));
    wide.note(1, ExactNumber(c.b));
    EXPECT_EQ(wide.above(0, x, 1, y), c.above);
  }
}

// Cells of 1 from 1/10 by 3/10: lines at 0.1, 0.4, 0.7, 1, none of them a double.
TEST(ExactGrid, PlacesAValueOnALineOnItAndEitherSideOfItBesideIt) {
  const ExactGrid grid(q("1/10"), q("3/10"));
  const struct {
    const char* x;
    double cell;
    bool onLine;
  } cases[] = {
      {"0.4", 1, true},
      {"0.399999999999999", 0, false},
      {"0.400000000000001", 1, false},
      {"0.7", 2, true},
      {"0.1", 0, true},
      {"0.099999999999999", -1, false},
      {"1", 3, true},
      {"0.55", 1, false},
      {"-0.2", -1, true},
      {"1000000.3", 3333334, true},
  };
  for (const auto& c : cases) {
    const double x = Val(toText(c.x));
    const ExactGrid::Place place = grid.placeOf(x, [&] { return ExactNumber(c.x).rational(); });
    EXPECT_EQ(place.cell, c.cell) << c.x;
    EXPECT_EQ(place.onLine, c.onLine) << c.x;
  }
}

// N, the sum and Σ(x - mean)² of decimals, joined runs as one, and their printed figures.
TEST(ExactMoments, SpreadOfTheDecimalsWrittenCorrectlyRounded) {
  ExactMoments first, second;
  first.add(ExactNumber("1.00000000000001"));
  second.add(ExactNumber("1.00000000000002"));
  first.add(second);
  EXPECT_EQ(first.n(), 2);
  EXPECT_EQ(first.sum(), q("200000000000003/100000000000000"));
  EXPECT_EQ(first.deviationSquares(), q("1/20000000000000000000000000000"));
  const PrintedSpread spread = printedSpread(first);
  EXPECT_EQ(Str(spread.mean), u" 1.00000000000002");  // on the tie: to the even digit
  EXPECT_EQ(Str(spread.sd), u" 5E-15");
  EXPECT_EQ(Str(spread.u), u" 7.07106781186548E-15");
  ExactMoments one;
  one.add(ExactNumber("7"));
  EXPECT_EQ(printedSpread(one).u, 0);
  EXPECT_EQ(printedSpread(ExactMoments()).mean, 0);
}

// What Format prints with a pattern's places, from the exact value: half away from zero on the
// exact digits, where the 15 digits of the nearest double would carry 0.12344999999999999 up, and
// every digit where the places hold more than 15.
TEST(FormatExact, TheExactValueRoundedToThePatternsPlacesEveryDigitPrinted) {
  const struct {
    const char* value;
    bool root;
    const char16_t* pattern;
    const char16_t* printed;
  } cases[] = {
      {"12345/100000", false, u"0.0000", u"0.1235"},  // a tie: away from zero
      {"-12345/100000", false, u"0.0000", u"-0.1235"},
      {"12344999999999999/100000000000000000", false, u"0.0000", u"0.1234"},
      {"12345000000000001/100000000000000000", false, u"0.0000", u"0.1235"},
      {"5/2", false, u"#######0", u"3"},
      {"-5/2", false, u"#######0", u"-3"},
      {"-1/1000", false, u"0.0", u"-0.0"},  // a negative keeps its sign, as Format's
      {"9/400", true, u"0.0", u"0.2"},      // √ = 0.15, a tie
      {"899999999999999/40000000000000000", true, u"0.0", u"0.1"},
      {"1/4", true, u"#.000", u".500"},
      {"0", true, u"0.00", u"0.00"},
      {"1/8", false, u"0.0%", u"12.5%"},
      {"1/3", false, u"0.00000000000000000000", u"0.33333333333333333333"},
      {"1000000000000067689051/1000000", false, u"00.00000", u"1000000000000067.68905"},
      {"20000000000001353781/1000", false, u"#######0|", u"20000000000001354|"},
      {"12345678901234567", false, u"#,##0", u"12,345,678,901,234,567"},
      {"100000000000000000000000000000000000000000000", true, u"0.0",
       u"10000000000000000000000.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.root ? formatExactRoot(q(c.value), c.pattern) : formatExact(q(c.value), c.pattern),
              c.printed)
        << c.value;
  }
}

}  // namespace
}  // namespace platform
