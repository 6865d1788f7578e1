#pragma once
// The program's two hosts for the benchmark: each runs a program start and returns when the
// program has ended. The headless host runs as a key script drives it (a job's yields keep
// the baton); the window host needs the window system made ready first.

#include <functional>
#include <string>
#include <vector>

namespace zob::bench {

void runHeadless(const std::function<void()>& start);

// A fresh program speaking as the user has it, with a file system of its own, so that no folder
// an earlier case went to stays current.
void startSpeakingProgram();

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

// Waits a moment as the program waits between the user's keys, while it runs in windows: the
// window system draws what the program shows, as it has long done before a user asks for a job.
void idleForAMoment();

// A key as the user presses it: its name in a key script, and Qt's key and modifiers.
struct UserKey {
  std::string name;
  int qtKey;
  int qtModifiers = 0;
};

// Each runs `start`, then the user presses the keys one after another, each when the program
// waits for input again, then `atTheEnd` runs while the program waits; the seconds from the start
// to the answer to the last key. In windows the keys come through the window system to the
// focused widget, the program's changes shown before each, and the focused widget's window is
// closed at the end, which must end the program.
double runHeadlessWithKeys(const std::function<void()>& start, const std::vector<UserKey>& keys,
                           const std::function<void()>& atTheEnd);
double runInWindowsWithKeys(const std::function<void()>& start, const std::vector<UserKey>& keys,
                            const std::function<void()>& atTheEnd);

}  // namespace zob::bench
