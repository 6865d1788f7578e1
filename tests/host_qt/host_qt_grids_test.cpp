// Grids in real windows: scrolled, their fixed rows and columns stay in view in line with the
// scrolled part; the item grid of the frequency count window highlights its current row, the one
// it reads out, at opening and after the arrows, and keeps its label column in view however much
// wider than the grid it is; the cross tabulation's item grid keeps its mark column in view, with
// a scroll bar for the label column that does not fit; the design grid shows each header whole.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <set>

#include "design/frm_design.h"
#include "platform/ui/grid.h"
#include "qt_sample_table.h"
#include "qt_test_forms.h"
#include "qt_test_support.h"
#include "sheet/form1.h"
#include "shell/start_up.h"
#include "stats_correlation/frm_rp.h"
#include "stats_groups/frm_disp.h"

namespace zob_test {
namespace {

constexpr int kLabelColumn = 1;

// A grid of 20 rows by 10 columns, one fixed of each, in a window of four columns by five rows.
class FrmScrolled : public Form {
 public:
  Grid Grid1{this, "Grid1"};
  FrmScrolled() : Form("frmScrolled") {}

 protected:
  void design() override {
    Move(0, 0, 9000, 6000);
    Grid1.Move(150, 150, 4800, 1500);
    Grid1.setRows(20);
    Grid1.setCols(10);
    for (int c = 0; c < 10; ++c) Grid1.setColWidth(c, 1200);
  }
};

TEST(QtGrid, ScrolledTheFixedRowAndColumnStayInViewInLineWithTheRest) {
  FrmScrolled form;
  QTemporaryDir folder;
  WindowRun run(folder.path().toStdString());
  run.run(
      [&] {
        form.Show();
        form.Grid1.setTopRow(10);
        form.Grid1.setLeftCol(5);
      },
      {[&] {
        auto* table = dynamic_cast<QTableWidget*>(run.host.widgetOf(form.Grid1));
        ASSERT_NE(table, nullptr);
        auto place = [table](int row, int col) {
          return table->visualRect(table->model()->index(row, col));
        };
        EXPECT_EQ(place(0, 0).topLeft(), QPoint(0, 0));
        EXPECT_EQ(place(10, 0).left(), 0);                   // the fixed column
        EXPECT_EQ(place(0, 5).top(), 0);                     // the heading row
        EXPECT_EQ(place(0, 5).left(), place(10, 5).left());  // each heading over its column
        // The scrolled part starts right after the fixed column and row.
        EXPECT_EQ(place(10, 5).left(), table->columnWidth(0));
        EXPECT_EQ(place(10, 5).top(), table->rowHeight(0));
        closeBox(run.host.windowOf(form));
      }});
}

// The row the table highlights, and whether the label column's start is in view, checked against
// the grid's current row.
void expectCurrentRowShownWithItsLabel(WindowRun& run, int row) {
  zob::FrmDISP& form = zob::frmDISPSlot().object();
  ASSERT_EQ(form.Grid1.Row(), row);
  auto* table = dynamic_cast<QTableWidget*>(run.host.widgetOf(form.Grid1));
  ASSERT_NE(table, nullptr);
  std::set<int> highlighted;
  for (const QModelIndex& index : table->selectionModel()->selectedIndexes())
    highlighted.insert(index.row());
  EXPECT_EQ(highlighted, std::set<int>{row});
  const QRect label = table->visualRect(table->model()->index(row, kLabelColumn));
  EXPECT_GE(label.left(), 0);
  EXPECT_LT(label.left(), table->viewport()->width() / 2);
  EXPECT_TRUE(table->viewport()->rect().intersects(label));
}

TEST(QtItemGrid, TheHighlightedRowIsTheCurrentOneWithItsLabelInView) {
  SampleTableFolder folder;
  WindowRun run(folder.path());
  run.run(
      [] { zob::startSystem(kSampleTable); },
      {[] { pressChord(Qt::Key_F6, Qt::ShiftModifier); },
       [&] { expectCurrentRowShownWithItsLabel(run, 0); }, [] { pressChord(Qt::Key_Down, {}); },
       [&] { expectCurrentRowShownWithItsLabel(run, 1); }, [] { pressChord(Qt::Key_Down, {}); },
       [&] { expectCurrentRowShownWithItsLabel(run, 2); }, [] { pressChord(Qt::Key_Escape, {}); },
       [&] { closeBox(run.host.windowOf(zob::form1Slot().object())); }});
}

// The mark column whole in view at the left, and the scroll bar shown for the label column, which
// does not fit.
void expectMarkColumnInView(WindowRun& run, int row) {
  ASSERT_TRUE(zob::frmRPSlot().isLoaded());
  zob::FrmRP& form = zob::frmRPSlot().object();
  ASSERT_EQ(form.Grid1.Row(), row);
  auto* table = dynamic_cast<QTableWidget*>(run.host.widgetOf(form.Grid1));
  ASSERT_NE(table, nullptr);
  const QRect mark = table->visualRect(table->model()->index(row, 0));
  EXPECT_FALSE(table->isColumnHidden(0));
  EXPECT_EQ(mark.left(), 0);
  EXPECT_TRUE(table->viewport()->rect().contains(mark));
  const int columns = table->columnWidth(0) + table->columnWidth(1);
  EXPECT_GT(columns, table->viewport()->width());
  EXPECT_TRUE(table->horizontalScrollBar()->isVisible());
}

// From the statistics menu by keys; the arrows move the current cell from the mark column to the
// label column (the row's mark is read there, and the label read after it).
TEST(QtItemGrid, TheCrossTabulationGridKeepsItsMarkColumnInView) {
  SampleTableFolder folder;
  WindowRun run(folder.path());
  auto down = [] { pressChord(Qt::Key_Down, {}); };
  run.run([] { zob::startSystem(kSampleTable); },
          {[] {
             pressChord(Qt::Key_S, Qt::AltModifier);
             for (int i = 0; i < 7; ++i) pressChord(Qt::Key_Down, {});
             pressChord(Qt::Key_Return, {});
           },
           [&] { expectMarkColumnInView(run, 0); }, down, [&] { expectMarkColumnInView(run, 1); },
           down, [&] { expectMarkColumnInView(run, 2); }, down,
           [&] { expectMarkColumnInView(run, 3); }, [] { pressChord(Qt::Key_Escape, {}); },
           [&] { closeBox(run.host.windowOf(zob::form1Slot().object())); }});
}

// Runs `then` once `ready` holds, or after five seconds of polling.
void whenReady(const std::function<bool()>& ready, const std::function<void()>& then,
               int patience = 500) {
  if (ready() || patience == 0) return then();
  QTimer::singleShot(10, [=] { whenReady(ready, then, patience - 1); });
}

// The design form by F5 on the sample table, measured once its grid is laid out (the form shows
// itself early in its loading). Qt draws an item's text between margins of the focus frame's width
// and a pixel on each side.
TEST(QtDesignGrid, EachHeaderIsMeasuredInsideItsCell) {
  SampleTableFolder folder;
  WindowRun run(folder.path());
  int measured = 0;
  auto table = [&] {
    return zob::frmDESIGNSlot().isLoaded()
               ? dynamic_cast<QTableWidget*>(run.host.widgetOf(zob::frmDESIGNSlot().object().Grid1))
               : nullptr;
  };
  auto measure = [&] {
    QTableWidget* grid = table();
    ASSERT_NE(grid, nullptr);
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const QFontMetricsF metrics(grid->font());
    for (int col = 0; col < grid->columnCount(); ++col, ++measured) {
      const QString header = grid->item(0, col)->text();
      SCOPED_TRACE(header.toStdString());
      const QRect cell = grid->visualRect(grid->model()->index(0, col));
      EXPECT_LE(metrics.horizontalAdvance(header) + 2 * margin, cell.width());
      EXPECT_TRUE(grid->viewport()->rect().contains(cell));
    }
  };
  auto closeAll = [&] {
    closeBox(run.host.windowOf(zob::frmDESIGNSlot().object()));
    whenReady([] { return !zob::frmDESIGNSlot().isLoaded(); },
              [&] { closeBox(run.host.windowOf(zob::form1Slot().object())); });
  };
  run.run([] { zob::startSystem(kSampleTable); },
          {[] { pressChord(Qt::Key_F5, {}); },
           [&] {
             whenReady([&] { return table() && table()->columnCount() == 4; },
                       [&] {
                         measure();
                         closeAll();
                       });
           }});
  EXPECT_EQ(measured, 4);
}

}  // namespace
}  // namespace zob_test
