#pragma once
// The menu's jumps and cell-box commands (MainWindow's handlers, jump_commands.cpp) and what the
// windows' own jumps share with them: the place a typed jump answer asks for, and the item it
// names.

#include "platform/text/encoding.h"

namespace zob {

// The record or item an answer to a jump question names, read in half width: its leading
// number (0 when it has none), counted from `from` when its first character after leading
// blanks is "+" or "-".
double jumpTarget(const platform::Text& answer, double from);
// The item a jump target names: within 0 .. itemCount, rounded half to even.
int itemWithinTable(double target);

}  // namespace zob
