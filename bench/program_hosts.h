#pragma once
// The program's two hosts for the benchmark: each runs a program start and returns when the
// program has ended. The headless host runs as a key script drives it (a job's yields keep
// the baton); the window host needs the window system made ready first.

#include <functional>

namespace zob::bench {

void runHeadless(const std::function<void()>& start);

// Qt's application for the whole process, on the offscreen platform when no display is given.
class WindowSystem {
 public:
  WindowSystem(int& argc, char** argv);
  ~WindowSystem();
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;
};

// Needs a WindowSystem alive; the start folder is the current folder.
void runInWindows(const std::function<void()>& start);

}  // namespace zob::bench
