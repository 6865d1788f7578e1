#pragma once
// The cursor of the sheet (currentRecord, currentItem) stepped one cell or one record at a time,
// with the store of the cell box before a step and the write-back of the record it leaves.
//
// Forward steps run to the line after the last record (record count + 1), which stays a blank
// line in the cache and becomes a record only when something typed into it is written back;
// backward steps stop at record 1, item 0 with a beep. While the range dialog follows the cursor
// (Job::kRangeDesignation) only the cursor variables move: no write-back, no redraw, no status
// boxes. Every step expects the table open as file #1. File errors are not caught: a record that
// cannot be written back stops the step with the cursor on it, the box's text and the edited record
// kept, and the error goes on to the caller (the runtime tells it).

#include <optional>

#include "platform/text/encoding.h"
#include "sheet/sheet_state.h"

namespace zob {

using platform::Text;

// While a key or command stores and moves the cursor, the box's emptying is not described.
class MovingCursor {
 public:
  MovingCursor() { sheet().movingFlag = 1; }
  ~MovingCursor() { sheet().movingFlag = 0; }
  MovingCursor(const MovingCursor&) = delete;
  MovingCursor& operator=(const MovingCursor&) = delete;
};

// The cell box's text fitted into the current item of the current record's slot; the sheet is
// redrawn for the current item. A text that does not fit in the record (fitsInRecord) beeps,
// stays in the box and is not stored (false), and the caller goes no further.
[[nodiscard]] bool storeInputInCell();
// False when the current item reaches past the record's 254 data bytes (widths adding up to 255
// or 256) and the text is longer than the item's room there: the bytes past it would be lost
// without a word. Cutting a text to the item's width is the width's rule, not this one.
bool fitsInRecord(const Text& text);
// Writes the current record back; a record written at the end renews the record count in the
// main window's caption.
void writeBackRecord();
// The last write-back of a run that is ending (Esc, the window's frame). A record that cannot
// be written is told, and the table closed without it: nothing may stop the end.
void writeBackAtEnd();
// The cursor keys' store: the cell box's text stored unless it trims to nothing. False when the
// text did not fit (storeInputInCell): the key or command then does nothing more.
[[nodiscard]] bool storeTypedInput();
// Before a job rewrites the table: the cell box's text stored into the current cell unless it
// is blank, then the record written back. False, with nothing written, when the text did not fit.
[[nodiscard]] bool storePendingInput();

// The last record, or record 1 of a table without records.
long lastRecordOrFirst();
// Ctrl+Up, Ctrl+Down and the menu's jumps to the ends of the table (nothing when the typed text
// does not fit): the typed text stored, the box emptied, the record written back, ID auto numbering
// off, then the cursor on that cell with the page around it, redrawn, and the box focused.
void jumpToCell(long record, int item);
// Ctrl+Left, Ctrl+Right and the menu's jumps within the record (nothing when the typed text does
// not fit): the typed text stored, the
// record written back when asked, the cursor on `item`, redrawn, and the box focused.
void jumpToItem(int item, bool writeBack);

// The first entry item from `item` on (`item` itself when it is one), going round the record
// once; nothing when none of items 0 .. itemCount is flagged.
std::optional<int> entryItemFrom(int item);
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
