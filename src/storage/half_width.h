#pragma once
// The width conversions of typed and stored text. Typed numbers and letters reach the program in
// either width, since the input method often stays in full-width mode: the places that read a
// number, an item number, a range list or a condition out of typed text first bring it to half
// width with toHalfWidthInput. The text conversion's steps use all four.
//
// Each converts character by character, by fixed tables, and copies every character its table
// does not list (hiragana, kanji, and the letters of the other kind). Byte widths change: a
// caller that stores a result in a cell fits it to the item itself. Pure and total.

#include <string_view>

#include "platform/text/text.h"

namespace zob {

// Full-width digits and Latin letters, the full-width blank and 30 symbols to half width; the
// ideographic "、", "。", "「", "」" and "・" become the half-width katakana punctuation. "ー",
// "＄", "～", the quotation marks and the other symbols stay.
platform::Text toHalfWidthInput(std::u16string_view s);
// Half-width digits, Latin letters and 29 symbols to full width. Not the inverse of the above:
// a blank becomes two half-width blanks, "-" the prolonged sound mark "ー"; "(", ")" and "$"
// stay.
platform::Text alnumToFullWidth(std::u16string_view s);
// The 81 full-width katakana that have a half-width form; a voiced or semi-voiced kana becomes
// the base kana and its sound mark. "ー", "・", "ヶ" and the other kana stay.
platform::Text kanaToHalfWidth(std::u16string_view s);
// The half-width katakana to full width; a base kana with the sound mark of a voiced or
// semi-voiced kana becomes that one kana, any other sound mark stays as it is.
platform::Text kanaToFullWidth(std::u16string_view s);

}  // namespace zob
