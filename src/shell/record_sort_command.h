#pragma once
// The one-key record sort of the menu (MainWindow::mnuSORT_Click, record_sort_command.cpp) and
// the pure part of it: what a typed key item answer asks for.

#include <optional>

#include "platform/text/encoding.h"

namespace zob {

// The key item an answer names, read in half width (an answer without a number at its start
// names item 0): the number taken to the nearest whole item, a half to the even one; nothing
// when the number itself lies outside 0 .. itemCount (so 3.5 is refused with 3 items).
std::optional<int> sortKeyItem(const platform::Text& answer, int itemCount);

}  // namespace zob
