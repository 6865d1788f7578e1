#pragma once
// Texts put the way espeak-ng's Japanese voice reads them right. It names a letter it cannot read
// ("Japanese letter", "Chinese letter", "letter ff21"), says nothing for full-width digits, drops
// a minus sign, a decimal point and most signs, and switches to its English voice for a Latin
// letter, a comma or a full stop written against kana; so numbers, signs and Latin letters come to
// it in katakana, as a Japanese screen reader says them, and punctuation as the pauses it knows.

#include <string>
#include <string_view>
#include <vector>

namespace reader {

// A stretch of a text as the voice is given it: a number, a sign or a Latin word already said in
// katakana (`said`, with the letters it was `written` in), or the Japanese between them, for the
// kanji readings.
struct VoicePiece {
  std::string text;
  bool said = false;
  std::string written;
};

// The text in pieces: half-width katakana as full-width (ﾃﾞｰﾀ as データ), full-width Latin
// letters, digits and signs as ASCII; numbers read as numberInKana() reads them; key names, file
// extensions and the Latin words the program says as a Japanese screen reader says them (Ctrl as
// コントロール, F12 as エフジュウニ, txt as テキスト), any other Latin word letter by letter (CSV
// as シーエスブイ); each sign as its word (/ as スラッシュ, ↓ as シタヤジルシ), a hyphen after
// katakana as the prolonged sound mark; brackets, commas, colons and "・" as a pause. A line break
// between Japanese letters is dropped, as a text box's lines run on.
std::vector<VoicePiece> piecesForVoice(std::string_view text);

// The pieces as one text, each said word a word of its own for the voice: a run of key names
// (コントロールプラスシフト) would otherwise make one long word.
std::string joinedForVoice(const std::vector<VoicePiece>& pieces);

// The text as the voice is given it when it reads kanji itself: its pieces joined.
std::string normalisedForVoice(std::string_view text);

}  // namespace reader
