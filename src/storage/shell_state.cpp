/*
 * Keeps the ShellState in a function-local slot, constructed on first call.
 */
#include "storage/shell_state.h"

#include "platform/ui/run_slot.h"

namespace zob {

ShellState& shell() {
  static platform::ui::RunSlot<ShellState> slot;
  return slot();
}

}  // namespace zob
