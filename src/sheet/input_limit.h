#pragma once
// The input limit: the number of bytes after which the cell box stores its text by itself
// (0: the item's width alone). Shown on the main window's Label8.

#include "platform/text/encoding.h"

namespace zob {

// Clears a set limit after an OK, or asks for a new one (either width of digits; 1 .. 249,
// asked again with a beep outside that, nothing set for 0 or an empty answer).
void toggleInputLimit();
// The asking half of toggleInputLimit once the answer was typed; false when it must be asked
// again.
bool takeInputLimit(const platform::Text& answer);

}  // namespace zob
