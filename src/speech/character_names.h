#pragma once
// Spoken names of single characters. A reading program pronounces a lone symbol badly or not at
// all and cannot tell half-width from full-width forms or capital from small letters, so whenever
// the system speaks one character it says this name, written in half-width katakana, instead.
//
// Pure and total: any text is accepted and nothing is thrown. What has no name (kanji, hiragana,
// half-width digits, two or more characters, the empty text) comes back unchanged.

#include <string_view>

#include "platform/text/text.h"

namespace zob {

// The spoken name of one character, or the text itself when it has none. Half-width symbols are
// found by their CP932 code, so a character that CP932 writes with one of their codes takes that
// name (the yen sign U+00A5 is written 0x5C, the backslash's code); a character that CP932
// cannot hold at all has no code and keeps its own form. Every other name is found by the
// character itself, exactly (case- and width-sensitive).
platform::Text charReading(std::u16string_view ch);

// The spoken name of the character right after the caret, selStart being the number of
// characters before the caret (>= 0). The empty text when the caret is after the last character.
// The pure part of talkCaretChar, which speaks this for the focused box.
platform::Text describeCaretChar(std::u16string_view text, int selStart);

}  // namespace zob
