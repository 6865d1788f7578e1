#pragma once
// The application shell's own variables: where the program started and what it was given. The
// start folder also holds the settings files that the dialer and the speech settings keep.

#include "platform/text/encoding.h"

namespace zob {

struct ShellState {
  platform::Text startFolder;  // the current folder at start, ending in "\"
  platform::Text commandLine;  // the argument part of the process's command line
};

// The running program's shell state.
ShellState& shell();

}  // namespace zob
