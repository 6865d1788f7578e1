// The system itself in real windows on the shipped sample address list.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>

#include "qt_sample_table.h"
#include "qt_test_support.h"
#include "shell/start_up.h"

namespace zob_test {
namespace {

// The windows as they lie on the screen, painted into one picture on a grey desktop.
QImage screenshotOf(const std::vector<QWidget*>& windows) {
  QRect desktop;
  for (QWidget* window : windows) desktop |= window->frameGeometry();
  QImage shot(desktop.size(), QImage::Format_RGB32);
  shot.fill(Qt::darkGray);
  QPainter painter(&shot);
  for (QWidget* window : windows)
    painter.drawPixmap(window->pos() - desktop.topLeft(), window->grab());
  return shot;
}

// Written into the build folder for a person to look at: the cells of the sheet under the main
// window with its input box.
TEST(QtSampleTable, ScreenshotOfTheMainWindowAndTheSheetIsWrittenToTheBuildFolder) {
  SampleTableFolder folder;
  WindowRun run(folder.path());
  QImage shot;
  run.run([] { zob::startSystem(kSampleTable); },
          {[&] {
             zob::Form1& main = zob::program().form1.object();
             zob::FrmSHEET& sheet = zob::program().frmSHEET.object();
             QWidget* mainWindow = run.host.windowOf(main);
             QWidget* sheetWindow = run.host.windowOf(sheet);
             ASSERT_TRUE(mainWindow && mainWindow->isVisible());
             EXPECT_EQ(mainWindow->windowTitle(),
                       QString::fromUtf16(u"zobペルナ (T:\\サンプル住所録.txt/記録数: 10)"));
             ASSERT_TRUE(sheetWindow && sheetWindow->isVisible());
             auto* input = dynamic_cast<QLineEdit*>(run.host.widgetOf(main.txtinputbox));
             ASSERT_NE(input, nullptr);
             EXPECT_TRUE(input->isVisible());
             EXPECT_EQ(input->text(), QString::fromUtf16(main.txtinputbox.Text().c_str()));
             EXPECT_EQ(QApplication::focusWidget(), input);
             shot = screenshotOf({mainWindow, sheetWindow});
           },
           [&] { closeBox(run.host.windowOf(zob::program().form1.object())); }});
  ASSERT_FALSE(shot.isNull());
  QString path = QCoreApplication::applicationDirPath() + "/sample_table_screenshot.png";
  ASSERT_TRUE(shot.save(path));
  EXPECT_EQ(QImageReader(path).size(), shot.size());
}

}  // namespace
}  // namespace zob_test
