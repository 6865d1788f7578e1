// The three views of the sheet as the cursor moves: the standard sheet's geometry under the fixed
// current-cell box and what it prints, the card of one record, the grid of the page with its
// layout memory and range selection, and where the keyboard goes after each redraw.

#include "sheet/sheet_redraw.h"

#include <tuple>
#include <utility>

#include "sheet/frm_grid.h"
#include "sheet/frm_kojind.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "sheet_test_fixture.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::DrawEntry;
using platform::ui::Grid;
using platform::ui::PictureBox;
using platform::ui::Point;
using platform::ui::Shape;

using Printed = std::vector<std::pair<Point, Text>>;

Printed printed(const PictureBox& picture) {
  Printed texts;
  for (const DrawEntry& e : picture.entries())
    if (e.shape == Shape::kText) texts.emplace_back(e.from, e.text);
  return texts;
}

class SheetRedraw : public SheetTest {
 protected:
  void openThreeRecords() {
    writeTable("t", {platform::toBytes(u"     1山田"), platform::toBytes(u"     2鈴木      85"),
                     "     3"});
    begin(u"t.txt");
  }
  FrmSHEET& sheetForm() { return frmSHEETSlot().object(); }
  long unit() const { return sheet().charWidthUnit; }
  long row() const { return sheet().lineHeight; }
};

// Near the table's start the box stands as high as puts record 1 at the sheet's top.
TEST_F(SheetRedraw, TheCurrentCellStaysUnderTheBoxAndThePageMovesAroundIt) {
  openThreeRecords();
  FrmSHEET& w = sheetForm();
  const int boxLeft = w.Picture2.Left();
  const long boxTop = kSheetTop + row();
  for (long zoomedUnit : {90L, 120L}) {
    s().call([zoomedUnit] { sheet().charWidthUnit = zoomedUnit; });
    moveTo(2, 1);
    EXPECT_EQ(w.Picture2.Left(), boxLeft);
    EXPECT_EQ(w.Picture2.Top(), boxTop);
    EXPECT_EQ(w.Picture2.Width(), 10 * unit());
    EXPECT_EQ(w.Picture2.Height(), row());
    EXPECT_EQ(w.Picture1.Left(), boxLeft - 6 * unit());
    EXPECT_EQ(w.Picture1.Width(), 37 * unit());
    EXPECT_EQ(w.Picture1.Top(), boxTop - row());
    EXPECT_EQ(w.Picture3.Top(), boxTop - row());
    EXPECT_EQ(w.Picture3.Left(), 240);
    EXPECT_EQ(w.Picture1.Height(), 3 * row() + 100);
    EXPECT_EQ(w.Picture3.Height(), 3 * row() + 100);
    EXPECT_EQ(w.Picture4.Top(), boxTop);
    EXPECT_EQ(w.Picture4.Left(), w.Picture3.Left());
    EXPECT_EQ(std::tuple(w.Line5.Y1(), w.Line5.Y2(), w.Line5.X2()),
              std::tuple(2 * static_cast<int>(row()), 2 * static_cast<int>(row()),
                         37 * static_cast<int>(unit())));
    EXPECT_EQ(w.Line6.X1(), 6 * unit());
    EXPECT_EQ(w.Line6.Y2(), w.Picture1.Height());
    EXPECT_EQ(w.Line1.X1(), w.Picture2.Width() - 10);
    EXPECT_EQ(w.Line2.Y1(), w.Picture2.Height() - 10);
    EXPECT_EQ(w.Line3.Y2(), w.Picture3.Height() - 10);
  }
}

// Line height 180, the box's place 3300: 17 rows above it reach the sheet's top at 240.
TEST(SheetCellBoxPlace, TheBoxStandsInItsPlaceUnlessTheTablesStartLeavesABandAboveIt) {
  struct Case {
    long boxTop, currentRecord, pageTop, shown;
  };
  const Case cases[] = {
      {3300, 1, 1, 240},  // record 1 at the sheet's top
      {3300, 5, 1, 240 + 4 * 180},
      {3300, 18, 1, 3300},  // the rows above just fill the sheet
      {3300, 30, 1, 3300},  // and more than fill it
      {3300, 20, 5, 3300},  // records before the page: the specified place
      {200, 1, 1, 200},     // a place above the sheet's top stays
  };
  for (const Case& c : cases)
    EXPECT_EQ(shownCellBoxTop(c.boxTop, c.currentRecord, c.pageTop, 180), c.shown)
        << c.boxTop << " " << c.currentRecord << " " << c.pageTop;
}

// Walking down from record 1 the box moves down with the cursor, the sheet's first row staying at
// its top, until it reaches its place; from there it stays and the page moves under it.
TEST_F(SheetRedraw, FromTheTablesStartTheBoxWalksDownToItsPlaceAndStays) {
  writeTable("t", std::vector<Bytes>(60, "     1"));
  begin(u"t.txt");
  FrmSHEET& w = sheetForm();
  const long place = sheet().cellBoxTop;
  const long rowsAbove = (place - kSheetTop) / row();
  ASSERT_GT(rowsAbove, 2);
  for (long record : {1L, 2L, rowsAbove, rowsAbove + 1, rowsAbove + 2, 40L}) {
    SCOPED_TRACE(record);
    moveTo(record, 1);
    EXPECT_EQ(sheet().cellBoxTop, place);
    EXPECT_EQ(w.Picture2.Top(), std::min(place, kSheetTop + (record - 1) * row()));
    EXPECT_EQ(w.Picture4.Top(), w.Picture2.Top());
    EXPECT_EQ(w.Picture1.Top(), w.Picture2.Top() - (record - storage().pageTop) * row());
    if (storage().pageTop == 1) EXPECT_LE(w.Picture1.Top(), kSheetTop);
  }
}

TEST_F(SheetRedraw, EveryCellIsPrintedAsStoredAtItsByteColumn) {
  openThreeRecords();
  moveTo(2, 1);
  FrmSHEET& w = sheetForm();
  double u = unit(), h = row();
  Printed page = printed(w.Picture1);
  ASSERT_EQ(page.size(), 9u);  // three records of three items; nothing after the last
  EXPECT_EQ(page[0], std::pair(Point{0, 0}, Text(u"     1")));
  EXPECT_EQ(page[1], std::pair(Point{6 * u, 0}, Text(u"山田      ")));
  EXPECT_EQ(page[5], std::pair(Point{16 * u, h}, Text(u"85") + Text(18, u' ')));
  EXPECT_EQ(page[8], std::pair(Point{16 * u, 2 * h}, Text(20, u' ')));
  EXPECT_EQ(printed(w.Picture3),
            (Printed{{{1, 1}, u" 1"}, {{1, 1 + h}, u" 2"}, {{1, 1 + 2 * h}, u" 3"}}));
  EXPECT_EQ(printed(w.Picture2), (Printed{{{1, 0}, u"鈴木      "}}));
  EXPECT_EQ(printed(w.Picture4), (Printed{{{1, 0}, u"2"}}));
  EXPECT_EQ(w.Picture2.BackColor(), 0x00FFC0C0u);
  EXPECT_TRUE(w.Picture2.Visible());
}

TEST_F(SheetRedraw, AnEmptyTableShowsOneEmptyRowAndRecordOne) {
  writeTable("t", {});
  begin(u"t.txt");
  s().call([] { storage().currentRecord = 0; });
  redraw();
  FrmSHEET& w = sheetForm();
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_EQ(w.Picture1.Height(), row() + 10);
  EXPECT_EQ(w.Picture3.Height(), row() + 10);
  EXPECT_TRUE(printed(w.Picture3).empty());
  EXPECT_TRUE(printed(w.Picture2).empty());
  EXPECT_TRUE(printed(w.Picture1).empty());
  EXPECT_EQ(printed(w.Picture4), (Printed{{{1, 0}, u"1"}}));
}

TEST_F(SheetRedraw, TheLineAfterTheLastRecordShowsOnlyWhatWasTypedIntoIt) {
  openThreeRecords();
  moveTo(4, 1);
  FrmSHEET& w = sheetForm();
  EXPECT_EQ(w.Picture1.Height(), 4 * row() + 100);
  EXPECT_EQ(printed(w.Picture1).size(), 9u);  // the blank new line stays empty
  EXPECT_EQ(printed(w.Picture3).size(), 3u);
  EXPECT_EQ(printed(w.Picture4), (Printed{{{1, 0}, u"4"}}));
  s().call([] { storeTextInCell(storage(), u"新人"); });
  redraw();
  Printed page = printed(w.Picture1);
  ASSERT_EQ(page.size(), 12u);
  EXPECT_EQ(page[10], std::pair(Point{6.0 * unit(), 3.0 * row()}, Text(u"新人      ")));
}

TEST_F(SheetRedraw, AHiddenCurrentCellBoxStaysHiddenWhileARangeIsDesignated) {
  openThreeRecords();
  FrmSHEET& w = sheetForm();
  s().call([&w] {
    w.Picture2.setVisible(false);
    sheet().rangeKind = 1;
  });
  redraw();
  EXPECT_FALSE(w.Picture2.Visible());
  s().call([] { sheet().rangeKind = 0; });
  redraw();
  EXPECT_TRUE(w.Picture2.Visible());
}

struct FocusCase {
  int displayKind;
  Job job;
  bool disabledBefore;  // the main window is disabled when the redraw starts
  bool focusBack;       // the cell box has the focus afterwards
  bool enabledAfter;
};

class RedrawFocus : public SheetRedraw, public ::testing::WithParamInterface<FocusCase> {};

// The card view takes the focus back even during a width change, but never enables the main
// window, which cannot take the focus while it is disabled.
TEST_P(RedrawFocus, TheCellBoxGetsTheKeyboardUnlessAJobPointsAtTheSheet) {
  const FocusCase& c = GetParam();
  openThreeRecords();
  s().call([this, &c] {
    f().txtREC.SetFocus();
    sheet().displayKind = c.displayKind;
    sheet().job = c.job;
    f().setEnabled(!c.disabledBefore);
    refreshSheet(storage().currentItem);
  });
  EXPECT_EQ(f().ActiveControl() == &f().txtinputbox, c.focusBack);
  EXPECT_EQ(f().Enabled(), c.enabledAfter);
}

INSTANTIATE_TEST_SUITE_P(Views, RedrawFocus,
                         ::testing::Values(FocusCase{0, Job::kNone, true, true, true},
                                           FocusCase{0, Job::kItemWidth, true, false, false},
                                           FocusCase{0, Job::kMoveBlock, true, false, false},
                                           FocusCase{0, Job::kRangeDesignation, true, false, false},
                                           FocusCase{0, Job::kSearch, true, false, false},
                                           FocusCase{2, Job::kNone, true, true, true},
                                           FocusCase{2, Job::kItemWidth, true, false, false},
                                           FocusCase{2, Job::kCopyBlock, true, false, false},
                                           FocusCase{1, Job::kItemWidth, false, true, true},
                                           FocusCase{1, Job::kNone, true, false, false},
                                           FocusCase{1, Job::kSortIntoFile, false, false, true}));

TEST_F(SheetRedraw, TheCardShowsTheRecordTrimmedAndMarksTheIdItem) {
  openThreeRecords();
  s().call([] { sheet().displayKind = 1; });
  moveTo(2, 0);
  FrmKOJIND& card = frmKOJINDSlot().object();
  Grid& g = card.Grid1;
  EXPECT_EQ(card.Caption(), u"記録 2zobペルナカード形式表示");
  EXPECT_EQ(card.Label1.Caption(), u"ID:2");
  EXPECT_EQ(card.Label1.BorderStyle(), 1);
  EXPECT_EQ(g.cellText(1, 2), u"鈴木");
  EXPECT_EQ(g.cellText(2, 2), u"85");
  EXPECT_EQ(g.TopRow(), 1);
  EXPECT_EQ(f().ActiveControl(), &f().txtinputbox);
  moveTo(2, 2);
  EXPECT_EQ(card.Label1.BorderStyle(), 0);
  EXPECT_EQ(std::tuple(g.SelStartRow(), g.SelEndRow(), g.SelStartCol(), g.SelEndCol()),
            std::tuple(2, 2, 2, 2));
  EXPECT_EQ(std::tuple(g.Row(), g.Col()), std::tuple(2, 2));
}

struct CardScroll {
  int itemCount;
  int topRowBefore;
  int item;
  int topRowAfter;
};

class CardScrolling : public SheetRedraw, public ::testing::WithParamInterface<CardScroll> {};

// Down past the twelfth shown row the current row scrolls to the twelfth place, the last
// eighteen rows near the end; up past the top it comes back to the twelfth place or the start.
TEST_P(CardScrolling, TheCurrentItemKeepsItsPlaceInTheCard) {
  const CardScroll& c = GetParam();
  std::vector<ItemSpec> items(c.itemCount + 1, ItemSpec{u"x", u"L", 2});
  writeItems("t", items, {"1"});
  begin(u"t.txt");
  s().call([&c] {
    sheet().displayKind = 1;
    frmKOJIND().Grid1.setTopRow(c.topRowBefore);
  });
  moveTo(1, c.item);
  EXPECT_EQ(frmKOJINDSlot().object().Grid1.TopRow(), c.topRowAfter);
}

INSTANTIATE_TEST_SUITE_P(Rows, CardScrolling,
                         ::testing::Values(CardScroll{60, 1, 12, 1}, CardScroll{60, 1, 13, 2},
                                           CardScroll{60, 1, 49, 43}, CardScroll{60, 1, 60, 43},
                                           CardScroll{60, 43, 20, 9}, CardScroll{60, 20, 5, 1},
                                           CardScroll{15, 1, 14, 1}, CardScroll{60, 5, 0, 5}));

class GridRedraw : public SheetRedraw {
 protected:
  void openInGrid() {
    writeTable("t", {platform::toBytes(u"     1山田"), "     2" + Bytes(10, '/') + "85", "     3"});
    begin(u"t.txt");
    showGrid();
  }
  // The grid window shown first, so that the page is the grid's 20 rows.
  void showGrid() {
    s().call([] {
      sheet().displayKind = 2;
      frmGrid().Show();
    });
  }
  Grid& grid() { return frmGridSlot().object().Grid1; }
};

TEST_F(GridRedraw, ThePageFillsOneRowPerRecordWithFillersShownAsBlanks) {
  openInGrid();
  moveTo(2, 1);
  Grid& g = grid();
  FrmGrid& view = frmGridSlot().object();
  EXPECT_TRUE(view.Visible());
  EXPECT_EQ(std::tuple(g.Rows(), g.Cols()), std::tuple(21, 4));
  EXPECT_EQ(g.ColWidth(1), 10 * unit());
  EXPECT_EQ(g.ColWidth(3), 24 * unit());
  EXPECT_EQ(g.cellText(0, 2), u"氏名");
  EXPECT_EQ(g.cellText(1, 0), u"1");
  EXPECT_EQ(g.cellText(1, 2), u"山田      ");
  EXPECT_EQ(g.cellText(2, 2), Text(10, u' '));
  EXPECT_EQ(g.cellText(3, 0), u"3");
  EXPECT_EQ(g.cellText(4, 0), u"");
  EXPECT_EQ(g.cellText(4, 3), Text(20, u' '));
  EXPECT_EQ(view.Label1.Caption(), Text(10, u' '));
  EXPECT_EQ(std::tuple(g.SelStartRow(), g.SelEndRow(), g.SelStartCol(), g.SelEndCol()),
            std::tuple(2, 2, 2, 2));
  EXPECT_EQ(storage().recordCache[1], storage().recordCache[21]);  // the page's last row
  EXPECT_EQ(f().ActiveControl(), &f().txtinputbox);
}

TEST_F(GridRedraw, ColumnsAreLaidOutAgainOnlyWhenTheLayoutChanged) {
  openInGrid();
  moveTo(1, 0);
  Grid& g = grid();
  s().call([&g] {
    g.setColWidth(1, 123);  // shows whether the next redraw lays the columns out
    storage().itemName[1] = u"名前";
  });
  redraw();
  EXPECT_EQ(g.cellText(0, 2), u"名前");
  EXPECT_EQ(g.ColWidth(1), 123);
  s().call([] { storage().itemWidth[0] = 7; });
  redraw();
  EXPECT_EQ(g.ColWidth(1), 11 * unit());
  s().call([&g] { g.setColWidth(1, 123); });
  moveTo(4, 1);
  s().call([] { storeTextInCell(storage(), u"新"); });
  s().call([] { flushRecord(storage()); });
  redraw();  // a fourth record
  EXPECT_EQ(g.ColWidth(1), 11 * unit());
  EXPECT_EQ(g.cellText(4, 0), u"4");
}

TEST_F(GridRedraw, ARangeIsHighlightedWithTheCurrentCellMarked) {
  openInGrid();
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 1;
    sh.rangeFirstRecord = 3;
    sh.rangeLastRecord = 1;
    sh.rangeFirstItem = 2;
    sh.rangeLastItem = 1;
  });
  moveTo(2, 1);
  Grid& g = grid();
  EXPECT_EQ(std::pair(sheet().rangeFirstRecord, sheet().rangeLastRecord), std::pair(1L, 3L));
  EXPECT_TRUE(g.HighLight());
  EXPECT_EQ(std::tuple(g.SelStartRow(), g.SelEndRow(), g.SelStartCol(), g.SelEndCol()),
            std::tuple(1, 3, 2, 3));
  EXPECT_EQ(g.cellText(2, 2), u"→" + Text(10, u' '));
}

TEST_F(GridRedraw, ARangeAboveThePageIsNotHighlightedButTheCellIsMarked) {
  std::vector<Bytes> records;
  for (int i = 1; i <= 30; ++i) records.push_back("     " + std::to_string(i % 10));
  writeTable("t", records);
  begin(u"t.txt");
  showGrid();
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 2;
    sh.rangeFirstRecord = 1;
    sh.rangeLastRecord = 3;
  });
  moveTo(25, 0);
  Grid& g = grid();
  ASSERT_EQ(storage().pageTop, 16);
  EXPECT_FALSE(g.HighLight());
  EXPECT_EQ(g.cellText(10, 1), u"→     5");
}

TEST_F(GridRedraw, AnItemBeyondTheGridsEdgeScrollsIntoViewAndBack) {
  std::vector<ItemSpec> items(10, ItemSpec{u"x", u"L", 20});
  writeItems("t", items, {"1"});
  begin(u"t.txt");
  s().call([] { sheet().displayKind = 2; });
  moveTo(1, 3);
  Grid& g = grid();
  EXPECT_EQ(g.LeftCol(), 1);  // 600 + 3 * 24 units still lies within the grid
  moveTo(1, 5);
  EXPECT_EQ(g.LeftCol(), 5);
  moveTo(1, 2);
  EXPECT_EQ(g.LeftCol(), 3);
}

}  // namespace
}  // namespace zob
