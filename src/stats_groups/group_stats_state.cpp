/*
 * Keeps the shared group statistics state in one function-local static slot.
 */
#include "stats_groups/group_stats_state.h"

#include "platform/ui/run_slot.h"

namespace zob {

GroupStatsState& groupStats() {
  static platform::ui::RunSlot<GroupStatsState> slot;
  return slot();
}

}  // namespace zob
