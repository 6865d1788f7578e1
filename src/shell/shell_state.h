#pragma once
// The application shell's own variables, held by the run.

#include "platform/text/encoding.h"

namespace zob {

struct ShellState {
  platform::Text startFolder;  // the current folder at start, ending in "\"
  platform::Text commandLine;  // the argument part of the process's command line
};

// The running program's shell state.
ShellState& shell();

}  // namespace zob
