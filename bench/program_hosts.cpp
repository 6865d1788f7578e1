#include "program_hosts.h"

#include <stdlib.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "host_qt/painting.h"
#include "host_qt/qt_host.h"
#include "platform/clock/clock.h"
#include "platform/files/file_system.h"
#include "platform/host/session.h"
#include "platform/ui/runtime.h"
#include "shell/program.h"
#include "speech/speech.h"
#include "speech/speech_state.h"

namespace zob::bench {
namespace {

std::unique_ptr<QApplication> application;
platform::host::QtHost* windowsHost = nullptr;  // while a program runs in windows

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The widget of the control the program has the focus on, which the window system gives the
// user's keys to.
QWidget* focusedWidget() {
  platform::ui::Control* focused = platform::ui::runtime().focusedControl();
  QWidget* widget = focused ? windowsHost->widgetOf(*focused) : nullptr;
  if (!widget) throw std::runtime_error("no control has the focus");
  return widget;
}

// Presses keys[next] and the rest one a turn of Qt's event loop: the runtime takes a key and
// answers it before the loop turns again; then `done` runs.
void pressFrom(const std::vector<UserKey>& keys, size_t next, const std::function<void()>& done) {
  QTimer::singleShot(0, qApp, [&keys, next, done] {
    if (next == keys.size()) {
      done();
      return;
    }
    QWidget* target = focusedWidget();
    const auto key = static_cast<Qt::Key>(keys[next].qtKey);
    const auto modifiers = static_cast<Qt::KeyboardModifiers>(keys[next].qtModifiers);
    QKeyEvent press(QEvent::KeyPress, key, modifiers), release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
    pressFrom(keys, next + 1, done);
  });
}

bool displayGiven() {
  return getenv("DISPLAY") || getenv("WAYLAND_DISPLAY") || getenv("QT_QPA_PLATFORM");
}

}  // namespace

void startSpeakingProgram() {
  platform::setFileSystem(std::make_shared<platform::FileSystem>());
  startFreshProgram();
  SpeechState& sp = speech();
  sp.speechMode = 2;
  sp.speechEndMark = kSpeechEndMark;
  sp.talkInterval = 0.2;
}

void runHeadless(const std::function<void()>& start) {
  // Bitmaps are written as the program run without windows writes them.
  platform::host::Session session(
      {.inputAtYields = false, .pictureWriter = platform::host::savePicture});
  session.start(start);
  session.end();
}

WindowSystem::WindowSystem(int& argc, char** argv) {
  if (!displayGiven()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  application = std::make_unique<QApplication>(argc, argv);
  application->setQuitOnLastWindowClosed(false);
}

WindowSystem::~WindowSystem() {
  application.reset();
}

void runInWindows(const std::function<void()>& start) {
  platform::host::QtHost host(std::filesystem::current_path());
  platform::ui::Runtime runtime(host);
  windowsHost = &host;
  runtime.runProgram(start);
  windowsHost = nullptr;
  // Windows of unloaded forms go only once the event loop deletes them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void idleForAMoment() {
  constexpr double kMoment = 0.1;
  if (!windowsHost) return;
  windowsHost->waitForInput(platform::host::InputPoint::Idle,
                            platform::currentClock().monotonicSeconds() + kMoment);
}

double runHeadlessWithKeys(const std::function<void()>& start, const std::vector<UserKey>& keys,
                           const std::function<void()>& atTheEnd) {
  platform::host::Session session(
      {.inputAtYields = false, .pictureWriter = platform::host::savePicture});
  const auto begin = Clock::now();
  session.start(start);
  for (const UserKey& key : keys) session.key(key.name);
  const double seconds = secondsSince(begin);
  atTheEnd();
  session.end();
  return seconds;
}

double runInWindowsWithKeys(const std::function<void()>& start, const std::vector<UserKey>& keys,
                            const std::function<void()>& atTheEnd) {
  double seconds = 0;
  Clock::time_point begin;
  runInWindows([&] {
    begin = Clock::now();
    start();
    pressFrom(keys, 0, [&] {
      seconds = secondsSince(begin);
      atTheEnd();
      focusedWidget()->window()->close();
    });
  });
  return seconds;
}

}  // namespace zob::bench
