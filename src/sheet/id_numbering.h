#pragma once
// ID auto mode: while it is on, every record the cursor steps onto gets the running counter
// idNumber in its ID item (item 0), one more for each step down and one less for each step up.
// Only the current record's cache slot is written; the record reaches the file when the cursor
// leaves it.

#include "platform/text/encoding.h"

namespace zob {

// The counter as the ID cell shows it: up to seven significant digits, no blanks ("10", "1.5").
platform::Text idValueText(float idNumber);
// Writes idNumber into item 0 of the current record's slot (by item 0's width and alignment),
// renews the caption and the status boxes.
void storeIdValue();
// Switches ID auto mode on, asking for the start value, or off; a table without items only
// hears why not.
void toggleIdAuto();
// The "on" half of toggleIdAuto once the start value was typed: an empty answer leaves the mode
// off; otherwise the answer (either width) gives the counter, written into the current record.
void startIdNumbering(const platform::Text& answer);

}  // namespace zob
