#pragma once
// Runs the program in real windows: a Qt application, the window host with the current folder as
// the start folder, and a UI runtime on this (the GUI) thread, which runs `start` and then serves
// input until no form is loaded or the program ends. Returns the process's exit status: 0 when the
// program ended, 2 with a message on `errors` when no display is named or the one named cannot
// be opened.

#include <functional>
#include <iosfwd>

#include "platform/host/host.h"

namespace platform::host {

int runInWindows(int argc, char** argv, const std::function<void()>& start, std::ostream& errors);

// Runs `run` with the window host's renderer on Qt's offscreen platform, for a run without
// windows: `run` gets the writer that saves pictures as the window host does and returns the exit
// status. The renderer may be used from another thread while `run` runs.
int withOffscreenPainting(int argc, char** argv, const std::function<int(PictureWriter)>& run);

}  // namespace platform::host
