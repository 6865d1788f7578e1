#pragma once
// The pure parts of the cell input box's handlers (the handlers themselves are Form1's), and the
// handlers of its cursor keys, Enter and Esc, which its key table (sheet/cell_keys.h) calls.

#include "platform/text/encoding.h"

namespace zob {

// An input longer than the item's width, cut from its end two bytes at a time (a full-width
// character per cut, the way it most often overflows) until it fits. A cut that would leave half
// of a double-byte character leaves a blank in its place, so no stray lead byte is stored.
struct CutInput {
  platform::Text text;
  int cuts = 0;  // one beep each
};
CutInput cutToItemWidth(const platform::Text& input, int itemWidth);

// The single steps (Down, Up, and Right and Left on an empty box): the typed text stored (a blank
// box stores nothing), then one record or one entry item on or back. Nothing when the text does
// not fit.
void stepDown();
void stepUp();
void stepRight();
void stepLeft();
// PageUp and PageDown: the typed text stored, the record written back, then a page of records,
// stopping at record 1 or the last record with a beep.
void pageUp();
void pageDown();
// Ctrl+Down, Ctrl+Up, Ctrl+Right and Ctrl+Left: to the last or the first record in the current
// item, or to the last or the first item of the record (jumpToCell, jumpToItem).
void jumpToTableEnd();
void jumpToTableTop();
void jumpToLastItem();
void jumpToFirstItem();
// Ctrl+T and Ctrl+Shift+T: five items on or back, the typed text dropped; beyond the record's
// ends the cursor stops at its first or last item with a beep.
void skipItemsOn();
void skipItemsBack();
// Enter: the typed text stored (blanks too: they clear the cell), then on to the next entry item;
// nothing without a table open, and no move when the text does not fit.
class Form1;
void enterKey(Form1& main);
// Esc: drops the typed text, or, on an empty box, ends the program (the record written back,
// the files closed) unless the key has just dropped a range.
void escapeKey(bool droppedRange);

}  // namespace zob
