// The system itself in real windows on the shipped sample address list.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "platform/text/encoding.h"
#include "qt_sample_table.h"
#include "qt_scenario.h"
#include "qt_test_support.h"
#include "sheet/form1.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_redraw.h"
#include "shell/start_up.h"
#include "storage/storage_state.h"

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
             zob::Form1& main = zob::form1Slot().object();
             zob::FrmSHEET& sheet = zob::frmSHEETSlot().object();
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
           [&] { closeBox(run.host.windowOf(zob::form1Slot().object())); }});
  ASSERT_FALSE(shot.isNull());
  QString path = QCoreApplication::applicationDirPath() + "/sample_table_screenshot.png";
  ASSERT_TRUE(shot.save(path));
  EXPECT_EQ(QImageReader(path).size(), shot.size());
}

// With the last item current the sheet lies far to the left of its window; nothing of it shows
// left of the number column, in the rows it fills.
TEST(QtSampleTable, ASheetScrolledRightShowsNothingLeftOfTheNumberColumn) {
  SampleTableFolder folder;
  WindowRun run(folder.path());
  zob::FrmSHEET& sheet = zob::frmSHEETSlot().object();
  QImage shot;
  QRect strip;
  run.run([] { zob::startSystem(kSampleTable); },
          {[] {
             zob::StorageState& st = zob::storage();
             st.currentItem = st.itemCount;
             zob::refreshSheet(st.currentItem);
           },
           [&] {
             ASSERT_LT(sheet.Picture1.Left(), 0);
             QWidget* cells = run.host.widgetOf(sheet.Picture1);
             QWidget* numbers = run.host.widgetOf(sheet.Picture3);
             QWidget* window = run.host.windowOf(sheet);
             QPoint numbersAt = numbers->mapTo(window, QPoint(0, 0));
             strip =
                 QRect(0, cells->mapTo(window, QPoint(0, 0)).y(), numbersAt.x(), cells->height());
             shot = window->grab().toImage();
           },
           [&] { closeBox(run.host.windowOf(zob::form1Slot().object())); }});
  ASSERT_FALSE(shot.isNull());
  ASSERT_GT(strip.width(), 0);
  int inked = 0;
  for (int y = strip.top(); y <= strip.bottom() && y < shot.height(); ++y) {
    for (int x = strip.left(); x <= strip.right(); ++x) inked += qGray(shot.pixel(x, y)) < 100;
  }
  EXPECT_EQ(inked, 0);
}

// Each step a moment after the one before, as a person types, so that the speech pacing lets
// every step speak in both runs.
std::vector<ScenarioStep> paced(const std::vector<ScenarioStep>& steps) {
  std::vector<ScenarioStep> result;
  for (const ScenarioStep& step : steps) {
    result.push_back(pause(0.3));
    result.push_back(step);
  }
  return result;
}

// Typing into cells (keys and the input method), Enter, the arrows and Alt+N, then the close box.
std::vector<ScenarioStep> addressListScenario() {
  return paced({
      key("Alt+N", Qt::Key_N, Qt::AltModifier),
      key("Down", Qt::Key_Down),
      key("Right", Qt::Key_Right),
      key("Alt+N", Qt::Key_N, Qt::AltModifier),
      typed(u"山本　和子"),
      key("Enter", Qt::Key_Return, {}, "\r"),
      key("Alt+N", Qt::Key_N, Qt::AltModifier),
      key("Left", Qt::Key_Left),
      key("Down", Qt::Key_Down),
      key("Right", Qt::Key_Right),
      key("Right", Qt::Key_Right),
      key("Right", Qt::Key_Right),
      key("1", Qt::Key_1, {}, "1"),
      key("2", Qt::Key_2, {}, "2"),
      key("3", Qt::Key_3, {}, "3"),
      key("Enter", Qt::Key_Return, {}, "\r"),
      key("Up", Qt::Key_Up),
      key("Alt+N", Qt::Key_N, Qt::AltModifier),
      closeWindow(zob::form1Slot().object()),
  });
}

// The name cell of entry n: the sample's records are 256 bytes, the name 16 after a 4-byte ID.
std::string nameOfEntry(const std::string& table, int n) {
  return table.substr((n - 1) * 256 + 4, 16);
}

struct Outcome {
  std::vector<std::string> speech;
  std::string table;
  std::string settings;
};

template <class Run>
Outcome runOnTheSampleTable(Run run) {
  SampleTableFolder folder;
  Outcome outcome;
  outcome.speech = run(
      folder, [] { zob::startSystem(kSampleTable); }, addressListScenario());
  outcome.table = folder.bytesOf("サンプル住所録.txt");
  outcome.settings = folder.bytesOf("pimTalk");
  return outcome;
}

TEST(QtSampleTable, KeysSentToTheRealWindowsSpeakAndWriteAsTheHeadlessScript) {
  Outcome headless = runOnTheSampleTable(
      [](SampleTableFolder&, auto start, auto steps) { return runHeadless(start, steps); });
  Outcome windows = runOnTheSampleTable([](SampleTableFolder& folder, auto start, auto steps) {
    return runInWindows(folder.path(), start, steps);
  });
  ASSERT_FALSE(headless.speech.empty());
  EXPECT_EQ(windows.speech, headless.speech);
  EXPECT_EQ(windows.table, headless.table);
  EXPECT_EQ(windows.settings, headless.settings);

  // The input method's text was typed into the second entry's name: the cell box answered its
  // first character as it answers a typed key, and Enter stored the whole text in the cell.
  const std::vector<std::string>& said = windows.speech;
  EXPECT_NE(std::find(said.begin(), said.end(), "山 ざん14バイト。｡."), said.end());
  EXPECT_EQ(nameOfEntry(windows.table, 2), platform::toBytes(u"山本　和子") + "      ");
}

}  // namespace
}  // namespace zob_test
