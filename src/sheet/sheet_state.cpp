/*
 * Hands out the run's one shared SheetState by reference, from a slot made on the first call.
 */
#include "sheet/sheet_state.h"

#include "platform/ui/run_slot.h"

namespace zob {

SheetState& sheet() {
  static platform::ui::RunSlot<SheetState> slot;
  return slot();
}

}  // namespace zob
