#pragma once
// The jumps by a typed number of the two windows that follow the cursor (the range designation
// and the move and copy point): Ctrl+H asks for an item, Ctrl+J for a record. A number with a
// sign ("+3", "-2") counts from where the cursor is; full-width digits and signs count as
// half-width ones; a text that is no number is 0. The menu's own jumps read their answers with
// jumpTarget and itemWithinTable too.

#include "platform/text/encoding.h"

namespace zob {

// The item asked for, within 0 .. itemCount, rounded half to even.
int askItemJump(int fromItem);
// The record asked for as typed, neither rounded nor kept within the table: the windows differ
// in what they make of a record before the first or past the last.
double askRecordJump(long fromRecord);

// The record or item an answer to a jump question names, read in half width: its leading
// number (0 when it has none), counted from `from` when its first character after leading
// blanks is "+" or "-".
double jumpTarget(const platform::Text& answer, double from);
// The item a jump target names: within 0 .. itemCount, rounded half to even.
int itemWithinTable(double target);

}  // namespace zob
