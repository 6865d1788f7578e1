#pragma once
// The status boxes of the main window: the record, item, width, alignment and item-count boxes
// and their labels, brought up to date for a cursor position; a change of record or item is
// spoken through the boxes' own change handling. The boxes' handlers (typed jumps, the alignment
// change through a work file) are Form1's, defined beside this.
//
// updateStatusBoxes expects the page loaded around `record` (its slot record - pageTop + 2 must
// be a cache slot, else RuntimeError 9) and `item` within 0 .. 255; it puts `inputText` into the
// cell box, which raises the box's change handling like any setting of its text.

#include "platform/text/encoding.h"

namespace zob {

void updateStatusBoxes(long record, int item, const platform::Text& inputText);
// A stored cell's text put into the cell box for editing: its change handling speaks it but
// neither stores it nor moves on, even when it fills the item.
void putCellInInputBox(const platform::Text& text);
// The always-shown item window for `item` (caption "項目", its number and the first 40
// characters of its name), its value filled by the status boxes; and the window gone again
// with the sheet redrawn. Neither moves the focus.
void showAlwaysShownItem(int item);
void hideAlwaysShownItem();
// The cell box as wide as item `item` needs (inputCharWidth twips a byte), within `room` twips;
// an item number outside the item arrays, or an item of no width, leaves its width as it is.
void sizeInputBox(int item, long room);

}  // namespace zob
