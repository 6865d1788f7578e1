#include "speech/character_names.h"

#include <gtest/gtest.h>

#include <map>

namespace zob {
namespace {

using platform::Text;
using platform::toUtf8;

// The vocabulary transcribed a second time, apart from the implementation's tables: a typo in
// either copy makes the two disagree.

struct CodeCase {
  int code;
  Text name;
};
const CodeCase kHalfWidthSymbolNames[] = {
    {32, u"ﾊﾝｶｸ ｽﾍﾟｰｽ"},   {33, u"ﾊﾝｶｸ 感嘆符 "},      {34, u"ﾊﾝｶｸ ﾀﾞﾌﾞﾙｺｰﾃｰｼｮﾝ"},
    {35, u"ﾊﾝｶｸ ｼｬｰﾌﾟ"},   {36, u"ﾊﾝｶｸ ﾄﾞﾙ"},          {37, u"ﾊﾝｶｸ ﾊﾟｰｾﾝﾄ"},
    {38, u"ﾊﾝｶｸ ｱﾝﾄﾞ"},    {39, u"ﾊﾝｶｸ ｼﾝｸﾞﾙｺｰﾃｰｼｮﾝ"}, {40, u"ﾊﾝｶｸ ｶｯｺﾊｼﾞﾒ"},
    {41, u"ﾊﾝｶｸ ｶｯｺﾄｼﾞ"},  {42, u"ﾊﾝｶｸ ｱｽﾀ"},          {43, u"ﾊﾝｶｸ ﾌﾟﾗｽ"},
    {44, u"ﾊﾝｶｸ ｺﾝﾏ"},     {45, u"ﾊﾝｶｸ ﾏｲﾅｽ"},         {46, u"ﾊﾝｶｸ ﾋﾟﾘｵﾄﾞ"},
    {47, u"ﾊﾝｶｸ ｽﾗｰ"},     {58, u"ﾊﾝｶｸ ｺﾛﾝ"},          {59, u"ﾊﾝｶｸ ｾﾐｺﾛﾝ"},
    {60, u"ﾊﾝｶｸ ｼｮｳﾅﾘ"},   {61, u"ﾊﾝｶｸ ｲｺｰﾙ"},         {62, u"ﾊﾝｶｸ ﾀﾞｲﾅﾘ"},
    {63, u"ﾊﾝｶｸ ｷﾞﾓﾝﾌ"},   {64, u"ﾊﾝｶｸ ｱｯﾄﾏｰｸ"},       {91, u"ﾊﾝｶｸ ｶｸｶｯｺﾊｼﾞﾒ"},
    {92, u"ﾊﾝｶｸ ｴﾝ"},      {93, u"ﾊﾝｶｸ ｶｸｶｯｺﾄｼﾞ"},     {94, u"ﾊﾝｶｸ ﾍﾞｷｼﾞｮｳ"},
    {95, u"ﾊﾝｶｸ ｱﾝﾀﾞｰﾊﾞ"}, {96, u"ﾊﾝｶｸ ｱｸｾﾝﾄﾏｰｸ"},     {123, u"ﾊﾝｶｸ ﾀﾞｲｶｯｺﾊｼﾞﾒ"},
    {124, u"ﾊﾝｶｸ ﾀﾃｾﾝ"},   {125, u"ﾊﾝｶｸ ﾀﾞｲｶｯｺﾄｼﾞ"},   {126, u"ﾊﾝｶｸ ﾅｶﾃﾝ"},
};

struct CharCase {
  Text ch;
  Text name;
};
// Half-width kana and marks, full-width symbols and small katakana.
const CharCase kCharacterNames[] = {
    {u"ｰ", u"ﾊﾝｶｸﾁｮｳｵﾝｷｺﾞｳ"},
    {u"｡", u"ﾊﾝｶｸﾏﾙ"},
    {u"､", u"ﾊﾝｶｸﾃﾝ"},
    {u"｢", u"ﾊﾝｶｸｶｷﾞｶｯｺﾊｼﾞﾒ"},
    {u"｣", u"ﾊﾝｶｸｶｷﾞｶｯｺﾄｼﾞ"},
    {u"ﾞ", u"ﾊﾝｶｸﾀﾞｸﾃﾝ"},
    {u"ﾟ", u"ﾊﾝｶｸﾊﾝﾀﾞｸﾃﾝ"},
    {u"ｧ", u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ｱ"},
    {u"ｨ", u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ｲ"},
    {u"ｩ", u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ｳ"},
    {u"ｪ", u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ｴ"},
    {u"ｫ", u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ｵ"},
    {u"ｯ", u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ﾂ"},
    {u"ｬ", u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ﾔ"},
    {u"ｭ", u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ﾕ"},
    {u"ｮ", u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ﾖ"},
    {u"。", u"ﾏﾙ"},
    {u"％", u"ﾊﾟｰｾﾝﾄ"},
    {u"、", u"ﾃﾝ"},
    {u"｛", u"ﾀﾞｲｶｯｺﾊｼﾞﾒ"},
    {u"「", u"ｶｯｺﾊｼﾞﾒ"},
    {u"｝", u"ﾀﾞｲｶｯｺﾄｼﾞ"},
    {u"」", u"ｶｯｺﾄｼﾞ"},
    {u"［", u"ｶｸｶｯｺﾊｼﾞﾒ"},
    {u"・", u"ﾅｶﾃﾝ"},
    {u"］", u"ｶｸｶｯｺﾄｼﾞ"},
    {u"＜", u"ｼｮｳﾅﾘ"},
    {u"＊", u"ｱｽﾀﾘｽｸ"},
    {u"＞", u"ﾀﾞｲﾅﾘ"},
    {u"＠", u"ｱｯﾄﾏｰｸ"},
    {u"？", u"ｷﾞﾓﾝﾌ"},
    {u"：", u"ｺﾛﾝ"},
    {u"！", u"ｶﾝﾀﾝﾌ"},
    {u"；", u"ｾﾐｺﾛﾝ"},
    {u"＋", u"ﾌﾟﾗｽ"},
    {u"｜", u"ﾀﾃｾﾝ"},
    {u"―", u"ﾏｲﾅｽ"},
    {u"＆", u"ｱﾝﾄﾞ"},
    {u"＝", u"ｲｺｰﾙ"},
    {u"～", u"ﾅﾐｾﾝのｶﾗ"},
    {u"（", u"ｶｯｺﾊｼﾞﾒ"},
    {u"ー", u"ﾁｮｳｵﾝｷｺﾞｳ"},
    {u"）", u"ｶｯｺﾄｼﾞ"},
    {u"．", u"ﾋﾟﾘｵﾄﾞ"},
    {u"＃", u"ｲｹﾞﾀ"},
    {u"／", u"ｽﾗｯｼｭ"},
    {u"＄", u"＄"},
    {u"，", u"ｺﾝﾏ"},
    {u"￥", u"ｴﾝ"},
    {u"ァ", u"ｶﾀｶﾅﾁｲｻｲ ｱ"},
    {u"ィ", u"ｶﾀｶﾅﾁｲｻｲ ｲ"},
    {u"ゥ", u"ｶﾀｶﾅﾁｲｻｲ ｳ"},
    {u"ェ", u"ｶﾀｶﾅﾁｲｻｲ ｴ"},
    {u"ォ", u"ｶﾀｶﾅﾁｲｻｲ ｵ"},
    {u"ッ", u"ｶﾀｶﾅﾁｲｻｲ ﾂ"},
    {u"ャ", u"ｶﾀｶﾅﾁｲｻｲ ﾔ"},
    {u"ュ", u"ｶﾀｶﾅﾁｲｻｲ ﾕ"},
    {u"ョ", u"ｶﾀｶﾅﾁｲｻｲ ﾖ"},
    {u"ｦ", u"ﾊﾝｶｸｶﾀｶﾅｦ"},
};

const Text kLetterReadings[26] = {u"ｴｰ",  u"ﾋﾞｰ",     u"ｼｰ",   u"ﾃﾞｨｰ", u"ｲｰ",  u"ｴﾌ",  u"ｼﾞｰ",
                                  u"ｴｯﾁ", u"ｱｲ",      u"ｼﾞｪｲ", u"ｹｰ",   u"ｴﾙ",  u"ｴﾑ",  u"ｴﾇ",
                                  u"ｵｰ",  u"ﾋﾟｰ",     u"ｷｭｳ",  u"ｱｰﾙ",  u"ｴｽ",  u"ﾃｨｰ", u"ﾕｰ",
                                  u"ﾌﾞｨ", u"ﾀﾞﾌﾞﾘｭｰ", u"ｴｯｸｽ", u"ﾜｲ",   u"ｾﾞｯﾄ"};

struct LetterCase {
  char16_t a;  // the form of A; the other letters follow it
  Text prefix;
};
const LetterCase kLetterForms[] = {
    {u'A', u"ｵｵﾓｼﾞ"},
    {u'a', u"ｺﾓｼﾞ"},
    {u'Ａ', u"ｾﾞﾝｶｸｵｵﾓｼﾞ"},
    {u'ａ', u"ｾﾞﾝｶｸｺﾓｼﾞ"},
};

struct RunCase {
  char16_t first, last;
  Text prefix;
};
// Named by a word and the character itself; the small katakana inside the last run keep their
// own names above.
const RunCase kCharacterRuns[] = {
    {u'\uFF71', u'\uFF9D', u"ﾊﾝｶｸｶﾀｶﾅ"},
    {u'０', u'９', u"ｾﾞﾝｶｸ "},
    {u'\u30A2', u'\u30F3', u"ｶﾀｶﾅ "},
};

// Every named character of the tables above with its expected name.
std::map<Text, Text> expectedNames() {
  std::map<Text, Text> names;
  for (const auto& c : kHalfWidthSymbolNames) names[Text(1, char16_t(c.code))] = c.name;
  for (const auto& form : kLetterForms) {
    for (int i = 0; i < 26; ++i)
      names[Text(1, char16_t(form.a + i))] = form.prefix + kLetterReadings[i];
  }
  for (const auto& run : kCharacterRuns) {
    for (char16_t ch = run.first; ch <= run.last; ++ch) names[Text(1, ch)] = run.prefix + ch;
  }
  for (const auto& c : kCharacterNames) names[c.ch] = c.name;  // small katakana override the run
  return names;
}

TEST(CharReading, EveryNamedCharacterOfTheVocabulary) {
  const std::map<Text, Text> names = expectedNames();
  for (const auto& [ch, name] : names) {
    SCOPED_TRACE(toUtf8(ch));
    EXPECT_EQ(charReading(ch), name);
  }
}

// Catches a name given where the vocabulary has none (a run one too long, a stray row).
TEST(CharReading, NoOtherCharacterIsNamed) {
  const std::map<Text, Text> names = expectedNames();
  std::map<int, Text> symbolByCode;
  for (const auto& c : kHalfWidthSymbolNames) symbolByCode[c.code] = c.name;
  for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
    const Text ch(1, char16_t(unit));
    if (names.contains(ch)) continue;
    const Text reading = charReading(ch);
    if (reading == ch) continue;
    // Only a character that CP932 writes with a half-width symbol's code may be named here.
    const Text sameByte = platform::toText(platform::toBytes(ch));
    ASSERT_EQ(sameByte.size(), 1u) << std::hex << unsigned(unit);
    ASSERT_TRUE(symbolByCode.contains(sameByte[0])) << std::hex << unsigned(unit);
    EXPECT_NE(sameByte, u"?") << std::hex << unsigned(unit);
    EXPECT_EQ(reading, symbolByCode[sameByte[0]]) << std::hex << unsigned(unit);
  }
}

TEST(CharReading, NamesFollowTheCodePageAndKeepWhatHasNoName) {
  struct Case {
    Text ch, name;
  } cases[] = {
      {u"\u00A5", u"ﾊﾝｶｸ ｴﾝ"},         // the yen sign is written with the backslash's code
      {u"\u203E", u"ﾊﾝｶｸ ﾅｶﾃﾝ"},       // the overline is written with the tilde's code
      {u"é", u"é"},                    // CP932 cannot hold it: no code, so not "?"
      {u"\U0001F600", u"\U0001F600"},  // two units are two characters
      {u"\u301C", u"\u301C"},          // the wave dash is not the full-width tilde of the table
      {u"漢", u"漢"},
      {u"あ", u"あ"},
      {u"5", u"5"},
      {u"･", u"･"},
      {u"ヴ", u"ヴ"},
      {u"ヮ", u"ｶﾀｶﾅ ヮ"},
      {u"ab", u"ab"},
      {u"!a", u"!a"},
      {u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.ch));
    EXPECT_EQ(charReading(c.ch), c.name);
  }
}

TEST(DescribeCaretChar, NamesTheCharacterAfterTheCaret) {
  struct Case {
    Text text;
    int selStart;
    Text spoken;
  } cases[] = {
      {u"a!Ｂ", 0, u"ｺﾓｼﾞｴｰ"}, {u"a!Ｂ", 1, u"ﾊﾝｶｸ 感嘆符 "}, {u"a!Ｂ", 2, u"ｾﾞﾝｶｸｵｵﾓｼﾞﾋﾞｰ"},
      {u"a!Ｂ", 3, u""},  // after the last character only the end marker is heard
      {u"", 0, u""},           {u"山田", 1, u"田"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.text) + " @" + std::to_string(c.selStart));
    EXPECT_EQ(describeCaretChar(c.text, c.selStart), c.spoken);
  }
}

}  // namespace
}  // namespace zob
