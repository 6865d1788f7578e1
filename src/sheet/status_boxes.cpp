#include "sheet/status_boxes.h"

namespace zob {

// The boxes themselves come with the sheet's status line; until then there is nothing to show.
void updateStatusBoxes(long /*record*/, int /*item*/, const platform::Text& /*inputText*/) {}

}  // namespace zob
