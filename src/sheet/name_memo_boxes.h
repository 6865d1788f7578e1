#pragma once
// The main window's item-name and memo boxes and its item-count box: edited by ear (a guide on
// arrival and on request, each edit of the caret's line spoken, the caret's neighbourhood and the
// selection read on keys), the new name or memo stored into the item-definition file when the
// box is left. The handlers are Form1's own; what they compute without the window is here.
//
// Nothing is thrown; apart from activeLineAtCaret, which reads a form, the functions are pure.

#include <string_view>

#include "platform/text/encoding.h"

namespace platform::ui {
class Form;
}  // namespace platform::ui

namespace zob {

// The line of `text` that holds the caret, selStart being the number of characters before it:
// from behind the line break before the caret up to and including the carriage return after
// it (none on the last line). A one-line text gives the whole text.
platform::Text lineAtCaret(std::u16string_view text, int selStart);
// The same of the form's active control; "" when that control is no text box. The main window,
// the design window and the replacement window read the caret line of their boxes so.
platform::Text activeLineAtCaret(const platform::ui::Form& form);

// Whether the item-name box takes the name: no comma (the design form refuses one in a name
// too), no line break, no double quote as its first non-blank character.
bool itemNameBoxTakes(std::u16string_view text);

// What the memo box and the design form's memo box say of a memo the item-definition file does
// not take as it is (memoFitsDefinitionFile).
inline constexpr char16_t kRefusedMemo[] =
    u"ﾀﾞﾌﾞﾙｸｫｰﾃｰｼｮﾝのあるﾒﾓにｶﾝﾏ､改行､先頭のﾀﾞﾌﾞﾙｸｫｰﾃｰｼｮﾝは使えません";
inline constexpr char16_t kRefusedMemoTitle[] = u"ﾒﾓｴﾗｰ";

}  // namespace zob
