#pragma once
// The cell box's range keys: the keys that start a range designation, and the commands on a
// designated range (read it aloud, delete, insert, move items or records, copy or move cells).
// Both are steps of the cell box's key-down handling and answer whether the handling ends there.
//
// Expects the table open as file #1. The restructuring jobs run with the progress dialog; their
// file failures are not caught here.

#include <utility>

#include "platform/text/encoding.h"

namespace zob {

// Puts two bounds of a range in ascending order: a range may be designated from either end.
template <class Bound>
void orderPair(Bound& a, Bound& b) {
  if (a > b) std::swap(a, b);
}

// Shift+Up/Down, Shift+Left/Right on an empty box, Alt+arrows: a cell block, a record range or
// an item range starts at the cursor and the range form takes over. True when the designation
// runs (the key is then done with).
bool rangeStartKey(int keyCode, int shift, const platform::Text& boxText);

// With a range set: Shift alone, Del, Ins and the arrow keys that fit the range's kind. True
// when the key was such a command.
bool rangeCommand(int keyCode, int shift);

// Any other key with a range set: the range and its mask go, the sheet and the status boxes
// (which empty the cell box) are redrawn and the box keeps the focus.
void dropRangeForKey();

}  // namespace zob
