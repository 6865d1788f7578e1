#pragma once
// Reading the designated range aloud, as the data file holds it (not the record cache): each
// record's part of the range followed by "次記録", after a lead word naming the kind of range.
// Nothing is read with speech off; within talkInterval of the last speech the text is collected
// but not said. The range's bounds are left in ascending order. Expects file #1 open on the
// table; read failures are not caught.

#include "platform/text/encoding.h"

namespace zob {

void Hread();

// The text Hread speaks for the range as it stands (bounds in ascending order); "" for no range.
platform::Text rangeReading();

}  // namespace zob
