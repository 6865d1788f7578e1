#pragma once
// The target point of a pending move or copy (kind kCopyBlock, kMoveBlock, kMoveItems or
// kMoveRecords), moved by the keys of the move and copy form: the cursor moves and movePoint
// follows it. In a cell copy or move the point is the cursor cell, which may go anywhere in the
// table. In an item or record move the point is the item or record before which the range is to
// stand: the arrow keys step over the range and the place right after it, where the range would
// stay where it was, and the jumps refuse a point inside the range. A refusal beeps and changes
// nothing; Ctrl+Left or Ctrl+Right that finds no place for an item range gives the job up, which
// the form then closes.
//
// Expects the table open as file #1 and the range in ascending order.

#include "sheet/job.h"

namespace zob {

// kMoved when the point moved, which the form then describes; kGivenUp when no place is left for
// the range; kUnmoved for a refusal.
enum class PointMove { kUnmoved, kMoved, kGivenUp };

// The moves of the form's pointing keys (its key table, editing/frm_mssg.cpp, says which job takes
// which: the item moves all but a record move, the record moves all but an item move).
// One item back (step -1, Left) or on (1, Right).
PointMove stepItemPoint(Job kind, int step);
// Item 0 (Ctrl+Left) or the last item (Ctrl+Right).
PointMove itemEndPoint(Job kind, bool last);
// The item the user names (Ctrl+H).
PointMove askedItemPoint(Job kind);
// One record up (step -1, Up) or down (1, Down).
PointMove stepRecordPoint(Job kind, int step);
// Record 1 (Ctrl+Up) or the last record (Ctrl+Down).
PointMove recordEndPoint(Job kind, bool last);
// A page of records back (pages -1, PageUp) or on (1, PageDown).
PointMove pagePoint(Job kind, int pages);
// The record the user names (Ctrl+J).
PointMove askedRecordPoint(Job kind);

}  // namespace zob
