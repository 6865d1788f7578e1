/*
 * Hands out the SearchState held in a function-local static slot.
 */
#include "search/search_state.h"

#include "platform/ui/run_slot.h"

namespace zob {

SearchState& search() {
  static platform::ui::RunSlot<SearchState> slot;
  return slot();
}

}  // namespace zob
