// The window host's tests run real windows on Qt's offscreen platform, so they need no display;
// one QApplication serves them all.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  // The faces are first loaded here, on the GUI thread: loaded first by a program thread that
  // paints a picture, Qt leaves their caches behind with the thread, which the leak checker
  // reports.
  QImage warm(8, 8, QImage::Format_RGB32);
  QPainter painter(&warm);
  for (const char* face : {"IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho"}) {
    painter.setFont(QFont(face));
    painter.drawText(0, 8, "0");
  }
  painter.end();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
