#include "program_hosts.h"

#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <memory>

#include "host_qt/painting.h"
#include "host_qt/qt_host.h"
#include "platform/host/session.h"
#include "platform/ui/runtime.h"

namespace zob::bench {
namespace {

std::unique_ptr<QApplication> application;

bool displayGiven() {
  return getenv("DISPLAY") || getenv("WAYLAND_DISPLAY") || getenv("QT_QPA_PLATFORM");
}

}  // namespace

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
  runtime.runProgram(start);
  // Windows of unloaded forms go only once the event loop deletes them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace zob::bench
