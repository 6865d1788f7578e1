#pragma once
// The pure parts of the cell input box's handlers (the handlers themselves are Form1's).

#include "platform/text/encoding.h"

namespace zob {

// An input longer than the item's width, cut from its end two bytes at a time (a full-width
// character per cut, the way it most often overflows) until it fits. A cut that would leave half
// of a double-byte character leaves a blank in its place, so no stray lead byte is stored.
struct CutInput {
  platform::Text text;
  int cuts = 0;  // one beep each
};
CutInput cutToItemWidth(const platform::Text& input, int itemWidth);

}  // namespace zob
