// The condition extraction window in a real window: a table typed by keys, as the user types it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "platform/text/encoding.h"
#include "qt_sample_table.h"
#include "qt_test_support.h"
#include "search/form7.h"
#include "sheet/form1.h"
#include "shell/start_up.h"

namespace zob_test {
namespace {

void typeKey(Qt::Key key, const char* text) {
  pressChord(key, {}, QString::fromUtf8(text));
}

void enter() {
  typeKey(Qt::Key_Return, "\r");
}

// Two rows typed cell by cell, the cursor back up on the first row's condition; the window is
// written into the build folder for a person to look at (the grid, the box, the yellow heading of
// the current column).
TEST(QtConditionTable, TwoTypedRowsShowInTheGridWithTheCurrentColumnMarked) {
  SampleTableFolder folder;
  WindowRun run(folder.path());
  QImage shot;
  QColor heading, otherHeading;
  run.run([] { zob::startSystem(kSampleTable); },
          {[] { zob::form7().Show(); },
           [] {
             typeKey(Qt::Key_L, "L");
             enter();
             typeKey(Qt::Key_3, "3");
             enter();
             typeKey(Qt::Key_Equal, "=");
             enter();
             commitInputMethod(QString::fromUtf16(u"山田"));
             enter();
             typeKey(Qt::Key_N, "n");
             enter();
             typeKey(Qt::Key_2, "2");
             enter();
             typeKey(Qt::Key_Greater, ">");
             enter();
             typeKey(Qt::Key_At, "@");
             typeKey(Qt::Key_3, "3");
           },
           [] { pressChord(Qt::Key_Up, {}); },
           [&] {
             zob::Form7& form = zob::form7();
             QWidget* window = run.host.windowOf(form);
             ASSERT_TRUE(window && window->isVisible());
             EXPECT_EQ(QApplication::focusWidget(), run.host.widgetOf(form.Text1));
             EXPECT_EQ(form.Grid1.cellText(0, 1), u"L");
             EXPECT_EQ(form.Grid1.cellText(0, 4), u"山田");
             EXPECT_EQ(form.Grid1.cellText(1, 1), u"N");
             EXPECT_EQ(form.Grid1.cellText(1, 4), u"@3");
             EXPECT_EQ(form.Text1.Text(), u"山田");
             shot = window->grab().toImage();
             // A corner away from the caption, which starts at the label's top left.
             auto backOf = [&run](platform::ui::Control& label) {
               QImage image = run.host.widgetOf(label)->grab().toImage();
               return image.pixelColor(image.width() - 2, image.height() - 2);
             };
             heading = backOf(form.Label6);
             otherHeading = backOf(form.Label5);
           },
           [&] { closeBox(run.host.windowOf(zob::form1Slot().object())); }});
  EXPECT_EQ(heading, QColor(255, 255, 0));
  EXPECT_EQ(otherHeading, QColor(255, 255, 255));
  ASSERT_FALSE(shot.isNull());
  ASSERT_TRUE(
      shot.save(QCoreApplication::applicationDirPath() + "/condition_table_screenshot.png"));
}

}  // namespace
}  // namespace zob_test
