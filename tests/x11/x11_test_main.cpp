// The tests on a real X server: run by with_x_server.sh, which starts the server and a window
// manager and names the display in DISPLAY. One QApplication on Qt's xcb platform serves them all.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
