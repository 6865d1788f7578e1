#pragma once
// What the cell box's range keys do: start a range designation, and the commands on a designated
// range (delete, insert records or items). The keys themselves are rows of the box's key table
// (sheet/cell_keys.h).
//
// Expects the table open as file #1. The restructuring jobs run with the progress dialog; their
// file failures are not caught here.

#include <utility>

namespace zob {

// Puts two bounds of a range in ascending order: a range may be designated from either end.
template <class Bound>
void orderPair(Bound& a, Bound& b) {
  if (a > b) std::swap(a, b);
}

// A range of `kind` (kCellBlock, kRecordRange, kItemRange) starts at the cursor and the range
// form takes over. True when the designation runs (the key is then done with); false with no
// table, on the line after the last record (a beep) and in the card view (a message).
bool startRange(int kind);

// Del with a range set: the designated items, records (when confirmed) or cells go.
void deleteRange();
// Ins with a record range or an item range set: as many blank records or items in front of it.
void insertRecordRange();
void insertItemRange();

// Any other key with a range set: the range and its mask go, the sheet and the status boxes
// (which empty the cell box) are redrawn and the box keeps the focus.
void dropRangeForKey();

}  // namespace zob
