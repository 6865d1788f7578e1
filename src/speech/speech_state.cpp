/*
 * Keeps the run's shared speech variables in one slot, made at the first call.
 */
#include "speech/speech_state.h"

#include "platform/ui/run_slot.h"

namespace zob {

SpeechState& speech() {
  static platform::ui::RunSlot<SpeechState> slot;
  return slot();
}

}  // namespace zob
