#pragma once
// Room for a very large text taken at once.

#include <cstddef>

#include "platform/text/encoding.h"

namespace platform {

// Makes room in `text` for `units` UTF-16 units and has the host bring all of it into memory in
// one call: a text of hundreds of megabytes filled page by page would otherwise take a hundred
// thousand page faults, which cost more than filling it. A host that cannot do it brings each
// page in when it is first written, as usual.
void reserveLargeText(Text& text, size_t units);

}  // namespace platform
