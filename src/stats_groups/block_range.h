#pragma once
// The largest and the smallest number of a block of the open table (items first..last across
// records first..last), handed over as one text "max[min" that the trend chart and its window
// read back with rangeTextMax and rangeTextMin.

#include <string_view>

#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

// "max[min" with each number as CStr writes it ("12.5[-4", ".5[-.25"); "error" when no cell of
// the block is a number (a range whose first bound lies above its second is empty); the empty
// text when the job became kStop at one of the yields before every record. A cell counts
// as a number when cellNumber reads one from it. Records past the table's end hold no numbers.
// Expects file #1 open on the table; file failures throw platform::RuntimeError.
Text scanMaxMin(long firstItem, long lastItem, long firstRecord, long lastRecord);

// The leading value (Val) of the text before the first "[", and of the text after it; a text
// without "[" gives its own leading value as the maximum and 0 as the minimum.
double rangeTextMax(std::u16string_view s);
double rangeTextMin(std::u16string_view s);

}  // namespace zob
