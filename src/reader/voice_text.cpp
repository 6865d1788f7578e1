#include "reader/voice_text.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "reader/code_points.h"
#include "reader/number_readings.h"
#include "reader/sign_names.h"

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
    {"txt", "テキスト"},
    {"doc", "ドック"},
    {"readme", "リードミー"},
    {"on", "オン"},
    {"off", "オフ"},
    {"skip", "スキップ"},
    {"function", "ファンクション"},
    {"copy", "コピー"},
    {"clip", "クリップ"},
    {"clipboard", "クリップボード"},
    {"data", "データ"},
    {"box", "ボックス"},
    {"format", "フォーマット"},
    {"graphic", "グラフィック"},
    {"note", "ノート"},
    {"ascii", "アスキー"},
    {"com", "コム"},
    {"mm", "ミリ"},
    {"tscore", "ティースコア"},
    {"zscore", "ゼットスコア"},
    {"mean", "ミーン"},
    {"sum", "サム"},
    {"maximum", "マキシマム"},
    {"iteration", "イテレーション"},
    {"iterated", "イテレーテッド"},
    {"non", "ノン"},
    {"number", "ナンバー"},
    {"solution", "ソリューション"},
    {"diagonal", "ダイアゴナル"},
    {"yete's", "イェーツ"},
    // The English of the statistics' results, their errors and the record lines.
    {"access", "アクセス"},
    {"another", "アナザー"},
    {"aray", "アレイ"},
    {"array", "アレイ"},
    {"assigned", "アサインド"},
    {"atai", "アタイ"},
    {"basic", "ベーシック"},
    {"break", "ブレーク"},
    {"calculated", "カルキュレーテッド"},
    {"cannot", "キャンノット"},
    {"chi", "カイ"},
    {"communalities", "コミュナリティーズ"},
    {"consistency", "コンシステンシー"},
    {"correctness", "コレクトネス"},
    {"correlation", "コリレーション"},
    {"criterion", "クライテリオン"},
    {"culc", "カルク"},
    {"cycle", "サイクル"},
    {"detected", "ディテクテッド"},
    {"eps", "イプシロン"},
    {"esp", "イプシロン"},
    {"err", "エラー"},
    {"error", "エラー"},
    {"estimates", "エスティメーツ"},
    {"estimation", "エスティメーション"},
    {"extract", "エクストラクト"},
    {"factor", "ファクター"},
    {"false", "フォールス"},
    {"file", "ファイル"},
    {"final", "ファイナル"},
    {"for", "フォー"},
    {"form", "フォーム"},
    {"frame", "フレーム"},
    {"full", "フル"},
    {"impossible", "インポッシブル"},
    {"in", "イン"},
    {"initial", "イニシャル"},
    {"invalid", "インバリッド"},
    {"item", "アイテム"},
    {"iterations", "イテレーションズ"},
    {"label", "ラベル"},
    {"large", "ラージ"},
    {"loading", "ローディング"},
    {"loadings", "ローディングズ"},
    {"logical", "ロジカル"},
    {"matrix", "マトリックス"},
    {"max", "マックス"},
    {"mini", "ミニ"},
    {"name", "ネーム"},
    {"no", "ノー"},
    {"noname", "ノーネーム"},
    {"not", "ノット"},
    {"of", "オブ"},
    {"omission", "オミッション"},
    {"omissio", "オミッション"},
    {"overrun", "オーバーラン"},
    {"parity", "パリティー"},
    {"phi", "ファイ"},
    {"queue", "キュー"},
    {"rec", "レック"},
    {"receive", "レシーブ"},
    {"record", "レコード"},
    {"residual", "レジデュアル"},
    {"rotation", "ローテーション"},
    {"scores", "スコアズ"},
    {"space", "スペース"},
    {"speek", "スピーク"},
    {"square", "スクエア"},
    {"statistics", "スタティスティクス"},
    {"test", "テスト"},
    {"textsumple", "テキストサンプル"},
    {"too", "トゥー"},
    {"total", "トータル"},
    {"transmit", "トランスミット"},
    {"true", "トゥルー"},
    {"value", "バリュー"},
    {"varimax", "バリマックス"},
    {"width", "ウィドス"},
    {"work", "ワーク"},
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

// The Latin letters' names, A to Z.
constexpr std::string_view kLetterNames[] = {
    "エー",   "ビー",   "シー", "ディー", "イー",       "エフ",     "ジー", "エイチ", "アイ",
    "ジェイ", "ケー",   "エル", "エム",   "エヌ",       "オー",     "ピー", "キュー", "アール",
    "エス",   "ティー", "ユー", "ブイ",   "ダブリュー", "エックス", "ワイ", "ゼット"};

// The ASCII signs and the signs of more than one letter, with the word a Japanese screen reader
// says; every other sign is read by signName().
constexpr std::pair<std::u32string_view, std::string_view> kSignWords[] = {
    {U"<=", "ショウナリイコール"},
    {U">=", "ダイナリイコール"},
    {U"<>", "ノットイコール"},
    // ＋－付き: with its sign, either way.
    {U"+-", "プラスマイナス"},
    {U"+", "プラス"},
    {U"=", "イコール"},
    {U"/", "スラッシュ"},
    {U"&", "アンド"},
    {U"@", "アットマーク"},
    {U"%", "パーセント"},
    {U"*", "アスタリスク"},
    {U"#", "シャープ"},
    {U"|", "タテセン"},
    {U"\\", "エンマーク"},
    {U"$", "ドル"},
    {U"^", "キャレット"},
    {U"_", "アンダーバー"},
    {U"`", "バッククォート"},
    {U"<", "ショウナリ"},
    {U">", "ダイナリ"},
    {U"~", "チルダ"},
};

// Punctuation the voice pauses at, as the pause mark it knows; brackets and quotes are pauses too.
// The dictionary still sees them as written: 殿 after a bracket is ドノ, after a comma シンガリ.
constexpr std::pair<std::u32string_view, char32_t> kPauses[] = {
    {U",:;()[]{}「」『』【】〔〕〈〉《》‘’“”〝〟―\"'", U'、'},
    {U".…‥", U'。'},
    {U"!", U'！'},
    {U"?", U'？'},
};

VoicePiece saidPiece(std::string words) {
  VoicePiece piece;
  piece.text = std::move(words);
  piece.said = true;
  return piece;
}

VoicePiece japanesePiece(std::string text) {
  VoicePiece piece;
  piece.text = std::move(text);
  return piece;
}

bool isLineBreak(char32_t c) {
  return c == U'\n' || c == U'\r';
}

bool isBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'　';
}

bool isBoxDrawing(char32_t c) {
  return c >= 0x2500 && c <= 0x257F;
}

bool isKatakana(char32_t c) {
  return c >= 0x30A1 && c <= 0x30FC;
}

bool isJapaneseLetter(char32_t c) {
  return (c >= 0x3041 && c <= 0x30FF) || isKanji(c);
}

// A letter of a word, of any script.
bool isWordLetter(char32_t c) {
  return isLatinLetter(c) || isAsciiDigit(c) || isJapaneseLetter(c);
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

// A small vowel kana right after a small kana, a vowel, ン, ッ or ー has nothing to join
// (ファァイル, アィ), and the voice names it as a letter it cannot read: said full size.
char32_t afterSmallKana(char32_t previous, char32_t c) {
  constexpr std::u32string_view kNothingToJoin =
      U"ァィゥェォャュョヮぁぃぅぇぉゃゅょゎアイエオあいえおンんッっー";
  constexpr std::u32string_view kSmallVowels = U"ァィゥェォぁぃぅぇぉ";
  bool orphan = kNothingToJoin.find(previous) != std::u32string_view::npos &&
                kSmallVowels.find(c) != std::u32string_view::npos;
  return orphan ? c + 1 : c;
}

// One code point as it goes on to the voice; 0 when it has no sound of its own. The full-width
// wave dash is the Japanese "from", not a tilde.
char32_t spelledLetter(char32_t c) {
  if (c >= 0xFF61 && c <= 0xFF9D) c = kFullWidthKatakana[c - 0xFF61];
  if (c == U'～') return U'〜';
  if (c >= 0xFF01 && c <= 0xFF5E) c = c - 0xFF01 + U'!';
  if (c == U'・') return U'、';
  // The hyphen and the minus sign of Unicode, which CP932 writes as its full-width hyphen.
  if (c == U'‐' || c == U'−') return U'-';
  if (c == kVoicedMark || c == kSemiVoicedMark) return 0;
  return c;
}

// The text's code points as spelledLetter() puts them, the sound marks joined to their kana.
std::u32string spelledLetters(std::string_view text) {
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
  return letters;
}

std::string_view katakanaForLatinWord(std::string_view word) {
  std::string lowerCase(word);
  std::ranges::transform(lowerCase, lowerCase.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [latin, katakana] : kLatinWords)
    if (latin == lowerCase) return katakana;
  return {};
}

// The Latin word from `i` (letters, an apostrophe between them, and with `digits` the digits after
// them), advancing `i` past it.
std::string latinWordAt(std::u32string_view letters, std::size_t& i, bool digits) {
  std::string word;
  for (; isLatinLetter(letterAt(letters, i)) || (letterAt(letters, i) == U'\'' && !word.empty() &&
                                                 isLatinLetter(letterAt(letters, i + 1)));
       ++i)
    word += static_cast<char>(letters[i]);
  for (; digits && isAsciiDigit(letterAt(letters, i)); ++i) word += static_cast<char>(letters[i]);
  return word;
}

// The Latin word from `i` in katakana, advancing `i` past it: a word of the table (a key name with
// its digits, F12), else its letters' names.
std::string latinInKana(std::u32string_view letters, std::size_t& i) {
  std::size_t start = i;
  if (std::string_view katakana = katakanaForLatinWord(latinWordAt(letters, i, true));
      !katakana.empty())
    return std::string(katakana);
  i = start;
  std::string word = latinWordAt(letters, i, false);
  if (std::string_view katakana = katakanaForLatinWord(word); !katakana.empty())
    return std::string(katakana);
  // A blank between the names: espeak-ng names a prolonged sound mark after イイ (ブイイー) as a
  // letter it cannot read.
  std::string spelled;
  for (char letter : word) {
    if (!std::isalpha(static_cast<unsigned char>(letter))) continue;
    if (!spelled.empty()) spelled += ' ';
    spelled += kLetterNames[std::toupper(static_cast<unsigned char>(letter)) - 'A'];
  }
  return spelled;
}

// Whether a number starts at `i`: a digit, or a point before digits that follows no letter
// (.5, -.25, as the program prints figures under 1; 結果.000 is a file name).
bool startsNumber(std::u32string_view letters, std::size_t i) {
  if (isAsciiDigit(letterAt(letters, i))) return true;
  return letterAt(letters, i) == U'.' && isAsciiDigit(letterAt(letters, i + 1)) &&
         (i == 0 || !isWordLetter(letters[i - 1]));
}

// The digits of the whole number that ends at `end`, or empty (none, or a decimal's).
std::string wholeNumberBefore(std::u32string_view letters, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && isAsciiDigit(letters[start - 1])) --start;
  if (start > 0 && letters[start - 1] == U'.') return {};
  std::string digits;
  for (char32_t c : letters.substr(start, end - start)) digits += static_cast<char>(c);
  return digits;
}

// The digits from `i`.
std::string digitsFrom(std::u32string_view letters, std::size_t i) {
  std::string digits;
  for (; isAsciiDigit(letterAt(letters, i)); ++i) digits += static_cast<char>(letters[i]);
  return digits;
}

// What a hyphen at `i` is: after katakana the prolonged sound mark (ｸﾞﾙ-ﾌﾟ); between two whole
// numbers with blanks on both sides or in a run, a range or a difference (1 - 30, 1 ---- 10); a
// minus before a number or between kanji words (最大値－最小値); else a hyphen.
VoicePiece hyphenAt(std::u32string_view letters, std::size_t i) {
  if (i > 0 && isKatakana(letters[i - 1]) && !isAsciiDigit(letterAt(letters, i + 1)))
    return japanesePiece("ー");
  std::size_t after = i;
  while (letterAt(letters, after) == U'-') ++after;
  std::size_t before = i;
  while (before > 0 && isBlank(letters[before - 1])) --before;
  std::size_t next = after;
  while (isBlank(letterAt(letters, next))) ++next;
  bool run = after - i > 1;
  bool blanksAround = before < i && next > after;
  std::string from = wholeNumberBefore(letters, before), to = digitsFrom(letters, next);
  if ((run || blanksAround) && !from.empty() && !to.empty())
    return saidPiece(std::string(wordBetween(from, to, run)));
  char32_t nextLetter = letterAt(letters, next);
  bool minus = isAsciiDigit(nextLetter) ||
               (nextLetter == U'.' && isAsciiDigit(letterAt(letters, next + 1))) ||
               (i > 0 && isKanji(letters[i - 1]) && isKanji(letterAt(letters, after)));
  return saidPiece(minus ? "マイナス" : "ハイフン");
}

// The sign or punctuation at `i` as the voice is given it, advancing `i` past it and past the same
// sign repeated (<<<<<, !!!), which is said once; nothing, leaving `i`, for any other letter.
std::optional<VoicePiece> signAt(std::u32string_view letters, std::size_t& i) {
  char32_t c = letters[i];
  auto pastRun = [&](std::size_t length) {
    std::u32string_view sign = letters.substr(i, length);
    for (i += length; letters.substr(i, length) == sign;) i += length;
  };
  // An access key's mark in a caption, (&F), is not shown and not said.
  if (c == U'&' && i > 0 && letters[i - 1] == U'(' && isLatinLetter(letterAt(letters, i + 1))) {
    ++i;
    return VoicePiece{};
  }
  if (c == U'-') {
    VoicePiece hyphen = hyphenAt(letters, i);
    pastRun(1);
    return hyphen;
  }
  if (c == U'.' && i > 0 && isWordLetter(letters[i - 1]) &&
      (isLatinLetter(letterAt(letters, i + 1)) || isAsciiDigit(letterAt(letters, i + 1)))) {
    ++i;
    return saidPiece("ドット");
  }
  // In Japanese accounts a triangle before a figure is its minus sign (▲1,500).
  if ((c == U'▲' || c == U'△') && startsNumber(letters, i + 1)) {
    ++i;
    return saidPiece("マイナス");
  }
  for (const auto& [sign, word] : kSignWords) {
    if (letters.substr(i, sign.size()) != sign) continue;
    pastRun(sign.size());
    return saidPiece(std::string(word));
  }
  // A rule of box-drawing lines is said once; marks each time (★★★ is three stars).
  if (std::string_view name = signName(c); !name.empty()) {
    ++i;
    while (isBoxDrawing(c) && isBoxDrawing(letterAt(letters, i))) ++i;
    return saidPiece(std::string(name));
  }
  if (isPrivateUse(c)) {
    pastRun(1);
    return saidPiece("ガイジ");
  }
  for (const auto& [marks, pause] : kPauses) {
    if (marks.find(c) == std::u32string_view::npos) continue;
    while (i < letters.size() && marks.find(letters[i]) != std::u32string_view::npos) ++i;
    std::string mark;
    appendCodePoint(mark, pause);
    return saidPiece(mark);
  }
  return std::nullopt;
}

// A run of line breaks from `i`, advancing `i` past it: a text box's lines run on where a Japanese
// word or sentence does, so the breaks between Japanese letters are dropped.
std::string lineBreaksAt(std::u32string_view letters, std::size_t& i) {
  std::size_t start = i;
  std::string breaks;
  for (; isLineBreak(letterAt(letters, i)); ++i) breaks += static_cast<char>(letters[i]);
  bool runsOn = start > 0 && i < letters.size() && isJapaneseLetter(letters[start - 1]) &&
                isJapaneseLetter(letters[i]);
  return runsOn ? std::string() : breaks;
}

// Whether the letters from `from` to `to` are blanks or none.
bool onlyBlanks(std::u32string_view letters, std::size_t from, std::size_t to) {
  return std::all_of(letters.begin() + from, letters.begin() + to, isBlank);
}

// A date of a Japanese era at `i` (H30.4.1), advancing `i` past it; not inside a word.
std::optional<std::string> eraDateAt(std::u32string_view letters, std::size_t& i) {
  if (i > 0 && isWordLetter(letters[i - 1])) return std::nullopt;
  return eraDateInKana(letters, i);
}

// The name of the mark that is all a text holds, as a typed letter is echoed (a "." as ドット):
// alone, a pause would be silence. Empty for any other text.
std::string_view nameOfALoneMark(std::string_view text) {
  std::size_t at = 0;
  char32_t c = text.empty() ? 0 : nextCodePoint(text, at);
  if (at != text.size()) return {};
  if (std::string_view name = punctuationName(c); !name.empty()) return name;
  // A half-width sound mark alone joins no kana: it is named, not dropped.
  if (c == kVoicedMark || c == kSemiVoicedMark) return signName(c);
  char32_t spelled = spelledLetter(c);
  if (spelled == U'ー') return "チョウオン";
  return punctuationName(spelled);
}

bool startsWithBlank(std::string_view text) {
  return std::isspace(static_cast<unsigned char>(text.front())) || text.starts_with("　");
}

}  // namespace

std::vector<VoicePiece> piecesForVoice(std::string_view text) {
  if (std::string_view name = nameOfALoneMark(text); !name.empty()) {
    VoicePiece piece = saidPiece(std::string(name));
    piece.written = text;
    return {piece};
  }
  std::u32string letters = spelledLetters(text);
  std::vector<VoicePiece> pieces;
  // Where the last number read ends: a number right after its last digit, or after blanks alone,
  // is the next cell's (Alt+M says a record's cells one after another), with a pause between.
  std::size_t numberEnd = std::u32string::npos;
  for (std::size_t i = 0; i < letters.size();) {
    std::size_t start = i;
    VoicePiece piece;
    if (isLineBreak(letters[i])) {
      piece = japanesePiece(lineBreaksAt(letters, i));
    } else if (startsNumber(letters, i)) {
      if (numberEnd != std::u32string::npos && isAsciiDigit(letters[numberEnd - 1]) &&
          onlyBlanks(letters, numberEnd, start))
        pieces.push_back(saidPiece("、"));
      piece = saidPiece(numberInKana(letters, i));
      numberEnd = i;
    } else if (std::optional<std::string> era = eraDateAt(letters, i)) {
      piece = saidPiece(*era);
    } else if (isLatinLetter(letters[i])) {
      piece = saidPiece(latinInKana(letters, i));
    } else if (std::optional<VoicePiece> sign = signAt(letters, i)) {
      piece = *sign;
    } else {
      appendCodePoint(piece.text, letters[i++]);
    }
    if (piece.text.empty()) continue;
    if (piece.said) {
      for (char32_t c : std::u32string_view(letters).substr(start, i - start))
        appendCodePoint(piece.written, c);
      pieces.push_back(std::move(piece));
    } else if (!pieces.empty() && !pieces.back().said) {
      pieces.back().text += piece.text;
    } else {
      pieces.push_back(std::move(piece));
    }
  }
  return pieces;
}

std::string joinedForVoice(const std::vector<VoicePiece>& pieces) {
  std::string joined;
  bool previousSaid = false;
  for (const VoicePiece& piece : pieces) {
    if (piece.text.empty()) continue;
    if ((piece.said || previousSaid) && !endsWithBlank(joined) && !startsWithBlank(piece.text))
      joined += ' ';
    joined += piece.text;
    previousSaid = piece.said;
  }
  return joined;
}

std::string normalisedForVoice(std::string_view text) {
  return joinedForVoice(piecesForVoice(text));
}

}  // namespace reader
