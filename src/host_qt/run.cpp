#include "host_qt/run.h"

#include <QApplication>
#include <cstdlib>
#include <ostream>

#include "host_qt/qt_host.h"
#include "platform/ui/runtime.h"

namespace platform::host {
namespace {

// Qt aborts when it cannot reach a display, so the command says so first.
bool displayAvailable() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

}  // namespace

int runInWindows(int argc, char** argv, const std::function<void()>& start, std::ostream& errors) {
  if (!displayAvailable()) {
    errors << "zobperna: no display is available; run with --headless and a key script\n";
    return 2;
  }
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  app.setFont(QFont(qtFont({u"ＭＳ Ｐゴシック", 9}).family(), 9));
  QtHost host(std::filesystem::current_path());
  ui::Runtime runtime(host);
  runtime.runProgram(start);
  return 0;
}

}  // namespace platform::host
