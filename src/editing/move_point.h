#pragma once
// The target point of a pending move or copy (kind kCopyBlock, kMoveBlock, kMoveItems or
// kMoveRecords), moved by the keys
// of the move and copy form: the cursor moves and movePoint follows it. In a cell copy or move the
// point is the cursor cell, which may go anywhere in the table. In an item or record move the point
// is the item or record before which the range is to stand: the arrow keys step over the range and
// the place right after it, where the range would stay where it was, and the jumps refuse a point
// inside the range. A refusal beeps and changes nothing; Ctrl+Left or Ctrl+Right that finds no
// place for an item range gives the job up, which the form then closes.
//
// Expects the table open as file #1 and the range in ascending order.

#include "sheet/job.h"

namespace zob {

// kMoved when the key moved the point, which the form then describes; kGivenUp when no place is
// left for the range; kUnmoved for a key that is no pointing key of the job or a refusal.
enum class PointMove { kUnmoved, kMoved, kGivenUp };
PointMove movePointByKey(Job kind, int keyCode, int shift);

}  // namespace zob
