#pragma once
// The menu's jumps and cell-box commands (MainWindow's handlers, jump_commands.cpp) and the one
// part of them that is pure: the place a typed jump answer asks for.

#include "platform/text/encoding.h"

namespace zob {

// The record or item an answer to a jump question names, read in half width: its leading
// number (0 when it has none), counted from `from` when its first character after leading
// blanks is "+" or "-".
double jumpTarget(const platform::Text& answer, double from);

}  // namespace zob
