#include "reader/voice_text.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "reader/code_points.h"

namespace reader {
namespace {

// The half-width katakana U+FF61..U+FF9D in their full-width forms.
constexpr std::u32string_view kFullWidthKatakana =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
    U"マミムメモヤユヨラリルレロワン";
constexpr char32_t kVoicedMark = U'ﾞ';
constexpr char32_t kSemiVoicedMark = U'ﾟ';

// The key names and Latin words the program says, lower case, with what a Japanese screen reader
// says for them.
constexpr std::pair<std::string_view, std::string_view> kLatinWords[] = {
    {"ctrl", "コントロール"},
    {"ctr", "コントロール"},
    {"control", "コントロール"},
    {"shift", "シフト"},
    {"shft", "シフト"},
    {"alt", "オルト"},
    {"enter", "エンター"},
    {"esc", "エスケープ"},
    {"escape", "エスケープ"},
    {"tab", "タブ"},
    {"home", "ホーム"},
    {"end", "エンド"},
    {"pageup", "ページアップ"},
    {"pagedown", "ページダウン"},
    {"ins", "インサート"},
    {"insert", "インサート"},
    {"del", "デリート"},
    {"delete", "デリート"},
    {"cr", "シーアール"},
    {"id", "アイディー"},
    {"window", "ウィンドウ"},
    {"ok", "オーケー"},
    {"zob", "ゾブ"},
    {"kekka", "ケッカ"},
    {"text", "テキスト"},
    {"on", "オン"},
    {"off", "オフ"},
    {"skip", "スキップ"},
    {"f1", "エフイチ"},
    {"f2", "エフニ"},
    {"f3", "エフサン"},
    {"f4", "エフヨン"},
    {"f5", "エフゴ"},
    {"f6", "エフロク"},
    {"f7", "エフナナ"},
    {"f8", "エフハチ"},
    {"f9", "エフキュウ"},
    {"f10", "エフジュウ"},
    {"f11", "エフジュウイチ"},
    {"f12", "エフジュウニ"},
};

bool isLatinLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool isLineBreak(char32_t c) {
  return c == U'\n' || c == U'\r';
}

bool isJapaneseLetter(char32_t c) {
  return (c >= 0x3041 && c <= 0x30FF) || isKanji(c);
}

// The katakana with the voiced or semi-voiced mark, or 0 when the two make no letter.
char32_t withMark(char32_t kana, char32_t mark) {
  constexpr std::u32string_view kVoiceable = U"カキクケコサシスセソタチツテトハヒフヘホ";
  constexpr std::u32string_view kHalfVoiceable = U"ハヒフヘホ";
  if (mark == kVoicedMark && kana == U'ウ') return U'ヴ';
  if (mark == kVoicedMark && kVoiceable.find(kana) != std::u32string_view::npos) return kana + 1;
  if (mark == kSemiVoicedMark && kHalfVoiceable.find(kana) != std::u32string_view::npos)
    return kana + 2;
  return 0;
}

// A small vowel kana right after a small kana has nothing to join (ファァイル): said full size.
char32_t afterSmallKana(char32_t previous, char32_t c) {
  constexpr std::u32string_view kSmallKana = U"ァィゥェォャュョヮ";
  constexpr std::u32string_view kSmallVowels = U"ァィゥェォ";
  bool orphan = kSmallKana.find(previous) != std::u32string_view::npos &&
                kSmallVowels.find(c) != std::u32string_view::npos;
  return orphan ? c + 1 : c;
}

// One code point as it goes on to the voice; 0 when it has no sound of its own.
char32_t spelledLetter(char32_t c) {
  if (c >= 0xFF61 && c <= 0xFF9D) c = kFullWidthKatakana[c - 0xFF61];
  if (c >= 0xFF01 && c <= 0xFF5E) c = c - 0xFF01 + U'!';
  if (c == U'・') return U'、';
  if (c == kVoicedMark || c == kSemiVoicedMark) return 0;
  return c;
}

std::string_view katakanaForLatinWord(std::string_view lowerCase) {
  for (const auto& [word, katakana] : kLatinWords)
    if (word == lowerCase) return katakana;
  return {};
}

// The Latin word (letters, then digits too) starting at `i`, advancing `i` past it.
std::string latinWordAt(std::u32string_view letters, std::size_t& i) {
  std::string word;
  for (; i < letters.size() && letters[i] < 0x80 && std::isalnum(static_cast<int>(letters[i])); ++i)
    word += static_cast<char>(letters[i]);
  return word;
}

// The letters from `i` as the voice is given them, advancing `i` past them: a sign or a Latin word
// said as a word of its own (`ownWord`), any other Latin word, a run of line breaks, or one letter.
std::string pieceForVoice(std::u32string_view letters, std::size_t& i, bool& ownWord) {
  ownWord = false;
  if (letters[i] == U'+') {
    ++i;
    ownWord = true;
    return "プラス";
  }
  if (isLatinLetter(letters[i])) {
    std::string word = latinWordAt(letters, i);
    std::string lowerCase = word;
    std::ranges::transform(lowerCase, lowerCase.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string_view katakana = katakanaForLatinWord(lowerCase);
    ownWord = !katakana.empty();
    return ownWord ? std::string(katakana) : word;
  }
  if (isLineBreak(letters[i])) {
    std::size_t start = i;
    std::string breaks;
    for (; i < letters.size() && isLineBreak(letters[i]); ++i)
      breaks += static_cast<char>(letters[i]);
    // A text box's lines run on where a Japanese word or sentence does; Latin words keep theirs.
    bool runsOn = start > 0 && i < letters.size() && isJapaneseLetter(letters[start - 1]) &&
                  isJapaneseLetter(letters[i]);
    return runsOn ? std::string() : breaks;
  }
  std::string letter;
  appendCodePoint(letter, letters[i++]);
  return letter;
}

}  // namespace

std::string spelledForVoice(std::string_view text) {
  std::u32string letters;
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = nextCodePoint(text, at);
    char32_t marked = letters.empty() ? 0 : withMark(letters.back(), c);
    if (marked) {
      letters.back() = marked;
    } else if (char32_t letter = spelledLetter(c)) {
      letters += letters.empty() ? letter : afterSmallKana(letters.back(), letter);
    }
  }
  // A word said in place of a sign or a Latin word is a word of its own for the voice: a run of
  // key names (コントロールプラスシフト) would otherwise make one long word.
  std::string spelled;
  bool blankDue = false;
  for (std::size_t i = 0; i < letters.size();) {
    bool ownWord;
    std::string piece = pieceForVoice(letters, i, ownWord);
    if ((blankDue || ownWord) && !spelled.empty() &&
        !std::isspace(static_cast<unsigned char>(spelled.back())) && piece != " " && !piece.empty())
      spelled += ' ';
    spelled += piece;
    blankDue = ownWord;
  }
  return spelled;
}

std::string spacedForVoice(std::string_view text) {
  std::string spaced;
  char32_t previous = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t start = at;
    char32_t c = nextCodePoint(text, at);
    if ((isLatinLetter(previous) && isJapaneseLetter(c)) ||
        (isJapaneseLetter(previous) && isLatinLetter(c)))
      spaced += ' ';
    spaced.append(text.substr(start, at - start));
    previous = c;
  }
  return spaced;
}

std::string normalisedForVoice(std::string_view text) {
  return spacedForVoice(spelledForVoice(text));
}

}  // namespace reader
