#pragma once
// Texts put the way espeak-ng's Japanese voice reads them right. It names a letter it cannot read
// ("Japanese letter", "Chinese letter", "letter ff21"), drops a voiced kana or a Latin letter
// written against each other, says nothing for full-width digits, drops "+", and spells Latin
// words letter by letter, so the program's key names and words come to it in katakana.

#include <string>
#include <string_view>

namespace reader {

// Half-width katakana as full-width (ﾃﾞｰﾀ as データ), full-width Latin letters, digits and signs
// as ASCII, "・" as a pause, "+" as プラス, and the key names and Latin words the program says in
// katakana as a Japanese screen reader says them (Ctrl as コントロール, F12 as エフジュウニ), each
// a word of its own; a line break between Japanese letters is dropped, as a text box's lines run
// on.
std::string spelledForVoice(std::string_view text);

// A blank wherever a Latin letter and a Japanese letter meet (zobペルナ as zob ペルナ).
std::string spacedForVoice(std::string_view text);

// The text as the voice is given it when it reads kanji itself: spelled, then spaced.
std::string normalisedForVoice(std::string_view text);

}  // namespace reader
