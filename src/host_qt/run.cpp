#include "host_qt/run.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "host_qt/clipboard_at_exit.h"
#include "host_qt/painting.h"
#include "host_qt/qt_host.h"
#include "host_qt/unheld_keys.h"
#include "platform/ui/devices.h"
#include "platform/ui/runtime.h"

namespace platform::host {
namespace {

constexpr const char* kNoDisplay = "offscreen";

// Qt aborts when none of the platforms it is told to use can start. Unless the user chose the
// platform, the offscreen platform is named after the native ones: it starts when they cannot
// reach the display, and so tells the program that there is none.
bool prepareDisplay() {
  if (std::getenv("QT_QPA_PLATFORM")) return true;
  bool wayland = std::getenv("WAYLAND_DISPLAY");
  if (!wayland && !std::getenv("DISPLAY")) return false;
  std::string platforms = wayland ? "wayland;xcb;" : "xcb;";
  qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platforms + kNoDisplay));
  return true;
}

bool displayOpened(bool platformChosenByUser) {
  return platformChosenByUser || QGuiApplication::platformName() != kNoDisplay;
}

}  // namespace

int runInWindows(int argc, char** argv, const std::function<void()>& start, std::ostream& errors) {
  bool chosenByUser = std::getenv("QT_QPA_PLATFORM");
  if (!prepareDisplay()) {
    errors << "zobperna: no display is available; run with --headless and a key script\n";
    return 2;
  }
  ProgramApplication app(argc, argv);
  if (!displayOpened(chosenByUser)) {
    errors << "zobperna: the display cannot be opened; run with --headless and a key script\n";
    return 2;
  }
  app.setQuitOnLastWindowClosed(false);
  app.setFont(QFont(qtFont({u"ＭＳ Ｐゴシック", 9}).family(), 9));
  QtHost host(std::filesystem::current_path());
  ui::Runtime runtime(host);
  // The printer holds no document beyond the page being printed: the host spools the rest.
  runtime.devices().printer().setKeepsDocuments(false);
  runtime.runProgram(start);
  keepClipboardAfterExit();
  return 0;
}

// A run without windows keeps its error output for its own messages: Qt's notes about its
// surroundings (a missing runtime folder) stay out of it; its critical and fatal messages do not.
void keepQtNotesOut(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

int withOffscreenPainting(int argc, char** argv, const std::function<int(PictureWriter)>& run) {
  qputenv("QT_QPA_PLATFORM", kNoDisplay);
  qInstallMessageHandler(keepQtNotesOut);
  QGuiApplication app(argc, argv);
  return run([](const ui::Picture& picture, const std::filesystem::path& path) {
    savePicture(picture, path);
  });
}

}  // namespace platform::host
