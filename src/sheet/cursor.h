#pragma once
// The cursor of the sheet (currentRecord, currentItem) stepped one cell or one record at a time,
// with the store of the cell box before a step and the write-back of the record it leaves.
//
// Forward steps run to the line after the last record (record count + 1), which stays a blank
// line in the cache and becomes a record only when something typed into it is written back;
// backward steps stop at record 1, item 0 with a beep. While the range dialog follows the cursor
// (jobTag "HTYU") only the cursor variables move: no write-back, no redraw, no status boxes.
// Every step expects the table open as file #1; file errors are not caught.

#include "sheet/sheet_state.h"

namespace zob {

// While a key or command stores and moves the cursor, the box's emptying is not described.
class MovingCursor {
 public:
  MovingCursor() { sheet().movingFlag = 1; }
  ~MovingCursor() { sheet().movingFlag = 0; }
  MovingCursor(const MovingCursor&) = delete;
  MovingCursor& operator=(const MovingCursor&) = delete;
};

// The cell box's text fitted into the current item of the current record's slot; the sheet is
// redrawn for the current item.
void storeInputInCell();
// Writes the current record back; a record written at the end renews the record count in the
// main window's caption.
void writeBackRecord();
// The cursor keys' store: the cell box's text stored unless it trims to nothing.
void storeTypedInput();
// Before a job rewrites the table: the cell box's text stored into the current cell unless it
// is blank, then the record written back.
void storePendingInput();

// The last record, or record 1 of a table without records.
long lastRecordOrFirst();
// Ctrl+Up, Ctrl+Down and the menu's jumps to the ends of the table: the typed text stored, the
// box emptied, the record written back, ID auto numbering off, then the cursor on that cell with
// the page around it, redrawn, and the box focused.
void jumpToCell(long record, int item);
// Ctrl+Left, Ctrl+Right and the menu's jumps within the record: the typed text stored, the
// record written back when asked, the cursor on `item`, redrawn, and the box focused.
void jumpToItem(int item, bool writeBack);

// One item on: over all items, or over the entry items only while allItemsInput is 0, passing
// to the next record after the last. With no entry item flagged it steps as over all items.
void nextEntryItem();
// One record down, at most onto the line after the last record; beeps beyond. item is the
// column the redraw shows.
void nextRecord(int& item);
// One item left, wrapping to the last item of the record above.
void moveToPrevItem();
// One record up; beeps at record 1.
void moveToPrevRecord(int item);

}  // namespace zob
