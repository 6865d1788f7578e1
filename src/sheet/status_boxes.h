#pragma once
// The status boxes of the main window: the record, item, width, alignment and item-count boxes
// and their labels, brought up to date for a cursor position; a change of record or item is
// spoken through the boxes' own change handling.

#include "platform/text/encoding.h"

namespace zob {

void updateStatusBoxes(long record, int item, const platform::Text& inputText);

}  // namespace zob
