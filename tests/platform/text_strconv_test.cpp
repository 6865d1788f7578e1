/*
 * Checks how StrConv changes width, kana and letter case, one flag at a time, in combination, and
 * with flags it must refuse. Most tests send a table of inputs and expected texts through one
 * shared helper. The round-trip tests walk ranges of units instead, and use toBytes and toText to
 * ask whether CP932 holds a result. The last test feeds converted phrases to InStr, which compares
 * units exactly as they stand.
 */
#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/text/text.h"

namespace platform {
namespace {

using strconv::kHiragana;
using strconv::kKatakana;
using strconv::kLowerCase;
using strconv::kNarrow;
using strconv::kProperCase;
using strconv::kUpperCase;
using strconv::kWide;

struct StrConvCase {
  Text in, out;
};

// A mismatch does not stop the loop, and the trace names the input, so one run reports each
// failing case. Both sides are turned into UTF-8 so that a failure shows characters.
void expectConversions(int conversion, std::initializer_list<StrConvCase> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.in));
    EXPECT_EQ(toUtf8(StrConv(c.in, conversion)), toUtf8(c.out));
  }
}

// A sound mark joins only the kana right before it, and only if CP932 holds the joined form: ﾁﾞｦｮ
// goes from four units to ヂヲョ, three. Otherwise the mark widens by itself, as a leading one does.
TEST(StrConvWidth, WideCombinesSoundMarks) {
  expectConversions(kWide, {
                               {u"abc 123", u"ａｂｃ　１２３"},
                               {u"ｶﾞｯｺｳ", u"ガッコウ"},
                               {u"ﾊﾟﾊﾞﾊ", u"パバハ"},
                               {u"ｳﾞｨ", u"ヴィ"},
                               {u"ﾃﾞｰﾀ", u"データ"},
                               {u"ﾁﾞｦｮ", u"ヂヲョ"},
                               {u"ｱﾞ", u"ア゛"},  // ア has no voiced form
                               {u"ﾜﾞ", u"ワ゛"},  // ヷ is not in CP932
                               {u"ｶﾟ", u"カ゜"},
                               {u"ﾞｶ", u"゛カ"},
                               {u"｡｢｣､･", u"。「」、・"},
                               {u"\\~-\"'", u"￥～－＂＇"},
                               {u"あ山ガＡ", u"あ山ガＡ"},
                               {u"", u""},
                           });
}

// Narrowing can lengthen a text, as パン becomes three units. It also merges characters: ￥ and ＼
// both give a backslash, ～ and ￣ both give "~", so widening again cannot always restore the input.
// Characters without a half-width form stay.
TEST(StrConvWidth, NarrowSplitsVoicedKana) {
  expectConversions(kNarrow, {
                                 {u"ＡＢＣ　１２３", u"ABC 123"},
                                 {u"ガッコウ", u"ｶﾞｯｺｳ"},
                                 {u"パン", u"ﾊﾟﾝ"},
                                 {u"ヴ", u"ｳﾞ"},
                                 {u"デ", u"ﾃﾞ"},
                                 {u"データ", u"ﾃﾞｰﾀ"},
                                 {u"。「」、・゛゜", u"｡｢｣､･ﾞﾟ"},
                                 {u"￥＼～￣", u"\\\\~~"},
                                 {u"ヵヶヮヰヱ", u"ヵヶヮヰヱ"},
                                 {u"あ山ｶa", u"あ山ｶa"},
                             });
}

// Every kana with a voiced or semi-voiced form: the half-width pair becomes the one full-width
// character and back. A lost pair makes a search for a half-width word miss it in full-width text.
TEST(StrConvWidth, EveryVoicedAndSemiVoicedKanaBothWays) {
  const StrConvCase pairs[] = {
      {u"ｶﾞ", u"ガ"}, {u"ｷﾞ", u"ギ"}, {u"ｸﾞ", u"グ"}, {u"ｹﾞ", u"ゲ"}, {u"ｺﾞ", u"ゴ"},
      {u"ｻﾞ", u"ザ"}, {u"ｼﾞ", u"ジ"}, {u"ｽﾞ", u"ズ"}, {u"ｾﾞ", u"ゼ"}, {u"ｿﾞ", u"ゾ"},
      {u"ﾀﾞ", u"ダ"}, {u"ﾁﾞ", u"ヂ"}, {u"ﾂﾞ", u"ヅ"}, {u"ﾃﾞ", u"デ"}, {u"ﾄﾞ", u"ド"},
      {u"ﾊﾞ", u"バ"}, {u"ﾋﾞ", u"ビ"}, {u"ﾌﾞ", u"ブ"}, {u"ﾍﾞ", u"ベ"}, {u"ﾎﾞ", u"ボ"},
      {u"ｳﾞ", u"ヴ"}, {u"ﾊﾟ", u"パ"}, {u"ﾋﾟ", u"ピ"}, {u"ﾌﾟ", u"プ"}, {u"ﾍﾟ", u"ペ"},
      {u"ﾎﾟ", u"ポ"},
  };
  for (const StrConvCase& pair : pairs) {
    SCOPED_TRACE(toUtf8(pair.in));
    EXPECT_EQ(toUtf8(StrConv(pair.in, kWide)), toUtf8(pair.out));
    EXPECT_EQ(toUtf8(StrConv(pair.out, kNarrow)), toUtf8(pair.in));
  }
}

// Takes the 95 units from the blank to "~" and the 63 from ｡ to ﾟ. Each must widen to exactly one
// unit that fills two CP932 bytes, and narrow back to itself.
TEST(StrConvWidth, EveryHalfWidthFormRoundTripsThroughCp932) {
  Text halves;
  for (char16_t u = u' '; u <= u'~'; ++u) halves.push_back(u);
  for (char16_t u = u'｡'; u <= u'ﾟ'; ++u) halves.push_back(u);
  for (char16_t half : halves) {
    const Text one(1, half);
    SCOPED_TRACE(toUtf8(one));
    Text wide = StrConv(one, kWide);
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(toBytes(wide).size(), 2u) << "wide form not held by CP932";
    EXPECT_EQ(StrConv(wide, kNarrow), one);
    for (char16_t mark : {u'ﾞ', u'ﾟ'}) {
      Text pair{half, mark};
      Text combined = StrConv(pair, kWide);
      // Pairs that did not join, such as ｱﾞ, remain two characters and are passed over here.
      if (combined.size() == 1) {
        EXPECT_EQ(toBytes(combined).size(), 2u);
        EXPECT_EQ(StrConv(combined, kNarrow), pair);
      }
    }
  }
}

TEST(StrConvWidth, NarrowGivesOnlyCharactersCp932Holds) {
  for (char32_t u = 1; u < 0xD800; ++u) {
    const Text one(1, static_cast<char16_t>(u));
    // Two bytes mark a full-width character that CP932 holds. A unit it lacks turns into "?", one
    // byte, and is skipped together with the half-width ones.
    if (toBytes(one).size() != 2) continue;
    Text narrow = StrConv(one, kNarrow);
    if (narrow == one) continue;
    SCOPED_TRACE(toUtf8(one));
    // A unit lost in CP932 would come back from the bytes as something else.
    EXPECT_EQ(toText(toBytes(narrow)), narrow);
    // One byte for each unit means half width throughout: ガ narrows to two units and two bytes.
    EXPECT_EQ(toBytes(narrow).size(), narrow.size()) << "not all half width";
  }
}

// Half-width kana, kanji, Latin letters and the long mark pass through both ways. The katakana ヵ,
// ヶ and ヷ to ヺ also stay when hiragana is asked for.
TEST(StrConvKana, SwapsTheFullWidthBlocks) {
  expectConversions(kKatakana, {
                                   {u"がっこう", u"ガッコウ"},
                                   {u"ぁぃゃゎゔをん", u"ァィャヮヴヲン"},
                                   {u"ゝゞ", u"ヽヾ"},
                                   {u"カナ山aｶ゛ー", u"カナ山aｶ゛ー"},
                               });
  expectConversions(kHiragana, {
                                   {u"ガッコウ", u"がっこう"},
                                   {u"ァィャヮヴヲン", u"ぁぃゃゎゔをん"},
                                   {u"ヽヾ", u"ゝゞ"},
                                   {u"ヵヶヷヸヹヺー・", u"ヵヶヷヸヹヺー・"},
                                   {u"ｶﾞ山a", u"ｶﾞ山a"},
                               });
}

// A word begins at the start of the text or after a blank of either width, a tab, CR or LF. Its
// first character is raised and the rest lowered. A hyphen begins no word, and a digit or kana in
// first place uses up the start, so "1st" and "あabc" keep their small letters.
TEST(StrConvCase, UpperLowerProper) {
  expectConversions(kUpperCase, {{u"abc ａｂｃ あ", u"ABC ＡＢＣ あ"}});
  expectConversions(kLowerCase, {{u"ABC ＡＢＣ ア", u"abc ａｂｃ ア"}});
  expectConversions(kProperCase, {
                                     {u"hello world", u"Hello World"},
                                     {u"hELLO  wORLD", u"Hello  World"},
                                     {u"ｈｅｌｌｏ　ｗｏｒｌｄ", u"Ｈｅｌｌｏ　Ｗｏｒｌｄ"},
                                     {u"a\tb\r\nc", u"A\tB\r\nC"},
                                     {u"x-ray 1st", u"X-ray 1st"},
                                     {u"あabc", u"あabc"},
                                 });
}

// The width step changes place with its direction. Narrowing must follow the kana step, because
// hiragana has no half-width form: がっこう, ガッコウ, ｶﾞｯｺｳ. Widening must come before it, because the
// kana step ignores half width: ｶﾞｯｺｳ, ガッコウ, がっこう.
TEST(StrConvCombined, ConversionsChainInTheRuntimeOrder) {
  expectConversions(kNarrow | kKatakana, {{u"がっこう", u"ｶﾞｯｺｳ"}});
  expectConversions(kWide | kHiragana, {{u"ｶﾞｯｺｳ", u"がっこう"}});
  expectConversions(kWide | kKatakana, {{u"ｶﾞが", u"ガガ"}});
  expectConversions(kWide | kUpperCase, {{u"abc", u"ＡＢＣ"}});
  expectConversions(kNarrow | kLowerCase, {{u"ＡＢＣ", u"abc"}});
  expectConversions(kWide | kProperCase, {{u"hello world", u"Ｈｅｌｌｏ　Ｗｏｒｌｄ"}});
}

TEST(StrConvCombined, ConflictingOrUnknownFlagsRaiseError5) {
  for (int conversion : {kWide | kNarrow, kKatakana | kHiragana, 64, 128, 256}) {
    SCOPED_TRACE(conversion);
    try {
      StrConv(u"a", conversion);
      ADD_FAILURE() << "no error raised";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::kBadCallOrArgument);
    }
  }
}

// A phrase typed in half-width katakana is found in a text holding it in full width once the
// phrase is widened; the text itself is searched unchanged.
TEST(StrConvUse, WidenedPhraseFindsFullWidthText) {
  const Text text = u"結果のデータを読む";
  EXPECT_EQ(InStr(text, u"ﾃﾞｰﾀ"), 0);
  // The widened phrase データ starts at the fourth unit, after 結果の, and positions count from 1.
  EXPECT_EQ(InStr(text, StrConv(u"ﾃﾞｰﾀ", kWide)), 4);
  EXPECT_EQ(InStr(u"ABC", StrConv(u"abc", kUpperCase)), 1);
}

}  // namespace
}  // namespace platform
