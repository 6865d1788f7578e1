#include "speech/edit_phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/strings.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::Text;
using platform::toUtf8;

TEST(DescribeTextChange, NamesTheInsertedOverwrittenOrDeletedCharacters) {
  struct Case {
    Text oldText, newText, phrase;
  } cases[] = {
      {u"abc", u"abXc", u"X 挿入"},
      {u"abc", u"abcX", u"X"},  // typed at the end: the character alone
      {u"abc", u"aXc", u"X うわがき"},
      {u"abc", u"ac", u"b 削除"},
      {u"abc", u"ab", u"c 削除"},  // a deletion at the end keeps its word
      {u"ab", u"abb", u"b"},       // the texts agree up to the old end
      {u"aaa", u"aaaa", u"a"},
      {u"ab", u"a123b", u"123 挿入"},  // a paste
      {u"", u"abc", u"abc"},
      {u"abc", u"", u"abc 削除"},
      {u"a12b", u"a1b", u"2 削除"},
      {u"abcd", u"aXYd", u"XY うわがき"},
      {u"abcd", u"XbcY", u"XbcY うわがき"},  // from the first to the last difference
      {u"abab", u"abXb", u"X うわがき"},
      {u"山田", u"山本田", u"本 挿入"},
      {u"ａ", u"a", u"a うわがき"},  // width counts
      {u"a", u"A", u"A うわがき"},   // so does case
      {u"abc", u"abc", u""},         // nothing changed: nothing to say
      {u"", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.oldText) + " -> " + toUtf8(c.newText));
    EXPECT_EQ(describeTextChange(c.oldText, c.newText), c.phrase);
  }
}

TEST(DescribeCellChange, AddsTheBytesLeftInTheItem) {
  struct Case {
    Text oldText, newText;
    int itemWidth;
    Text boxText, phrase;
  } cases[] = {
      {u"山", u"山田", 10, u"山田", u"田 ざん6バイト"},  // full-width characters take two bytes
      {u"ｱ", u"ｱｲ", 4, u"ｱｲ", u"ｲ ざん2バイト"},         // half-width kana take one
      {u"abc", u"aXc", 3, u"aXc", u"X うわがき ざん0バイト"},
      {u"ab", u"abc", 2, u"abc", u"c ざん-1バイト"},  // more than the item holds
      {u"ab", u"a", 8, u"a", u"b 削除 ざん7バイト"},
      {u"ab", u"ab", 8, u"ab", u" ざん6バイト"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.oldText) + " -> " + toUtf8(c.newText));
    EXPECT_EQ(describeCellChange(c.oldText, c.newText, c.itemWidth, c.boxText), c.phrase);
  }
}

TEST(DescribeCaretPosition, LineColumnAndTheTextAroundTheCaret) {
  const Text lines = u"ab\r\ncd\r\nef";  // a b CR LF c d CR LF e f
  struct Case {
    Text text;
    int caret;
    Text spoken;
  } cases[] = {
      {u"abcdefghijklmnop", 0, u"先頭ぎょう 1もじめキャレットabcdefghij"},
      {u"abcdef", 3, u" 4もじめabcキャレットdef"},
      {u"abcdef", 6, u" 7もじめabcdefキャレット"},
      {u"0123456789ABCDEFGHIJKLMN", 12, u" 13もじめ23456789ABキャレットCDEFGHIJKL"},
      {u"", 0, u"先頭ぎょう 1もじめキャレット"},
      {lines, 0, u"先頭ぎょう1ぎょう 1もじめキャレットab\r"},
      {lines, 2, u"1ぎょう 3もじめabキャレット\r"},
      {lines, 3, u"1ぎょう 1もじめキャレット\ncd\r"},  // between CR and LF: still line 1
      {lines, 4, u"2ぎょう 1もじめキャレットcd\r"},
      {lines, 5, u"2ぎょう 2もじめcキャレットd\r"},
      {lines, 8, u"最終ぎょう 1もじめキャレットef"},
      {lines, 10, u"最終ぎょう 3もじめefキャレット"},
      {u"\nab", 3, u" 3もじめabキャレット"},  // line feeds at the line start are not counted
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.text) + " @" + std::to_string(c.caret));
    EXPECT_EQ(describeCaretPosition(c.text, c.caret), c.spoken);
  }
}

constexpr int kShift = 16, kPageDown = 34, kLeft = 37, kRight = 39, kS = 83, kF12 = 123;
const Text kTag = u"<t>";
const Text kPause = u"。";
const Text kNameBoxSuffix = u"ﾃｷｽﾄﾎﾞｯｸｽ 名前";
const Text kSelectedWords = u"ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.ｶｰｿﾙﾜ ﾖﾐｱｹﾞｹﾞﾝｺｳﾉ ";

KeyUpSpeech keyUp(int keyCode, int shift, const TextBoxState& box, long remembered) {
  return describeTextKeyUp(keyCode, shift, box, remembered, kNameBoxSuffix, kTag, kPause);
}

// Each step is one key release; the remembered selection length runs from one to the next.
struct SelectionStep {
  int keyCode;
  int selStart, selLength;
  Text selected, endPhrase;
};

void expectSelectionSpeech(std::u16string_view text, const std::vector<SelectionStep>& steps) {
  long remembered = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(std::to_string(step.keyCode) + " length " + std::to_string(step.selLength));
    const KeyUpSpeech result =
        keyUp(step.keyCode, 1, {text, step.selStart, step.selLength}, remembered);
    EXPECT_EQ(result.speech, kTag + step.selected + kPause + kSelectedWords + step.endPhrase);
    EXPECT_EQ(result.rememberedSelLength, step.selLength);
    remembered = result.rememberedSelLength;
  }
}

TEST(DescribeTextKeyUp, SelectionSaysOnWhichEndTheCaretStands) {
  const Text end = u" ｵﾜﾘﾆ ｱﾘﾏｽ";
  const Text start = u" ﾊｼﾞﾒﾆ ｱﾘﾏｽ";
  {
    SCOPED_TRACE("right, right, left: the caret stays at the right end");
    expectSelectionSpeech(
        u"abcd", {{kRight, 1, 1, u"b", end}, {kRight, 1, 2, u"bc", end}, {kLeft, 1, 1, u"b", end}});
  }
  {
    SCOPED_TRACE("left, left, right: the caret stays at the left end");
    expectSelectionSpeech(
        u"abcd",
        {{kLeft, 2, 1, u"c", start}, {kLeft, 1, 2, u"bc", start}, {kRight, 2, 1, u"c", start}});
  }
  {
    SCOPED_TRACE("a selection that cannot grow any further names no end");
    expectSelectionSpeech(u"ab", {{kRight, 1, 1, u"b", end}, {kRight, 1, 1, u"b", u""}});
  }
}

TEST(DescribeTextKeyUp, EmptySelectionOrBoxSaysNothingAndForgetsTheLength) {
  struct Case {
    Text text;
    int keyCode, shift, selStart, selLength;
    long remembered, rememberedAfter;
  } cases[] = {
      {u"", kLeft, 1, 0, 0, 0, 0},         // Shift+Left in an empty box
      {u"", kRight, 1, 0, 0, 3, 0},        // a box without a selection forgets another box's
      {u"abc", kLeft, 1, 1, 0, 1, 0},      // the selection shrank to nothing
      {u"abc", 65, 0, 0, 2, 2, 2},         // another key keeps a live selection's length
      {u"abc", kLeft, 2, 0, 2, 2, 2},      // Ctrl+Left
      {u"abc", kPageDown, 0, 0, 0, 0, 0},  // PageDown without Shift
      {u"abc", kS, 2, 0, 0, 0, 0},         // Ctrl+S without Shift
      {u"abc", kF12, 1, 0, 0, 0, 0},       // Shift+F12
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.text) + " key " + std::to_string(c.keyCode));
    const KeyUpSpeech result =
        keyUp(c.keyCode, c.shift, {c.text, c.selStart, c.selLength}, c.remembered);
    EXPECT_EQ(result.speech, std::nullopt);
    EXPECT_EQ(result.rememberedSelLength, c.rememberedAfter);
  }
}

TEST(DescribeTextKeyUp, WholeTextCaretCharacterAndCaretPosition) {
  struct Case {
    int keyCode, shift;
    TextBoxState box;
    Text spoken;
  } cases[] = {
      {kPageDown, 1, {u"abc", 1}, kTag + u"abc" + kNameBoxSuffix},
      {kS, 3, {u"abc", 1}, kTag + u"abc" + kNameBoxSuffix},
      {kF12, 0, {u"ab\r\ncd", 5}, u"最終ぎょう 2もじめcキャレットd"},
      {kLeft, 0, {u"a!b", 1}, u"ﾊﾝｶｸ 感嘆符 "},
      {kRight, 0, {u"a!b", 3}, u""},  // after the last character only the end marker is heard
      {kShift, 0, {u" abc ", 0}, u" abc "},
      {kShift, 1, {u"   ", 0}, u"ブランク"},
      {kShift, 0, {u"", 0}, u"ブランク"},
      {kShift, 0, {u"　", 0}, u"　"},  // a full-width blank is text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.box.text) + " key " + std::to_string(c.keyCode));
    const KeyUpSpeech result = keyUp(c.keyCode, c.shift, c.box, 0);
    EXPECT_EQ(result.speech, c.spoken);
    EXPECT_EQ(result.rememberedSelLength, 0);
  }
}

// The caret line as the rich text boxes have always computed it, from whole copies of the text
// and the backwards search: what caretLine must give at every caret.
Text caretLineByTheBook(const Text& text, int caret) {
  using platform::Mid;
  const int lineEnd = platform::InStr(caret + 1, text, u"\r");
  Text after = lineEnd != 0 ? Mid(text, caret + 1, lineEnd - caret) : Mid(text, caret + 1);
  Text before = platform::Left(text, caret);
  const int r = rinstrS(before, u"\r", 1);
  Text start = r == 0 ? before : Mid(before, r + 2);
  if (start.starts_with(u'\r')) start = Mid(start, 3);
  if (start.starts_with(u'\n')) start = Mid(start, 2);
  return start + after;
}

TEST(CaretLine, TheWholeLineWithItsCarriageReturnWhereverTheCaretStands) {
  const Text text = u"abc\r\ndef\r\nghi";
  struct Case {
    int caret;
    Text line;
  } cases[] = {
      {0, u"abc\r"},   {2, u"abc\r"}, {3, u"abc\r"},  // the caret before the line's CR
      {5, u"def\r"},   {7, u"def\r"}, {10, u"ghi"},   // the last line has no CR
      {13, u"ghi"},                                   // the caret at the very end
      {4, u"\ndef\r"},  // between CR and LF: the LF starts the next line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caret);
    EXPECT_EQ(caretLine(text, c.caret), c.line);
  }
  EXPECT_EQ(caretLine(u"", 0), u"");
  EXPECT_EQ(caretLine(u"a\rb", 2), u"b");       // a lone CR ends a line too
  EXPECT_EQ(caretLine(u"\r\r\nx", 2), u"\nx");  // CR CR: the search stops at the first
}

TEST(CaretLine, AgreesWithTheBackwardsSearchAtEveryCaret) {
  const Text texts[] = {
      u"abc\r\ndef\r\nghi",       u"\r\n\r\n", u"a\rb\r\rc\r\n", u"\r\r\n\n\r", u"x", u"\n\nab\r",
      u"山田\r\n\r\n 　\r\n太郎",
  };
  for (const Text& text : texts) {
    for (int caret = 0; caret <= platform::Len(text); ++caret) {
      SCOPED_TRACE(toUtf8(text) + " at " + std::to_string(caret));
      EXPECT_EQ(caretLine(text, caret), caretLineByTheBook(text, caret));
    }
  }
}

TEST(DescribeCaretLine, FirstMiddleLastAndBlankLines) {
  const Text end = u"。｡.";
  const Text abc = u"abc\r\ndef\r\nghi";
  // A text of 200 characters whose second line starts at 90.
  const Text twoHundred = Text(88, u'a') + u"\r\n" + Text(50, u'b') + u"\r\n" + Text(58, u'c');
  struct Case {
    Text text;
    int caret;
    Text said;
  } cases[] = {
      {u"", 0, u"先頭ぎょう最終ぎょう空行"},  // the empty box
      {u"abc", 0, u"先頭ぎょう最終ぎょうabc"},
      {abc, 0, u"先頭ぎょうabc\r"},
      {abc, 10, u"最終ぎょうghi"},
      {abc, 12, u"最終ぎょうghi"},  // the whole last line, not the part before the caret
      {u"abc\r\ndef", 5, u"最終ぎょうdef"},
      {abc, 5, u"def\r 38パーセント位置"},
      {twoHundred, 90, Text(50, u'b') + u"\r 45パーセント位置"},
      {u"a\r\nbc\r\nd", 1, u"a\r 12パーセント位置"},   // 12.5: halves go to the even side
      {u"a\r\nbc\r\nd", 3, u"bc\r 38パーセント位置"},  // 37.5
      {u"abc\r\n\r\ndef", 5, u"空行 50パーセント位置"},
      {u"abc\r\n  \r\ndef", 5, u"空行 42パーセント位置"},  // blanks only
      {u"abc\r\n\r\n", 7, u"最終ぎょう空行"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.text) + " at " + std::to_string(c.caret));
    EXPECT_EQ(describeCaretLine(c.text, c.caret, end), c.said + end);
  }
}

TEST(DescribeCaretLine, ALineOfAHundredThousandCharactersIsSaidWhole) {
  const Text line = Text(100000, u'山');
  EXPECT_EQ(describeCaretLine(u"x\r\n" + line + u"\r\nz", 3, u""), line + u"\r 0パーセント位置");
}

}  // namespace
}  // namespace zob
