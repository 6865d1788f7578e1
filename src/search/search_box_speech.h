#pragma once
// The search-string boxes of the string search and the string extraction windows: what the box
// says when it takes the focus, and the Enter that reaches it (while the window's search button
// is not the default, during a run), which types nothing.

#include <functional>

#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

// With speech on: the hit the string search found last, said once (its flag cleared), or else
// the box's text and the box's name, with beforeText run first (a window that puts the caret at
// the end of the text). With speech off nothing is said and the flag stays.
void saySearchBoxArrival(const Text& boxText, const std::function<void()>& beforeText = nullptr);

// Enter in the box, which the window's key table swallows: a beep when the box holds only
// blanks.
void searchBoxEnter(const Text& boxText);

}  // namespace zob
