// Grids in real windows: scrolled, their fixed rows and columns stay in view in line with the
// scrolled part; the item grid of the frequency count window highlights its current row, the one
// it reads out, at opening and after the arrows, and keeps its label column in view however much
// wider than the grid it is.

#include <gtest/gtest.h>

#include <QTableWidget>
#include <set>

#include "platform/ui/grid.h"
#include "qt_sample_table.h"
#include "qt_test_forms.h"
#include "qt_test_support.h"
#include "sheet/form1.h"
#include "shell/start_up.h"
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

}  // namespace
}  // namespace zob_test
