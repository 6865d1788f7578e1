#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace platform {
namespace {

TEST(Like, EveryPatternElement) {
  struct Case {
    Text text, pattern;
    bool matches;
  } cases[] = {
      // ? one unit
      {u"abc", u"a?c", true},
      {u"ac", u"a?c", false},
      {u"a山c", u"a?c", true},
      // * any run, also none; anchored at both ends
      {u"ABC", u"AB*", true},
      {u"AB", u"AB*", true},
      {u"XABC", u"AB*", false},
      {u"abc", u"*c", true},
      {u"", u"*", true},
      {u"aXbXc", u"*X*X*", true},
      {u"abcabd", u"*abd", true},
      {u"aaa", u"a*a*a", true},
      {u"aa", u"a*a*a", false},
      {u"", u"", true},
      {u"a", u"", false},
      // # one digit 0-9, half width only
      {u"12", u"##", true},
      {u"1A", u"##", false},
      {u"１", u"#", false},
      // lists and ranges, compared by code unit
      {u"b", u"[abc]", true},
      {u"d", u"[abc]", false},
      {u"m", u"[a-z]", true},
      {u"M", u"[a-z]", false},
      {u"イ", u"[ア-オ]", true},
      {u"M", u"[!a-z]", true},
      {u"m", u"[!a-z]", false},
      {u"x9", u"[a-z][0-9]", true},
      {u"-", u"[a-]", true},
      {u"-", u"[-a]", true},
      {u"b", u"[a-]", false},
      // brackets escape the special characters
      {u"a*b", u"a[*]b", true},
      {u"axb", u"a[*]b", false},
      {u"a?", u"a[?]", true},
      {u"ab", u"a[?]", false},
      {u"#", u"[#]", true},
      {u"1", u"[#]", false},
      {u"[", u"[[]", true},
      // characters that are special only inside a list stand for themselves outside it
      {u"]", u"]", true},
      {u"!", u"!", true},
      {u"a-b", u"a-b", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.text + u" Like " + c.pattern));
    EXPECT_EQ(Like(c.text, c.pattern), c.matches);
  }
}

TEST(Like, CornersOfTheChosenConvention) {
  EXPECT_TRUE(Like(u"ab", u"a[]b"));  // an empty list consumes nothing
  EXPECT_TRUE(Like(u"x", u"[!]"));    // nothing excluded: any one unit
  EXPECT_FALSE(Like(u"", u"[!]"));
  EXPECT_FALSE(Like(u"q", u"[z-a]"));  // a reversed range holds no unit
  EXPECT_TRUE(Like(u"[a", u"[a"));     // no closing bracket: "[" is itself
}

}  // namespace
}  // namespace platform
