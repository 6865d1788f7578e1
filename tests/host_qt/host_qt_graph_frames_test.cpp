// The graph windows in real windows, measured: the trend window holds every control inside its
// window however many rows its menu bar takes, its vertical title stands a character a row inside
// its box, and its lines stop at the top tick; the group distribution windows are framed with their
// titles inside their frame, show their menus once, in the frame's bar, and print their class
// marks inside the picture.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <fstream>
#include <memory>

#include "host_qt/long_text_view.h"
#include "platform/number/number.h"
#include "qt_sample_table.h"
#include "qt_test_support.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "shell/program.h"
#include "shell/start_up.h"
#include "speech/speech_state.h"
#include "stats_groups/frm_cdmes.h"
#include "stats_groups/frm_line.h"
#include "stats_groups/frm_mdist.h"
#include "stats_groups/group_charts.h"
#include "stats_groups/mdi_form1.h"
#include "stats_groups/trend_chart.h"

namespace zob_test {
namespace {

bool dark(QRgb pixel) {
  return qGray(pixel) < 100;
}

// Where a control's widget lies in its top-level window.
QRect placeInWindow(QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The trend job yields as it draws, and a step may come in one of its yields: `then` runs once the
// job has kept its picture.
void whenTheTrendIsDrawn(const std::function<void()>& then) {
  if (zob::frmLINESlot().isLoaded() && !zob::frmLINE().Image1.Picture().isEmpty()) return then();
  QTimer::singleShot(20, [then] { whenTheTrendIsDrawn(then); });
}

void checkTrendWindow(WindowRun& run) {
  zob::FrmLINE& line = zob::frmLINE();
  QWidget* window = run.host.windowOf(line);
  ASSERT_NE(window, nullptr);
  // However many rows the menu bar takes, every control lies inside the window.
  for (platform::ui::Control* c : line.controls()) {
    QWidget* shown = run.host.widgetOf(*c);
    if (!shown || !c->Visible()) continue;
    EXPECT_TRUE(window->rect().contains(placeInWindow(shown))) << c->path();
  }

  // Text2 shows 記, 録 and 値 one under another, each whole, with no scroll bar.
  auto* title = dynamic_cast<platform::host::LongTextView*>(run.host.widgetOf(line.Text2));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->linesInSight(),
            (QStringList{QString::fromUtf16(u"記"), QString::fromUtf16(u"録"),
                         QString::fromUtf16(u"値")}));
  EXPECT_FALSE(title->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(title->verticalScrollBar()->isVisible());
  const QFontMetrics metrics(title->font());
  for (const QString& glyph : title->linesInSight())
    EXPECT_LE(metrics.horizontalAdvance(glyph) + 2, title->viewport()->width());
  EXPECT_LE(3 * metrics.lineSpacing(), title->viewport()->height());

  // The highest value (80, the top of the axis) lies five lines below the picture's
  // top edge: the lines climb to the top tick and no higher.
  const zob::GraphSettings& g = zob::graphSettings();
  const double H = line.Picture1.ScaleHeight();
  const int topTick = static_cast<int>(
      std::lround((zob::chartY(g, H, g.yTop) + platform::ui::kPictureBorder) / 15));
  EXPECT_NEAR(zob::chartY(g, H, g.yTop), 5 * zob::sheet().lineHeight, 1);
  const QImage picture = run.host.widgetOf(line.Picture1)->grab().toImage();
  const int linesFrom =
      static_cast<int>((zob::chartX(g, 0) + 150 + platform::ui::kPictureBorder) / 15);
  const int border = static_cast<int>(platform::ui::kPictureBorder / 15);  // the box's frame
  int highest = picture.height();
  for (int y = border; y < picture.height() - border && highest == picture.height(); ++y)
    for (int x = linesFrom; x < picture.width() - border; ++x)
      if (dark(picture.pixel(x, y))) highest = y;
  EXPECT_NEAR(highest, topTick, 1);
}

TEST(QtGraphFrames, TheTrendWindowHoldsItsControlsItsVerticalTitleAndItsLines) {
  SampleTableFolder folder;
  writeTrendTable(folder.path());
  WindowRun run(folder.path());
  run.run([] { zob::startSystem(u"line.txt"); },
          {[] {
             zob::speech().speechMode = 0;
             zob::form1Slot().object().mnuSUII.choose();
           },
           [&run] { clickWidget(run.host.widgetOf(zob::frmCDMES().Command3)); },
           [&run] {
             whenTheTrendIsDrawn([&run] {
               checkTrendWindow(run);
               closeBox(run.host.windowOf(zob::form1Slot().object()));
             });
           }});
}

// Two group windows in their frame, cascaded and then tiled: each has a title bar with its caption
// above its inside, no menu bar of its own; the frame's bar shows their menus once.
TEST(QtGraphFrames, GroupWindowsAreFramedAndShowTheirMenusOnceInTheFramesBar) {
  SampleTableFolder folder;
  writeTrendTable(folder.path());
  WindowRun run(folder.path());
  std::vector<std::unique_ptr<zob::FrmMDIST>> windows;
  auto menuTitles = [&run] {
    QStringList titles;
    QWidget* frame = run.host.windowOf(zob::mdiForm1Object());
    for (QMenuBar* row : frame->findChildren<QMenuBar*>())
      if (row->isVisible())
        for (QAction* action : row->actions()) titles << action->text();
    return titles;
  };
  auto checkWindows = [&run, &windows, &menuTitles] {
    EXPECT_EQ(menuTitles().count(QString::fromUtf16(u"ｳｲﾝﾄﾞｳ")), 1);
    for (const auto& window : windows) {
      SCOPED_TRACE(platform::toUtf8(window->Caption()));
      QWidget* shown = run.host.windowOf(*window);
      ASSERT_NE(shown, nullptr);
      QList<QLabel*> labels = shown->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
      ASSERT_EQ(labels.size(), 1);
      QLabel* title = labels.front();
      EXPECT_EQ(title->text(), QString::fromUtf16(window->Caption().c_str()));
      EXPECT_TRUE(title->isVisible());
      EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()),
                title->contentsRect().width());
      EXPECT_LE(title->fontMetrics().height(), title->height());
      for (QMenuBar* row : shown->findChildren<QMenuBar*>()) EXPECT_FALSE(row->isVisible());
      QWidget* label = run.host.widgetOf(window->Label1);
      EXPECT_GE(placeInWindow(label).top(), placeInWindow(title).bottom());
    }
  };
  run.run(
      [] { zob::startSystem(u"line.txt"); },
      {[&windows] {
         zob::speech().speechMode = 0;
         for (int g = 1; g <= 2; ++g) {
           windows.push_back(std::make_unique<zob::FrmMDIST>());
           windows.back()->Show();
           windows.back()->setCaption(u"群" + platform::Str(g) + u"の分布");
         }
         // The run's chart of two values, 2 and 3, in 15 classes: marks 2.0022.. and 2.9977..
         zob::drawGroupDistribution(windows.back()->Picture1, zob::groupClasses({2, 3}, 3, 2, 15),
                                    {.N = 2, .mean = 2.5, .SD = 0.5}, 2);
       },
       checkWindows,
       [&windows, &run] {
         // The class marks under "#.###", the last ending inside the picture.
         zob::FrmMDIST& window = *windows.back();
         std::vector<platform::ui::DrawEntry> marks;
         for (const platform::ui::DrawEntry& e : window.Picture1.entries())
           if (e.shape == platform::ui::Shape::kText && e.text.find(u'%') == platform::Text::npos &&
               e.text.find(u'=') == platform::Text::npos)
             marks.push_back(e);
         ASSERT_EQ(marks.size(), 2u);
         EXPECT_EQ(marks[0].text, u"2.002");
         EXPECT_EQ(marks[1].text, u"2.998");
         const double width = run.host.textMetrics().width(marks[1].text, marks[1].font);
         EXPECT_LE(marks[1].from.x + width, window.Picture1.ScaleWidth());
         window.mnuCASC.choose();
       },
       checkWindows, [&windows] { windows.back()->mnuHD.choose(); }, checkWindows,
       [&windows] {
         for (const auto& window : windows) window->Unload();
         windows.clear();
       },
       [&run] { closeBox(run.host.windowOf(zob::form1Slot().object())); }});
}

}  // namespace
}  // namespace zob_test
