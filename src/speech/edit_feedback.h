#pragma once
// Spoken feedback of the focused text box (a rich-text box counts as one): what a key release
// says, where the caret stands, the character at the caret, and a way to put the caret at the
// end without the box's own key handlers taking the End key for the user's.
//
// "The focused box" is the active control of the active form. Called from the focused box's own
// handlers; when no text box has the focus these routines say nothing and change nothing.
// Speech follows the reading mode and, where said, the pacing test; nothing is thrown.

#include <string_view>

namespace zob {

// The key-up speech of a text box (shift: 1 Shift, 2 Ctrl, 4 Alt): Shift+Left/Right the
// selection and on which end of it the caret stands, Shift+PageDown and Ctrl+Shift+S the whole
// text followed by suffix, F12 the caret position, Left/Right the character at the caret, the
// Shift key itself the whole text or "ブランク". Paced. Keeps the selection length that the next
// Shift+Left/Right compares with, one length shared by every box.
void talkTextKeyUp(int keyCode, int shift, std::u16string_view suffix);

// The line, the column and up to ten characters on either side of the caret. Paced.
void talkCaretPosition();

// The spoken name of the character right after the caret; only the end mark at the end of the
// text. Not paced: callers pace it.
void talkCaretChar();

// Sends End to the focused control and returns when it has been handled; meanwhile
// caretToEndKeySent is true, by which key handlers that act on End leave this one alone.
void caretToEnd();

}  // namespace zob
