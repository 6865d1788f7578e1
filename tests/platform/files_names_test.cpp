/*
 * Checks the rules for names that need no files on the host: comparing without regard to letter
 * case, matching wildcards, and splitting a path into drive, root and parts. Most of it runs
 * through tables, and a row that fails prints its own names.
 */
#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/files/names.h"

namespace platform {
namespace {

TEST(FileNames, CaseFoldsTheLettersOfCp932) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    bool same;
  };
  const Case cases[] = {
      {u"KName.TXT", u"kname.txt", true},
      {u"ＡＢＣ.txt", u"ａｂｃ.TXT", true},
      {u"ΑΒΓΡΣΩ.txt", u"αβγρσω.txt", true},  // Greek, Ρ and Σ on either side of the gap
      {u"АБВЯ.txt", u"абвя.txt", true},      // Cyrillic
      {u"Ё.txt", u"ё.txt", true},
      {u"ς.txt", u"σ.txt", false},    // final sigma is no capital's small letter
      {u"ア.txt", u"あ.txt", false},  // kana are not letter case
      {u"Ａ.txt", u"A.txt", false},   // width is not letter case
      {u"Е.txt", u"Ё.txt", false},    // a letter with a mark is another letter
      {u"name.txt", u"name.txt ", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sameFileName(c.a, c.b), c.same) << toUtf8(c.a) << " / " << toUtf8(c.b);
}

TEST(FileNames, WildcardsMatchWithoutRegardToCase) {
  struct Case {
    const char16_t* name;
    const char16_t* pattern;
    bool matches;
  };
  // A ? takes exactly one character and a * takes any number, even none. In k.txt the ? of k?*.txt
  // uses up the dot, so no .txt is left to match; a*b*c* fits abc with its stars empty.
  const Case cases[] = {
      {u"KDATA.TXT", u"k?*.txt", true},
      {u"k.txt", u"k?*.txt", false},
      {u"data.txt", u"*.TXT", true},
      {u"data.txt.bak", u"*.txt", false},
      {u"PIMCLip", u"*.*", true},
      {u"PIMCLip", u"pim*", true},
      {u"report.csv", u"*.csv", true},
      {u"test.000", u"test.???", true},
      {u"test.0000", u"test.???", false},
      {u"ａｂ.txt", u"ＡＢ.*", true},
      {u"a.b.c", u"*.c", true},
      {u"abc", u"a*b*c*", true},
      {u"abd", u"a*c", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches)
        << toUtf8(c.name) << " ~ " << toUtf8(c.pattern);
}

TEST(FileNames, SplitsDriveRootAndParts) {
  SplitPath p = splitPath(u"c:\\data//sub\\..\\a.txt");
  EXPECT_EQ(p.drive, u'C');
  EXPECT_TRUE(p.rooted);
  // Doubled and forward slashes separate like one backslash, while .. stays a part: splitting does
  // not resolve it.
  EXPECT_EQ(p.parts, (std::vector<Text>{u"data", u"sub", u"..", u"a.txt"}));
  SplitPath relative = splitPath(u"D:name");
  EXPECT_EQ(relative.drive, u'D');
  EXPECT_FALSE(relative.rooted);
  // Zero stands for a path that names no drive.
  EXPECT_EQ(splitPath(u"\\x").drive, 0);
  // The second argument lets wildcards through; without it a?.txt is refused in the next test.
  EXPECT_EQ(splitPath(u"*.txt", true).parts.back(), u"*.txt");
}

TEST(FileNames, RefusesBadNamesWith52) {
  for (const char16_t* bad : {u"", u"a|b", u"a<b", u"a\"b", u"a\tb", u"1:x", u"C:\\a:b",
                              u"\\\\server\\share", u"*\\x.txt", u"a?.txt"}) {
    try {
      splitPath(bad);
      ADD_FAILURE() << toUtf8(bad);
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::kBadFileNameOrNumber) << toUtf8(bad);
    }
  }
}

}  // namespace
}  // namespace platform
