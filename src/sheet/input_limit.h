#pragma once
// The input limit: the number of bytes after which the cell box stores its text by itself
// (0: the item's width alone). Shown on the main window's Label8.

namespace zob {

// Clears a set limit after an OK, or asks for a new one (either width of digits; 1 .. 249,
// asked again with a beep outside that, nothing set for 0 or an empty answer).
void toggleInputLimit();

}  // namespace zob
