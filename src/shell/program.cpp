#include "shell/program.h"

#include "platform/ui/run_slot.h"

namespace zob {

void startFreshProgram() {
  platform::ui::startFreshRun();
}

}  // namespace zob
