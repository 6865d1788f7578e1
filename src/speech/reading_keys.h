#pragma once
// The keys that read a rich text box aloud on their release, the same in every box read this
// way (the viewers' boxes, the output-file name box, the replace window's boxes, the design
// window's boxes, the main window's name and memo boxes): nothing for the window's own
// Ctrl+Shift+A, Alt+N and Alt+M; the box's guide for Shift+PageDown and Ctrl+Shift+S; the caret's
// position for F12; the box's line reading for Up, Down, PageUp and PageDown; the character at the
// caret for Left and Right (paced); the box's text for the Shift key itself; and, while a selection
// stands, the selection for Shift with an arrow and the whole text for Ctrl+PageDown.
//
// The keys are one table (speech/key_table.h) that every such box runs; what is said for them,
// and whether it waits for the pacing or is dropped by it, is the box's own, handed in.

#include <functional>

#include "platform/text/text.h"
#include "speech/key_table.h"

namespace platform::ui {
class TextBox;
}

namespace zob {

struct BoxReading {
  const platform::ui::TextBox& box;
  // 1 while F12's caret speech runs; a key released meanwhile says nothing. nullptr: the box
  // keeps no such flag.
  int* caretBusy = nullptr;
  std::function<void()> sayGuide;  // empty: the window's own table takes the say-again keys
  std::function<void()> sayLine;
  std::function<void()> sayText;  // empty: the Shift key says nothing
  std::function<void()> saySelection;
  std::function<void()> sayWholeText;
  bool selectsWithAnyKey = false;  // Shift with any key, not only an arrow, says the selection
};

// Acts on the rows that take the released key.
void readBoxKeyUp(int keyCode, int shift, const BoxReading& reading);

// Said only where speech keeps pace, dropped otherwise: how most boxes say what these keys read.
void talkPaced(platform::Text said);

// The line reading of a box that is read as one line: its text ("空行" when blank) and the end
// mark, said at once.
void talkBoxLine(const platform::ui::TextBox& box);

// A selection as a box that marks it says it: talkTag2, the selected text, talkPause and
// "ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.".
platform::Text selectionWords(const platform::ui::TextBox& box);

// The table as the key guides read it.
KeyTableView boxReadingKeyView();

}  // namespace zob
