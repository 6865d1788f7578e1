#pragma once
// Whether a process is a screen reader, told by its command line: a screen reader may run with
// the desktop's screen-reader switch off (one started by hand to replace another leaves it so),
// and its application on the accessibility bus may be too busy to say its name.

#include <string_view>

namespace reader {

// `commandLine` as /proc/PID/cmdline holds it: the arguments, each ended by a NUL. A script's
// interpreter (python3 /usr/bin/orca) is looked past to the script.
bool screenReaderCommand(std::string_view commandLine);

}  // namespace reader
