/*
 * Table-driven tests of the storage text helpers: each test walks an array of rows, an input
 * beside the result expected of it, and names the row in a SCOPED_TRACE, so a failing row can be
 * told and the rows after it still run. Positions count from 1 in UTF-16 units, and the searches
 * give 0 for no hit. Some helpers also write to an argument (a start, a text, a list being used
 * up), so their tests hand over a copy of the row's value and check what is left in it as well as
 * the result.
 */
#include "storage/text_utilities.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/error.h"
#include "platform/text/text.h"

namespace zob {
namespace {

using platform::Bytes;
using platform::RuntimeError;
using platform::Text;
using platform::toUtf8;

// Passes only when `call` throws a RuntimeError of this number. A plain return reaches
// ADD_FAILURE, and an exception of another type is not caught here, so it fails the calling test.
void expectRuntimeError(int number, const std::function<void()>& call) {
  try {
    call();
    ADD_FAILURE() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), number);
  }
}

// Occurrences may overlap: "aa" in "aaa" is found at 2 though the hit at 1 covers that unit too.
// An empty `sub` in "abc" gives 3, the length of the text, not 0.
TEST(InstrLast, FindsTheLastOccurrence) {
  struct Case {
    Text s, sub;
    int expected;
  } cases[] = {
      {u"\\a\\b\\c.txt", u"\\", 5}, {u"c.txt", u"\\", 0}, {u"", u"\\", 0},  {u"abab", u"ab", 3},
      {u"aaa", u"aa", 2},           {u"ab", u"abc", 0},   {u"abc", u"", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.s) + " / " + toUtf8(c.sub));
    EXPECT_EQ(instrLast(c.s, c.sub), c.expected);
  }
}

// The search resumes behind the whole separator: in "aaaa" the first "aa" is at 1, so the second
// is at 3, where overlapping hits would give 2. Too few occurrences, an n of 0 or less and an
// empty separator all give 0.
TEST(InstrNth, CountsOccurrencesThatDoNotOverlap) {
  struct Case {
    Text s;
    int n;
    Text sep;
    int expected;
  } cases[] = {
      {u"a,b,c", 1, u",", 2}, {u"a,b,c", 2, u",", 4},    {u"a,b,c", 3, u",", 0},
      {u"a,b,c", 0, u",", 0}, {u"a,b,c", -1, u",", 0},   {u"", 1, u",", 0},
      {u"aaaa", 2, u"aa", 3}, {u"a::b::c", 2, u"::", 5}, {u"abc", 1, u"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.s) + " n=" + std::to_string(c.n) + " " + toUtf8(c.sep));
    EXPECT_EQ(instrNth(c.s, c.n, c.sep), c.expected);
  }
}

// From 2 in "aaaa", the hit at 2 uses up units 2 and 3, and the single unit left cannot match, so
// the count is 1. A start of 0 comes back as 1 even when `sub` is empty, while 9, past the end of
// "abc", comes back unchanged.
TEST(CountOccurrences, CountsFromStartWithoutOverlapAndFixesAZeroStart) {
  struct Case {
    Text s, sub;
    int start;
    int expected;
    int startAfter;
  } cases[] = {
      {u"aaaa", u"aa", 1, 2, 1}, {u"aaaa", u"aa", 2, 1, 2}, {u"aaaa", u"aa", 0, 2, 1},
      {u"a,b,c", u",", 3, 1, 3}, {u"abc", u"x", 1, 0, 1},   {u"abc", u"a", 9, 0, 9},
      {u"", u"a", 1, 0, 1},      {u"abc", u"", 1, 0, 1},    {u"abc", u"", 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.s) + " / " + toUtf8(c.sub) + " from " + std::to_string(c.start));
    int start = c.start;
    EXPECT_EQ(countOccurrences(c.s, c.sub, start), c.expected);
    EXPECT_EQ(start, c.startAfter);
  }
}

TEST(CountOccurrences, NegativeStartIsABadArgument) {
  int start = -1;
  expectRuntimeError(platform::err::kBadCallOrArgument,
                     [&] { countOccurrences(u"abc", u"a", start); });
}

// Each step down is a forward search from that position. "acc" has 3 units, so the first search
// runs from 2 and stops at the "c" there, not at the last one at 3; in "aXbX" the search from 3
// reaches the "X" at 4. The walk ends at `start`, so a pattern beginning below it is missed.
TEST(RinstrS, TakesTheFirstHitSearchingDownFromTheSecondLastPosition) {
  struct Case {
    Text s, pat;
    int start;
    int expected;
  } cases[] = {
      {u"acc", u"c", 1, 2},            // the search from 2 already finds the middle "c"
      {u"abc", u"c", 1, 3},            // only the search from 2 finds anything
      {u"a\r\nb\r\n", u"\r\n", 1, 5},  // a line end: its last occurrence
      {u"ab\r\ncd", u"\r\n", 1, 3},    //
      {u"ab\r\ncd", u"\r\n", 4, 0},    // the line end begins below start
      {u"ab\r\ncd", u"\r\n", 3, 3},    //
      {u"xc", u"x", 0, 1},             // a start of 0 or less stops at 1
      {u"xc", u"x", -5, 1},            //
      {u"aXbX", u"X", 1, 4},           //
      {u"c", u"c", 1, 0},              // a one-unit text is never searched
      {u"", u"c", 1, 0},               //
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.s) + " from " + std::to_string(c.start));
    EXPECT_EQ(rinstrS(c.s, c.pat, c.start), c.expected);
  }
}

// The two functions must agree: no digits means an empty text and position 0. A point ends a run,
// so "v1.25" gives "25" at 4, and full-width digits do not count.
TEST(LastNumber, TextAndPositionOfTheLastDigitRun) {
  struct Case {
    Text s, text;
    int pos;
  } cases[] = {
      {u"項目12a34", u"34", 6}, {u"abc", u"", 0},    {u"", u"", 0},     {u"123", u"123", 1},
      {u"a1b", u"1", 2},        {u"12ab", u"12", 1}, {u"１２", u"", 0}, {u"v1.25", u"25", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.s));
    EXPECT_EQ(lastNumberText(c.s), c.text);
    EXPECT_EQ(lastNumberPos(c.s), c.pos);
  }
}

// A result of 0 does not mean that the whole text is a number: "12abc" and "1,000" pass on their
// leading value. When that value is zero the characters decide: "0.0.0" stops at its second point,
// position 4. Text that is blank after trimming gives -1, but a full-width blank is not trimmed
// and stops the walk at 1.
TEST(IsNumericText, ZeroForNumbersElseWhereTheWalkStopped) {
  struct Case {
    Text s;
    int expected;
  } cases[] = {
      {u"12", 0},    {u"0.0", 0},   {u"1.2.3", 0},  // Val reads 1.2
      {u"0.0.0", 4}, {u"abc", 1},   {u"", -1},     {u"   ", -1},
      {u"-0", 1},    {u"12abc", 0}, {u" 0 ", 0},   {u"000", 0},
      {u".0", 0},    {u".", 0},     {u"0a", 2},    {u" 0a", 2},  // position in the trimmed text
      {u"1,000", 0}, {u"　", 1},    {u"０", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.s));
    EXPECT_EQ(isNumericText(c.s), c.expected);
  }
}

// The result loses half-width and full-width blanks everywhere; the caller's text loses just the
// half-width ones at its ends.
TEST(StripBlanks, RemovesBothBlanksAndTrimsTheCallersText) {
  struct Case {
    Text s, stripped, sAfter;
  } cases[] = {
      {u" a　b c ", u"abc", u"a　b c"},
      {u"　x　", u"x", u"　x　"},
      {u"xy", u"xy", u"xy"},
      {u"", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.s));
    Text s = c.s;
    EXPECT_EQ(stripBlanks(s), c.stripped);
    EXPECT_EQ(s, c.sAfter);
  }
}

// The length stays the same, as each zero becomes a blank. A sign or letter does not end the
// blanking, so "0a0" loses both zeros, and a lone "0" becomes a blank.
TEST(BlankLeadingZeros, BlanksZerosBeforeTheFirstSignificantDigitOrPoint) {
  struct Case {
    Text s, expected;
  } cases[] = {
      {u"00120", u"  120"}, {u"000.50", u"   .50"}, {u"0", u" "}, {u"-005", u"-  5"},
      {u"100", u"100"},     {u"0a0", u" a "},       {u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.s));
    EXPECT_EQ(blankLeadingZeros(c.s), c.expected);
  }
}

TEST(AlignRight, PadsInFrontUpToTheWidth) {
  struct Case {
    Text s;
    int width;
    Text expected;
  } cases[] = {
      {u"ab", 5, u"   ab"}, {u"abc", 3, u"abc"}, {u"abcde", 3, u"abcde"},
      {u"", 2, u"  "},      {u"x", 0, u"x"},     {u"山", 3, u"  山"},  // units, not bytes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.s) + " " + std::to_string(c.width));
    EXPECT_EQ(alignRight(c.s, c.width), c.expected);
  }
}

// The width counts the point: 12.5 needs two places before it, so "00." is filled up with five
// zeros to 8. In the row of 5 and -300 the larger number is 5, by sign and not by size, hence one
// place.
TEST(NumberToText, PatternHoldsBothNumbersInTheWidth) {
  struct Case {
    double a, b;
    int width;
    Text expected;
  } cases[] = {
      {12.5, 3.25, 8, u"00.00000"}, {3.25, 12.5, 8, u"00.00000"},
      {5, 5, 8, u"0.000000"},       {8.5, 90, 8, u"00.00000"},
      {1, -3.25, 8, u"00.00000"},  // the sign takes a place
      {123, 1.5, 8, u"000.0000"},  // "0." is not longer than "000"
      {1.5, 1234, 8, u"0000.000"},  {0.25, 1000.5, 8, u"0000.000"},
      {0.5, 0.25, 6, u".00000"},  // Str prints no zero before the point
      {5, -300, 8, u"0.000000"},  // without points the larger number's places are kept
      {1234567, 1, 8, u"0000000."}, {12345678, 1, 8, u"00000000"},
      {12345.678, 1, 4, u"0000"},  // cut to the width
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b) + " " + std::to_string(c.width));
    EXPECT_EQ(numberToText(c.a, c.b, c.width), c.expected);
  }
}

TEST(SwapValues, ExchangesTheCallersValues) {
  int a = 1, b = 2;
  swapValues(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  Text s = u"x", t = u"y";
  swapValues(s, t);
  EXPECT_EQ(s, u"y");
  EXPECT_EQ(t, u"x");
}

// Bounds come back in ascending order, and a single number fills both. Elements without a number
// are skipped, also those behind the element taken: "5-/-/7" leaves "7". In the last row the "5"
// is unit 255, so the "9" is cut off and the range ends at 5.
TEST(NextRange, TakesElementsOffTheList) {
  struct Step {
    double from, to;
    Text listAfter;
  };
  struct Case {
    Text list;
    std::vector<Step> steps;
  } cases[] = {
      {u"10-15/80-100/3", {{10, 15, u"80-100/3"}, {80, 100, u"3"}, {3, 3, u""}}},
      {u"15-10", {{10, 15, u""}}},
      {u"-/-5/6", {{5, 5, u"6"}, {6, 6, u""}}},
      {u"5/", {{5, 5, u""}}},
      {u"5-/-/7", {{0, 5, u"7"}, {7, 7, u""}}},  // a missing number reads 0
      {u"abc", {{0, 0, u""}}},
      {u"1-2-3", {{1, 2, u""}}},
      {u"2.5-3.5", {{2.5, 3.5, u""}}},                   // not rounded
      {u"1-99999999999", {{1, 99999999999.0, u""}}},     // nor bounded
      {u"1-" + Text(252, u'0') + u"59", {{1, 5, u""}}},  // the list is cut to 255 units
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.list));
    Text list = c.list;
    for (const auto& step : c.steps) {
      // No row expects -1, so a bound left unset shows up.
      double from = -1, to = -1;
      nextRange(from, to, list);
      EXPECT_EQ(from, step.from);
      EXPECT_EQ(to, step.to);
      EXPECT_EQ(list, step.listAfter);
    }
  }
}

// Unlike nextRange, this leaves the separator at the front of the list for the next call to skip.
// An element without a first number gives "error" and stays in the list, so a caller looping until
// the list is empty must stop on "error".
TEST(NextGroupRange, TakesTextElementsOffTheList) {
  struct Step {
    Text from, to, listAfter;
  };
  struct Case {
    Text list;
    std::vector<Step> steps;
  } cases[] = {
      {u"3/1-2", {{u"3", u"3", u"/1-2"}, {u"1", u"2", u""}}},
      {u"5-2", {{u"2", u"5", u""}}},
      {u"10-9", {{u"9", u"10", u""}}},  // ordered by value, not as texts
      {u"-5", {{u"error", u"old", u"-5"}}},
      {u"/-5", {{u"error", u"old", u"-5"}}},
      {u"3/-5", {{u"3", u"3", u"/-5"}, {u"error", u"old", u"-5"}}},
      {u"3/", {{u"3", u"3", u""}}},
      {u"//4", {{u"4", u"4", u""}}},
      {u"3/4/5", {{u"3", u"3", u"/4/5"}, {u"4", u"4", u"/5"}, {u"5", u"5", u""}}},
      {u"1 - 2", {{u"1 ", u" 2", u""}}},
      {u"a-b", {{u"a", u"b", u""}}},
      {u"", {{u"", u"", u""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.list));
    Text list = c.list;
    for (const auto& step : c.steps) {
      // The "old" still expected in `to` on the error rows shows that the call leaves it
      // unassigned.
      Text from = u"old", to = u"old";
      nextGroupRange(from, to, list);
      EXPECT_EQ(from, step.from);
      EXPECT_EQ(to, step.to);
      EXPECT_EQ(list, step.listAfter);
    }
  }
}

// Bytes must be paired from the front: in 0x88 0xE0 0x89 the last two alone would look like one
// character, yet 0xE0 is already the second half of the first, so 0x89 stands open and the result
// is 1. A single byte gives 0 whatever it is, even 0x0D, which gives -1 after another byte.
TEST(CheckDbcsTail, ClassifiesTheLastBytes) {
  struct Case {
    Bytes s;
    int expected;
  } cases[] = {
      {"\x41\x82", 1},          // a lead byte after a one-byte character
      {"\x82\xA0", 2},          // one double-byte character
      {"\x41\x0D", -1},         // a control byte
      {"\x41\x42", 0},          //
      {"\x88\xE0\x89", 1},      // 0x88 0xE0 pair up, 0x89 opens the next one
      {"\x82\xA0\x82\xA0", 2},  //
      {"\x82\xA0\x82", 1},      //
      {"\x82\xA0\x41", 0},      //
      {"\x82", 0},              // one byte is always whole
      {"\x0D", 0},              //
      {"\x41\x80", 1},          // 0x80 opens a character here
      {"\x41\xFD", 1},          // so does a byte above the lead bytes
      {"\x82\xFD", 2},          //
      {"\xFE\xFE", -1},         // an invalid byte
  };
  for (const auto& c : cases) {
    // Some rows end in half a character, so the bytes are printed escaped rather than decoded.
    SCOPED_TRACE(::testing::PrintToString(c.s));
    EXPECT_EQ(checkDbcsTail(c.s), c.expected);
  }
}

TEST(CheckDbcsTail, EmptyTextIsABadArgument) {
  expectRuntimeError(platform::err::kBadCallOrArgument, [] { checkDbcsTail(""); });
}

}  // namespace
}  // namespace zob
