/*
 * Checks the text functions on fixed values: trimming, cutting, searching, building, letter case
 * and character codes. Functions on Text count UTF-16 units, while those ending in B count the
 * bytes of the CP932 form. In both, positions start at 1 and a search answers 0 when it finds
 * nothing. A length that runs past the end is cut short, whereas a negative length or a start
 * below 1 raises an error, which one shared helper checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/error.h"
#include "platform/text/text.h"

namespace platform {
namespace {

// Passes only when the call throws a RuntimeError with this number. A call that returns is
// recorded as a failure, but the test goes on to its next check. Any other exception type leaves
// the helper uncaught.
void expectBadArgument(const std::function<void()>& call) {
  try {
    call();
    ADD_FAILURE() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::kBadCallOrArgument);
  }
}

// Only U+0020 counts as a blank. Trimming stops at the first other unit, so a full-width blank or
// a tab is kept and protects what lies inside it.
TEST(TextTrim, RemovesHalfWidthBlanksOnly) {
  struct Case {
    Text in, trim, ltrim, rtrim;
  } cases[] = {
      {u"  ab  ", u"ab", u"ab  ", u"  ab"},
      {u"　ab　", u"　ab　", u"　ab　", u"　ab　"},
      {u" 　a b　 ", u"　a b　", u"　a b　 ", u" 　a b　"},
      {u"   ", u"", u"", u""},
      {u"", u"", u"", u""},
      {u"\tx\t", u"\tx\t", u"\tx\t", u"\tx\t"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.in));
    EXPECT_EQ(Trim(c.in), c.trim);
    EXPECT_EQ(LTrim(c.in), c.ltrim);
    EXPECT_EQ(RTrim(c.in), c.rtrim);
  }
}

TEST(TextCut, LeftRightMid) {
  const Text s = u"ab山cd";
  EXPECT_EQ(Len(s), 5);
  EXPECT_EQ(Len(u"\U0001F600"), 2);  // a surrogate pair is two units
  EXPECT_EQ(Left(s, 3), u"ab山");
  EXPECT_EQ(Left(s, 0), u"");
  EXPECT_EQ(Left(s, 9), s);
  EXPECT_EQ(Right(s, 2), u"cd");
  EXPECT_EQ(Right(s, 9), s);
  EXPECT_EQ(Right(u"", 1), u"");

  struct Case {
    int start;
    std::optional<int> length;
    Text expected;
  } cases[] = {
      {1, {}, s},     {3, {}, u"山cd"}, {5, {}, u"d"}, {6, {}, u""}, {99, {}, u""},
      {2, 2, u"b山"}, {4, 9, u"cd"},    {1, 0, u""},   {6, 1, u""},  {5, 1, u"d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    // A case without a length calls Mid with two arguments, which takes the rest of the text.
    // Start 6 is just past the five units and gives an empty text, as does 99.
    EXPECT_EQ(c.length ? Mid(s, c.start, *c.length) : Mid(s, c.start), c.expected);
  }
  EXPECT_EQ(Mid(u"", 1), u"");
}

TEST(TextCut, BadArgumentsRaiseError5) {
  expectBadArgument([] { Mid(u"abc", 0); });
  expectBadArgument([] { Mid(u"abc", -1, 1); });
  expectBadArgument([] { Mid(u"abc", 1, -1); });
  expectBadArgument([] { Left(u"abc", -1); });
  expectBadArgument([] { Right(u"abc", -1); });
  expectBadArgument([] { Space(-1); });
  expectBadArgument([] { String(-1, u'x'); });
}

// The answer counts from the start of the text, not from the start position: "bc" sought from 3 in
// "abcabc" is at 5. An empty phrase is found where the search starts, up to one past the end (4 in
// "abc"), but an empty text always answers 0.
TEST(TextSearch, InStr) {
  struct Case {
    int start;
    Text text, find;
    int expected;
  } cases[] = {
      {1, u"abcabc", u"bc", 2}, {3, u"abcabc", u"bc", 5}, {5, u"abcabc", u"bc", 5},
      {6, u"abcabc", u"bc", 0}, {9, u"abcabc", u"a", 0},  {1, u"abc", u"abcd", 0},
      {1, u"abc", u"B", 0},     {1, u"あいう", u"う", 3}, {1, u"abc", u"", 1},
      {4, u"abc", u"", 4},      {5, u"abc", u"", 0},      {1, u"", u"", 0},
      {1, u"", u"a", 0},        {2, u"ｱアｱ", u"ｱ", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.text + u" / " + c.find));
    EXPECT_EQ(InStr(c.start, c.text, c.find), c.expected);
    if (c.start == 1) {
      EXPECT_EQ(InStr(c.text, c.find), c.expected);
    }
  }
  expectBadArgument([] { InStr(0, u"abc", u"a"); });
  // A bad start is refused even when the phrase is empty.
  expectBadArgument([] { InStr(-1, u"abc", u""); });
}

// The whole match must lie at or before the start position. In "abcabc" from 5, the "bc" at 5
// would end at 6, so the one at 2 is found. A start of -1 means the end of the text, and one past
// the end answers 0.
TEST(TextSearch, InStrRev) {
  struct Case {
    Text text, find;
    int start, expected;
  } cases[] = {
      {u"abcabc", u"bc", -1, 5}, {u"abcabc", u"bc", 6, 5},  {u"abcabc", u"bc", 5, 2},
      {u"abcabc", u"bc", 2, 0},  {u"abcabc", u"bc", 7, 0},  {u"abcabc", u"x", -1, 0},
      {u"aXbX", u"X", -1, 4},    {u"X", u"X", 1, 1},        {u"abc", u"", -1, 3},
      {u"abc", u"", 2, 2},       {u"abc", u"", 4, 0},       {u"", u"", -1, 0},
      {u"", u"a", -1, 0},        {u"山田山", u"山", -1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.text + u" / " + c.find));
    EXPECT_EQ(InStrRev(c.text, c.find, c.start), c.expected);
  }
  EXPECT_EQ(InStrRev(u"a\\b\\c", u"\\"), 4);
  expectBadArgument([] { InStrRev(u"abc", u"a", 0); });
  expectBadArgument([] { InStrRev(u"abc", u"a", -2); });
}

TEST(TextBuild, SpaceAndString) {
  EXPECT_EQ(Space(3), u"   ");
  EXPECT_EQ(Space(0), u"");
  EXPECT_EQ(String(4, u'/'), u"////");
  EXPECT_EQ(String(2, u'＊'), u"＊＊");
}

// Cuts may fall inside a character: the first two bytes are "a" and the lead byte of あ, kept as
// they are.
TEST(TextBytes, CountPlainBytesAndSplitCharacters) {
  const Bytes s = toBytes(u"aあい");  // 61 82 A0 82 A2
  EXPECT_EQ(lenB(s), 5);
  EXPECT_EQ(leftB(s, 2), Bytes("a\x82"));
  EXPECT_EQ(leftB(s, 9), s);
  EXPECT_EQ(rightB(s, 3), Bytes("\xA0\x82\xA2"));
  EXPECT_EQ(midB(s, 3), Bytes("\xA0\x82\xA2"));
  EXPECT_EQ(midB(s, 2, 2), Bytes("\x82\xA0"));
  EXPECT_EQ(midB(s, 6), Bytes());
  EXPECT_EQ(inStrB(1, s, "\xA0\x82"), 3);  // across a character boundary
  EXPECT_EQ(inStrB(4, s, "\x82"), 4);
  EXPECT_EQ(inStrB(1, s, "b"), 0);
  EXPECT_EQ(inStrB(6, s, ""), 6);
  expectBadArgument([] { midB("abc", 0); });
  expectBadArgument([] { midB("abc", 1, -1); });
  expectBadArgument([] { leftB("abc", -1); });
  expectBadArgument([] { rightB("abc", -1); });
  expectBadArgument([] { inStrB(0, "abc", "a"); });
}

// The signs @ [ ` { stand right beside the letter ranges in ASCII, so a bound that is off by one
// would change them.
TEST(TextCase, AsciiAndFullWidthLatinOnly) {
  EXPECT_EQ(UCase(u"abz ＡｂＺｚ 1@[`{"), u"ABZ ＡＢＺＺ 1@[`{");
  EXPECT_EQ(LCase(u"ABZ ａＢｚＺ 1@[`{"), u"abz ａｂｚｚ 1@[`{");
  EXPECT_EQ(UCase(u"αあｱ山"), u"αあｱ山");
  EXPECT_EQ(LCase(u"ΑアｱＸ"), u"Αアｱｘ");
}

// A two-byte code is given as a signed 16-bit number: あ is 0x82A0, 33440, less 65536 is -32096.
// Chr takes either form.
TEST(TextCodes, AscAndChrRoundTrip) {
  struct Case {
    Text ch;
    int code;
  } cases[] = {
      {u"A", 65},      {u" ", 32},      {u"\\", 92},     {u"~", 126},
      {u"ｱ", 177},     {u"ﾟ", 223},     {u"｡", 161},     {u"あ", -32096},
      {u"山", -29102}, {u"　", -32448}, {u"￥", -32369}, {u"ヴ", -31852},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.ch));
    EXPECT_EQ(Asc(c.ch), c.code);
    EXPECT_EQ(Chr(c.code), c.ch);
  }
  EXPECT_EQ(Chr(0x82A0), u"あ");
  EXPECT_EQ(Asc(u"abc"), 97);
  EXPECT_EQ(Asc(u"\u00E9"), 63);  // no CP932 form: the code of "?"
  EXPECT_EQ(Chr(13), u"\r");
  expectBadArgument([] { Asc(u""); });
  expectBadArgument([] { Chr(256); });
  // The high byte 0x41 is the letter A, which cannot lead a two-byte character.
  expectBadArgument([] { Chr(0x4142); });
  expectBadArgument([] { Chr(0x10000); });
  expectBadArgument([] { Chr(-40000); });
}

// ChrW accepts signed and unsigned forms of a unit, so the first refused values are 0x10000 and
// -32769.
TEST(TextCodes, AscWAndChrWByUnit) {
  EXPECT_EQ(AscW(u"あ"), 0x3042);
  EXPECT_EQ(AscW(u"ｱ"), -143);  // U+FF71 as a signed 16-bit value
  EXPECT_EQ(ChrW(-143), u"ｱ");
  EXPECT_EQ(ChrW(0xFF71), u"ｱ");
  EXPECT_EQ(ChrW(65), u"A");
  expectBadArgument([] { AscW(u""); });
  expectBadArgument([] { ChrW(0x10000); });
  expectBadArgument([] { ChrW(-32769); });
}

}  // namespace
}  // namespace platform
