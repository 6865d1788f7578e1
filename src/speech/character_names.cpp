/*
 * Finds the name of a single character by trying constant tables in a fixed order, where the first
 * hit wins. Half-width symbols are matched by code, then marks, symbols and small kana by the
 * character itself, then letters, and last the runs named by a prefix. nameOf holds that order;
 * charReading lets only one-unit texts through to it and falls back to the text it was given. No
 * state is kept between calls.
 */
#include "speech/character_names.h"

#include <array>
#include <optional>

namespace zob {

using platform::Text;

namespace {

struct CodeName {
  int code;
  std::u16string_view name;
};

struct CharName {
  char16_t ch;
  std::u16string_view name;
};

// A run of characters whose name is a fixed word followed by the character itself.
struct PrefixedRun {
  char16_t first;
  // Inclusive, unlike the end of a LetterRun, which follows from the number of readings.
  char16_t last;
  std::u16string_view prefix;
};

// A run of 26 letters A to Z; the name is the prefix followed by the letter's reading.
struct LetterRun {
  // The distance of a letter from here is its index in kLetterReadings, so the letters must be
  // consecutive.
  char16_t first;
  std::u16string_view prefix;
};

// By CP932 code, so that whatever the code page writes with these codes is named alike.
constexpr CodeName kHalfWidthSymbols[] = {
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

// Readings of A to Z, shared by half-width and full-width letters of either case.
constexpr std::array<std::u16string_view, 26> kLetterReadings = {
    u"ｴｰ",   u"ﾋﾞｰ", u"ｼｰ", u"ﾃﾞｨｰ", u"ｲｰ",      u"ｴﾌ",   u"ｼﾞｰ", u"ｴｯﾁ",  u"ｱｲ",
    u"ｼﾞｪｲ", u"ｹｰ",  u"ｴﾙ", u"ｴﾑ",   u"ｴﾇ",      u"ｵｰ",   u"ﾋﾟｰ", u"ｷｭｳ",  u"ｱｰﾙ",
    u"ｴｽ",   u"ﾃｨｰ", u"ﾕｰ", u"ﾌﾞｨ",  u"ﾀﾞﾌﾞﾘｭｰ", u"ｴｯｸｽ", u"ﾜｲ",  u"ｾﾞｯﾄ",
};

constexpr LetterRun kLetterRuns[] = {
    {u'A', u"ｵｵﾓｼﾞ"},
    {u'a', u"ｺﾓｼﾞ"},
    {u'Ａ', u"ｾﾞﾝｶｸｵｵﾓｼﾞ"},
    {u'ａ', u"ｾﾞﾝｶｸｺﾓｼﾞ"},
};

// None of these lies between ｱ and ﾝ, so their place before the prefixed runs is not essential, as
// it is for the full-width small katakana.
constexpr CharName kHalfWidthKanaAndMarks[] = {
    {u'ｰ', u"ﾊﾝｶｸﾁｮｳｵﾝｷｺﾞｳ"},  {u'｡', u"ﾊﾝｶｸﾏﾙ"},         {u'､', u"ﾊﾝｶｸﾃﾝ"},
    {u'｢', u"ﾊﾝｶｸｶｷﾞｶｯｺﾊｼﾞﾒ"}, {u'｣', u"ﾊﾝｶｸｶｷﾞｶｯｺﾄｼﾞ"},  {u'ﾞ', u"ﾊﾝｶｸﾀﾞｸﾃﾝ"},
    {u'ﾟ', u"ﾊﾝｶｸﾊﾝﾀﾞｸﾃﾝ"},    {u'ｦ', u"ﾊﾝｶｸｶﾀｶﾅｦ"},      {u'ｧ', u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ｱ"},
    {u'ｨ', u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ｲ"}, {u'ｩ', u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ｳ"}, {u'ｪ', u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ｴ"},
    {u'ｫ', u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ｵ"}, {u'ｯ', u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ﾂ"}, {u'ｬ', u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ﾔ"},
    {u'ｭ', u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ﾕ"}, {u'ｮ', u"ﾊﾝｶｸｶﾀｶﾅﾁｲｻｲ ﾖ"},
};

constexpr CharName kFullWidthSymbols[] = {
    {u'。', u"ﾏﾙ"},        {u'、', u"ﾃﾝ"},        {u'「', u"ｶｯｺﾊｼﾞﾒ"},    {u'」', u"ｶｯｺﾄｼﾞ"},
    {u'・', u"ﾅｶﾃﾝ"},      {u'＜', u"ｼｮｳﾅﾘ"},     {u'＞', u"ﾀﾞｲﾅﾘ"},      {u'？', u"ｷﾞﾓﾝﾌ"},
    {u'！', u"ｶﾝﾀﾝﾌ"},     {u'＋', u"ﾌﾟﾗｽ"},      {u'―', u"ﾏｲﾅｽ"},        {u'＝', u"ｲｺｰﾙ"},
    {u'（', u"ｶｯｺﾊｼﾞﾒ"},   {u'）', u"ｶｯｺﾄｼﾞ"},    {u'＃', u"ｲｹﾞﾀ"},       {u'＄', u"＄"},
    {u'￥', u"ｴﾝ"},        {u'％', u"ﾊﾟｰｾﾝﾄ"},    {u'｛', u"ﾀﾞｲｶｯｺﾊｼﾞﾒ"}, {u'｝', u"ﾀﾞｲｶｯｺﾄｼﾞ"},
    {u'［', u"ｶｸｶｯｺﾊｼﾞﾒ"}, {u'］', u"ｶｸｶｯｺﾄｼﾞ"},  {u'＊', u"ｱｽﾀﾘｽｸ"},     {u'＠', u"ｱｯﾄﾏｰｸ"},
    {u'：', u"ｺﾛﾝ"},       {u'；', u"ｾﾐｺﾛﾝ"},     {u'｜', u"ﾀﾃｾﾝ"},       {u'＆', u"ｱﾝﾄﾞ"},
    {u'～', u"ﾅﾐｾﾝのｶﾗ"},  {u'ー', u"ﾁｮｳｵﾝｷｺﾞｳ"}, {u'．', u"ﾋﾟﾘｵﾄﾞ"},     {u'／', u"ｽﾗｯｼｭ"},
    {u'，', u"ｺﾝﾏ"},
};

// Listed before the katakana run below, which they lie inside.
constexpr CharName kFullWidthSmallKatakana[] = {
    {u'ァ', u"ｶﾀｶﾅﾁｲｻｲ ｱ"}, {u'ィ', u"ｶﾀｶﾅﾁｲｻｲ ｲ"}, {u'ゥ', u"ｶﾀｶﾅﾁｲｻｲ ｳ"},
    {u'ェ', u"ｶﾀｶﾅﾁｲｻｲ ｴ"}, {u'ォ', u"ｶﾀｶﾅﾁｲｻｲ ｵ"}, {u'ッ', u"ｶﾀｶﾅﾁｲｻｲ ﾂ"},
    {u'ャ', u"ｶﾀｶﾅﾁｲｻｲ ﾔ"}, {u'ュ', u"ｶﾀｶﾅﾁｲｻｲ ﾕ"}, {u'ョ', u"ｶﾀｶﾅﾁｲｻｲ ﾖ"},
};

// The bounds follow Unicode order: ア to ン takes in voiced letters too, so ガ becomes "ｶﾀｶﾅ ガ",
// while ヴ comes after ン and keeps its own form.
constexpr PrefixedRun kPrefixedRuns[] = {
    {u'ｱ', u'ﾝ', u"ﾊﾝｶｸｶﾀｶﾅ"},
    {u'０', u'９', u"ｾﾞﾝｶｸ "},
    {u'ア', u'ン', u"ｶﾀｶﾅ "},
};

constexpr int kCodeOfQuestionMark = 63;

// The CP932 code, or nothing for a character that CP932 can only replace by "?".
std::optional<int> cp932Code(std::u16string_view ch) {
  const int code = platform::Asc(ch);
  // A real "?" gives 63 as well, so the character itself has to decide; without this test every
  // character CP932 cannot hold would be spoken as a question mark.
  if (code == kCodeOfQuestionMark && ch != u"?") return std::nullopt;
  return code;
}

// Nothing is returned both for a character without a code and for a code without a row, such as 65
// for "A"; nameOf goes on to the other tables either way.
std::optional<Text> symbolNameByCode(std::u16string_view ch) {
  const std::optional<int> code = cp932Code(ch);
  if (!code) return std::nullopt;
  for (const CodeName& row : kHalfWidthSymbols) {
    if (row.code == *code) return Text(row.name);
  }
  return std::nullopt;
}

template <std::size_t N>
std::optional<Text> nameInTable(const CharName (&table)[N], char16_t ch) {
  for (const CharName& row : table) {
    if (row.ch == ch) return Text(row.name);
  }
  return std::nullopt;
}

// For "c" the second run matches, c - a is 2, and the result is "ｺﾓｼﾞ" followed by "ｼｰ".
std::optional<Text> letterName(char16_t ch) {
  for (const LetterRun& run : kLetterRuns) {
    if (ch >= run.first && ch < run.first + kLetterReadings.size()) {
      return Text(run.prefix) + Text(kLetterReadings[ch - run.first]);
    }
  }
  return std::nullopt;
}

std::optional<Text> prefixedName(char16_t ch) {
  for (const PrefixedRun& run : kPrefixedRuns) {
    if (ch >= run.first && ch <= run.last) return Text(run.prefix) + ch;
  }
  return std::nullopt;
}

// Needs a text that is not empty, because front() has no defined result on an empty view;
// charReading sees to that.
std::optional<Text> nameOf(std::u16string_view ch) {
  if (auto name = symbolNameByCode(ch)) return name;
  const char16_t unit = ch.front();
  if (auto name = nameInTable(kHalfWidthKanaAndMarks, unit)) return name;
  if (auto name = nameInTable(kFullWidthSymbols, unit)) return name;
  // Must stay ahead of prefixedName, which would otherwise name ッ "ｶﾀｶﾅ ッ" instead of "ｶﾀｶﾅﾁｲｻｲ
  // ﾂ".
  if (auto name = nameInTable(kFullWidthSmallKatakana, unit)) return name;
  if (auto name = letterName(unit)) return name;
  return prefixedName(unit);
}

}  // namespace

Text charReading(std::u16string_view ch) {
  // The size counts UTF-16 units, so a character stored as a surrogate pair also comes back
  // unchanged here.
  if (ch.size() != 1) return Text(ch);
  return nameOf(ch).value_or(Text(ch));
}

Text describeCaretChar(std::u16string_view text, int selStart) {
  // Mid counts from 1, hence the + 1: with "ab" and selStart 1 it takes "b".
  return charReading(platform::Mid(text, selStart + 1, 1));
}

}  // namespace zob
