// The conversions of a cell's text in their fixed order, and which cells count as changed.

#include "editing/text_conversion.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/text/encoding.h"

namespace zob {
namespace {

using platform::Text;

struct Case {
  Text in;
  TextConversions conversions;
  Text out;
};

TEST(TextConversion, GoesThroughTheChosenStepsInTheirOrder) {
  const std::vector<Case> cases = {
      // lower case before full width, upper case after lower
      {u"Abc", {.lowerCase = true, .alnumFull = true}, u"ａｂｃ"},
      {u"Abc", {.upperCase = true, .alnumFull = true}, u"ＡＢＣ"},
      {u"Abc", {.lowerCase = true, .upperCase = true}, u"ABC"},
      // the case steps come before the width steps, so full-width letters are cased too
      {u"ａＢｃ", {.upperCase = true, .alnumHalf = true}, u"ABC"},
      {u"ｶﾞｯｺｳ", {.kanaFull = true}, u"ガッコウ"},
      {u"ガッコウ", {.kanaHalf = true}, u"ｶﾞｯｺｳ"},
      // blanks go first: a full-width blank is not widened into two blanks
      {u"a b　c", {.removeBlanks = true, .alnumFull = true}, u"ａｂｃ"},
      {u"a b", {.alnumFull = true}, u"ａ  ｂ"},
      // widened and narrowed again: the prolonged sound mark stays
      {u"A-1", {.alnumFull = true, .alnumHalf = true}, u"Aー1"},
      {u"ｱｲｳ１２", {.alnumHalf = true, .kanaFull = true}, u"アイウ12"},
      {u"漢字ひらがな",
       {.removeBlanks = true, .upperCase = true, .alnumFull = true},
       u"漢字ひらがな"},
      {u"", {.alnumFull = true}, u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(convertText(c.in, c.conversions), c.out) << platform::toUtf8(c.in);
}

TEST(TextConversion, ACellChangesOnlyWhenItsTrimmedTextDoes) {
  const TextConversions full{.alnumFull = true};
  EXPECT_EQ(convertedCell(u"  abc   ", full), Text(u"ａｂｃ"));
  // already converted, blank, or only blanks at its ends: nothing to ask about
  EXPECT_EQ(convertedCell(u"ａｂｃ  ", full), std::nullopt);
  EXPECT_EQ(convertedCell(u"      ", full), std::nullopt);
  EXPECT_EQ(convertedCell(u"  ab  ", {.removeBlanks = true}), std::nullopt);
  EXPECT_EQ(convertedCell(u" a b ", {.removeBlanks = true}), Text(u"ab"));
  // the full-width blank is not trimmed, so removing it is a change
  EXPECT_EQ(convertedCell(u"　ab", {.removeBlanks = true}), Text(u"ab"));
}

}  // namespace
}  // namespace zob
