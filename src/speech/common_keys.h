#pragma once
// The keys every form answers whichever of its controls has the focus (its key preview is on):
// Ctrl+Shift+A for the form's guide, Alt+N and Alt+M for the table's current cell and record,
// Shift+Ins to paste the user's own clipboard text rather than the last spoken one, and the
// release of Ctrl+Ins that copied it: one key table (speech/key_table.h) that every form runs. A
// form offers the rows it names; the key always goes on to the focused control as well.

#include "platform/text/encoding.h"
#include "speech/key_table.h"

namespace platform::ui {
class Form;
}

namespace zob {

struct CommonKeyRows {
  bool cellAndRecord = true;  // Alt+N, Alt+M
  bool ownClipboard = false;  // Shift+Ins
};

// Alt+N and Alt+M alone, for a form that speaks its guide its own way; true when it was one.
bool cellOrRecordKey(int keyCode, int shift);

// Shift+Ins alone, for a form that has no other common key: with speech on, the user's own
// clipboard text goes back on the clipboard. True when it was that key.
bool ownClipboardKey(int keyCode, int shift);

// Acts on the first common key that matches; guide is what follows talkTag3 and the form's
// caption in the spoken guide (announced, so paced). True when the key was one of them.
bool commonFormKeyDown(platform::ui::Form& form, int keyCode, int shift,
                       const platform::Text& guide, CommonKeyRows rows);

// Ctrl+Ins released: what the focused box has just copied is the user's own clipboard text from
// now on, kept in savedClipText apart from the speech. True when it was that key; a clipboard
// that cannot be read keeps the text saved before.
bool userClipboardKeyUp(int keyCode, int shift);

// The table as the key guides read it.
KeyTableView commonKeyView();

}  // namespace zob
