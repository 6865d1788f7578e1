// The headless runner's key scripts: any lines, known verbs with odd arguments among them, run
// against the program from its start screen as the command line starts it. A line that cannot be
// delivered stops the run with a message naming it; otherwise the run ends with the program
// closed; either way nothing hangs (libFuzzer's time limit stands for that).

#include <cstdint>
#include <sstream>

#include "fuzz_drive.h"
#include "platform/host/script_runner.h"
#include "shell/start_up.h"

using zob_fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zob_fuzz::Drive::fresh();
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream speech, errors;
  platform::host::RunnerOptions options;
  options.headless = true;
  const int status = platform::host::runScript(
      options, [] { zob::startSystem(u""); }, script, speech, errors);
  require(status == 0 || status == 1, "the run ended with another status");
  require((status == 1) == (errors.str().rfind("line ", 0) == 0),
          "a stopped run named no line, or a whole run told an error");
  return 0;
}
