/*
 * Keeps the shared table state in a slot constructed on first call.
 */
#include "storage/storage_state.h"

#include "platform/ui/run_slot.h"

namespace zob {

StorageState& storage() {
  static platform::ui::RunSlot<StorageState> slot;
  return slot();
}

}  // namespace zob
