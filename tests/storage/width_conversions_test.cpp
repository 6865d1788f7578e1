// The four width conversions, each against its table: what is converted, what stays, and the
// pairs that are not each other's inverse.

#include <gtest/gtest.h>

#include <vector>

#include "platform/text/encoding.h"
#include "storage/half_width.h"

namespace zob {
namespace {

using platform::Text;

// One row of a conversion table: the text handed to the conversion and the exact text it must give
// back. A row whose two sides are equal pins characters the conversion must leave alone.
struct WidthCase {
  Text in;
  Text out;
};

// Takes the conversion as a plain function pointer, so one loop serves all four tables.
void expectConverted(Text (*convert)(std::u16string_view), const std::vector<WidthCase>& cases) {
  // EXPECT_EQ lets the remaining rows run after a mismatch, and the failing row is named by its
  // input, turned into UTF-8 to be readable in the report.
  for (const WidthCase& c : cases) EXPECT_EQ(convert(c.in), c.out) << platform::toUtf8(c.in);
}

TEST(WidthConversions, ToHalfWidthInputTakesDigitsLettersAndItsThirtyOneSymbols) {
  expectConverted(toHalfWidthInput,
                  {
                      {u"", u""},
                      {u"１２３", u"123"},
                      {u"１０－１５／８０", u"10-15/80"},
                      {u"＞＝５０", u">=50"},
                      {u"＠３＋＠", u"@3+@"},
                      {u"ａＢｃＺｚ", u"aBcZz"},
                      {u"＄１００", u"＄100"},
                      {u"１　２", u"1 2"},
                      {u"＜＊］［．＾（）？！：；，＃％＆＿｜", u"<*][.^()?!:;,#%&_|"},
                      {u"￥", u"\\"},
                      {u"、。「」・", u"､｡｢｣･"},
                      // Symbols outside the table, the prolonged sound mark among them, stay.
                      {u"ー＂＇｛｝～＼｀゛゜", u"ー＂＇｛｝～＼｀゛゜"},
                      {u"山田ひらがなｱ1 a", u"山田ひらがなｱ1 a"},
                  });
}

// Not the mirror of the table above: the parentheses stay half width here, which makes 29 symbols
// instead of 31, one space becomes two, and the minus becomes the prolonged sound mark.
TEST(WidthConversions, AlnumToFullWidthTakesDigitsLettersAndItsTwentyNineSymbols) {
  expectConverted(alnumToFullWidth,
                  {
                      {u"", u""},
                      {u"a b", u"ａ  ｂ"},
                      {u"(1)", u"(１)"},
                      {u"-5", u"ー５"},
                      {u";,", u"；，"},
                      {u"Zz09", u"Ｚｚ０９"},
                      {u"><=/+*][.^@?!:#%&_|", u"＞＜＝／＋＊］［．＾＠？！：＃％＆＿｜"},
                      {u"\\", u"￥"},
                      {u"､｡｢｣･", u"、。「」・"},
                      {u"$\"'{}~`ｱﾞ", u"$\"'{}~`ｱﾞ"},
                      {u"漢字かな", u"漢字かな"},
                  });
}

TEST(WidthConversions, TheAlphanumericPairIsNoRoundTripForTheMinusSign) {
  // The minus goes out as ー, which toHalfWidthInput leaves as it is, so it does not come back; the
  // letter and the digit do.
  EXPECT_EQ(toHalfWidthInput(alnumToFullWidth(u"A-1")), u"Aー1");
  EXPECT_EQ(toHalfWidthInput(alnumToFullWidth(u"a b")), u"a  b");
}

// A sounded kana becomes two characters, base then mark, so ガッコウ grows from 4 to 5. The
// punctuation that toHalfWidthInput narrows stays full width here.
TEST(WidthConversions, KanaToHalfWidthSplitsTheSoundedKana) {
  expectConverted(kanaToHalfWidth,
                  {
                      {u"", u""},
                      {u"ガッコウ", u"ｶﾞｯｺｳ"},
                      {u"パン", u"ﾊﾟﾝ"},
                      {u"ヴ", u"ｳﾞ"},
                      {u"ムラ", u"ﾑﾗ"},
                      {u"デ", u"ﾃﾞ"},
                      {u"ヲァィゥェォャュョ", u"ｦｧｨｩｪｫｬｭｮ"},
                      {u"ヶヵヮヰヱー・゛゜「」、。", u"ヶヵヮヰヱー・゛゜「」、。"},
                      {u"がっこうABＣ", u"がっこうABＣ"},
                  });
}

// A mark joins only the kana right before it, and only if that pair has a single full-width form:
// ｶﾞ gives ガ, while ｶﾟ gives カ with the mark left half width.
TEST(WidthConversions, KanaToFullWidthJoinsABaseAndItsSoundMark) {
  expectConverted(kanaToFullWidth,
                  {
                      {u"", u""},
                      {u"ｶﾞｯｺｳ", u"ガッコウ"},
                      {u"ﾊﾟﾊﾞﾊ", u"パバハ"},
                      {u"ﾁﾞ", u"ヂ"},
                      {u"ｳﾞ", u"ヴ"},
                      {u"ｦ", u"ヲ"},
                      {u"ｮ", u"ョ"},
                      // A mark with no kana before it, or after a kana that takes none, stays.
                      {u"ﾞｱ", u"ﾞア"},
                      {u"ｱﾞ", u"アﾞ"},
                      {u"ｶﾟ", u"カﾟ"},
                      {u"ﾏﾟ", u"マﾟ"},
                      {u"ｰ･｢｣､｡", u"ｰ･｢｣､｡"},
                      {u"カナABC", u"カナABC"},
                  });
}

TEST(WidthConversions, EveryKanaOfTheTableComesBackWhole) {
  const Text all =
      u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲ"
      u"ン"
      u"ァィゥェォャュョッガギグゲゴザジズゼゾダヂヅデドバビブベボヴパピプペポ";
  // Guards the literal itself, since the sum below relies on 81 kana.
  EXPECT_EQ(all.size(), 81u);
  Text half = kanaToHalfWidth(all);
  // The 26 sounded kana take one more character each: 20 from ガ to ボ, then ヴ, then the 5 from パ to
  // ポ, giving 107. Without this check, two conversions that changed nothing would pass the
  // comparison below.
  EXPECT_EQ(half.size(), 81u + 26u);
  EXPECT_EQ(kanaToFullWidth(half), all);
}

}  // namespace
}  // namespace zob
