// The standard sheet window as the user meets it: the zoom buttons, a resized window, a left
// click that chooses a cell or a record, a right drag that shifts the sheet, the keys, and a
// typed edit that none of them loses.

#include "sheet/range_masks.h"
#include "storage/storage_state.h"
#include "view_test_fixture.h"

namespace zob {
namespace {

using platform::ui::Point;
using platform::ui::vbRightButton;

constexpr char16_t kSheetGuide[] =
    u"ﾃﾞｰﾀ入力ボックスの下にあるｽﾌﾟﾚｯﾄﾞｼｰﾄにﾌｫｰｶｽがあります。表示の外観を変化してください。何か"
    u"のキーを叩くとﾃﾞｰﾀ入力ﾌｫｰﾑにﾌｫｰｶｽが戻り、データ入力可能になります。";

class SheetView : public ViewTest {
 protected:
  void setSheetFont(double size) {
    s().call([size] { frmSHEET().Picture1.setFontSize(size); });
  }
  double sheetFont() { return standard().Picture1.FontSize(); }
};

// 0 stands for a beep and no change.
struct ZoomStep {
  double size, zoomedIn, zoomedOut;
};

class Zooming : public SheetView, public ::testing::WithParamInterface<ZoomStep> {};

TEST_P(Zooming, EachButtonStepsThroughTheSizeTable) {
  const ZoomStep& z = GetParam();
  openRecords(3);
  for (auto [button, expected] : {std::pair{&standard().Command1, z.zoomedIn},
                                  std::pair{&standard().Command2, z.zoomedOut}}) {
    setSheetFont(z.size);
    int beepsBefore = beeps();
    s().click(*button);
    EXPECT_EQ(sheetFont(), expected == 0 ? z.size : expected) << button->Caption().size();
    EXPECT_EQ(beeps() - beepsBefore, expected == 0 ? 1 : 0);
    EXPECT_EQ(focused(), &f().txtinputbox);
  }
}

INSTANTIATE_TEST_SUITE_P(SizeTable, Zooming,
                         ::testing::Values(ZoomStep{8, 10, 0}, ZoomStep{9, 11, 9},
                                           ZoomStep{10, 12, 8}, ZoomStep{11, 14, 9},
                                           ZoomStep{12, 16, 10}, ZoomStep{14, 18, 11},
                                           ZoomStep{16, 20, 12}, ZoomStep{18, 24, 14},
                                           ZoomStep{20, 48, 16}, ZoomStep{24, 72, 18},
                                           ZoomStep{48, 0, 20}, ZoomStep{72, 72, 24}));

TEST_F(SheetView, ZoomingInLaysTheSheetOutAgainInTheLargerFont) {
  openRecords(40);
  moveTo(30, 1);
  s().click(standard().Command1);
  FrmSHEET& w = standard();
  for (double size : {w.Picture1.FontSize(), w.Picture2.FontSize(), w.Picture3.FontSize(),
                      w.Picture4.FontSize(), w.LblMUSK.FontSize(), w.LblPMUSK.FontSize()})
    EXPECT_EQ(size, 11);
  EXPECT_EQ(unit(), 110);
  EXPECT_EQ(row(), 220);
  EXPECT_EQ(storage().pageSize, 6000 / 220 + 4);
  EXPECT_EQ(storage().pageTop, 30 - 31 / 2 + 1);
  EXPECT_EQ(w.Picture2.Width(), 10 * 110);
  EXPECT_EQ(w.Picture1.Left(), w.Picture2.Left() - 6 * 110);
}

TEST_F(SheetView, ZoomingOutFromTheStartSizeChangesNothingAndDoesNotBeep) {
  openRecords(3);
  s().wait(1);
  size_t said = s().journal().size();
  long unitBefore = unit();
  s().click(standard().Command2);
  EXPECT_EQ(sheetFont(), 9);
  EXPECT_EQ(unit(), unitBefore);
  EXPECT_EQ(beeps(), 0);
  // Only the cell box, given the focus back from the button, speaks.
  ASSERT_EQ(s().journal().size(), said + 1);
  EXPECT_EQ(lastSaid(), u"データ入力ﾃｷｽﾄﾎﾞｯｸｽ。｡.");
}

TEST_F(SheetView, ZoomingGivesUpADesignatedRangeFirst) {
  openRecords(5);
  designateRecords(2, 3);
  s().click(standard().Command1);
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().rangeFirstRecord, 0);
  EXPECT_FALSE(standard().LblMUSK.Visible());
  EXPECT_EQ(sheetFont(), 11);
}

TEST_F(SheetView, AWindowFourRowsTallerShowsFourRowsMoreWithTheCurrentRowStillUnderTheBox) {
  openRecords(40);
  moveTo(30, 1);
  int boxTop = standard().Picture2.Top();
  s().call([] { frmSHEET().setHeight(frmSHEET().Height() + 4 * sheet().lineHeight); });
  EXPECT_EQ(storage().pageSize, 37 + 4);  // the window's 6000 twips gave 33 rows and 4 more
  EXPECT_EQ(standard().Picture2.Top(), boxTop + 2 * row());
  EXPECT_EQ(storage().pageTop, 30 - 41 / 2 + 1);
  EXPECT_EQ(standard().Picture1.Top(), standard().Picture2.Top() - (30 - 11) * row());
  EXPECT_EQ(focused(), &f().txtinputbox);
}

TEST_F(SheetView, APageTakenFromTheWindowNeverOutgrowsTheCache) {
  openRecords(3);
  s().call([] { frmSHEET().setHeight(200 * sheet().lineHeight); });
  EXPECT_EQ(storage().pageSize, 100);
  s().click(standard().Command2);  // zooming out to 8 points measures the window again
  s().click(standard().Command2);
  EXPECT_EQ(storage().pageSize, 100);
}

// The main window's state passes to the sheet; a view given it leaves the main window so, while
// the user's restoring or resizing a view brings the main window back to normal with it.
TEST_F(SheetView, TheSheetFollowsTheMainWindowsStateAndARestoredSheetBringsItBack) {
  openRecords(3);
  struct Step {
    platform::ui::Form* changed;
    int state;
    int mainAfter, sheetAfter;
  };
  for (const Step& step : {Step{&f(), 1, 1, 1}, Step{&f(), 2, 2, 2}, Step{&f(), 0, 0, 0},
                           Step{&f(), 2, 2, 2}, Step{&standard(), 0, 0, 0},
                           Step{&standard(), 2, 0, 2}, Step{&standard(), 1, 0, 1}}) {
    s().call([&] { step.changed->setWindowState(step.state); });
    EXPECT_EQ(f().WindowState(), step.mainAfter) << step.changed->name() << " " << step.state;
    EXPECT_EQ(standard().WindowState(), step.sheetAfter) << step.changed->name() << " " << step.state;
  }
}

struct CellClick {
  double x, yRows;  // y in rows of the sheet
  long record;
  int item;
};

class ClickingACell : public SheetView, public ::testing::WithParamInterface<CellClick> {};

// Items: ID at columns 1-6, 氏名 at 7-16, 点数 at 17-36; five records on one page.
TEST_P(ClickingACell, ChoosesTheCellUnderThePointerWithinTheSheet) {
  const CellClick& c = GetParam();
  openRecords(5);
  moveTo(3, 1);
  leftClick(standard().Picture1, Point{c.x * unit(), c.yRows * row()});
  EXPECT_EQ(storage().currentRecord, c.record);
  EXPECT_EQ(storage().currentItem, c.item);
  EXPECT_EQ(f().txtREC.Text(), platform::Str(c.record));
  EXPECT_EQ(focused(), &f().txtinputbox);
}

INSTANTIATE_TEST_SUITE_P(
    Points, ClickingACell,
    ::testing::Values(CellClick{0, 0, 1, 0}, CellClick{6, 0.5, 1, 0}, CellClick{6.5, 1, 2, 0},
                      CellClick{7, 2.5, 3, 1}, CellClick{16.9, 4.9, 5, 1}, CellClick{17, 4.9, 5, 2},
                      CellClick{400, 3, 4, 2},   // right of the last item
                      CellClick{8, -0.5, 1, 1},  // just above the page
                      CellClick{8, -3, 1, 1},    // far above it
                      CellClick{8, 50, 6, 1}));  // below the sheet: the new line at most

TEST_F(SheetView, AClickOnTheRecordNumbersChoosesTheRecordAndKeepsTheItem) {
  openRecords(5);
  moveTo(1, 2);
  leftClick(standard().Picture3, Point{100, 3.5 * row()});
  EXPECT_EQ(storage().currentRecord, 4);
  EXPECT_EQ(storage().currentItem, 2);
}

struct Drag {
  int windowLeft;
  double dx;
  int boxLeftAfter;  // with the box 6 columns (540 twips) wide
};

class DraggingTheSheet : public SheetView, public ::testing::WithParamInterface<Drag> {};

// The box (and the sheet drawn around it) follows the drag, but at least 100 twips of it stay
// between the window's left edge and the window's width.
TEST_P(DraggingTheSheet, ShiftsTheBoxAndTheSheetSideways) {
  const Drag& d = GetParam();
  openRecords(5);
  moveTo(3, 0);
  s().call([&d] { frmSHEET().setLeft(d.windowLeft); });
  FrmSHEET& w = standard();
  ASSERT_EQ(w.Picture2.Left(), 1140);
  mouse(w.Picture1, vbRightButton, Point{3000, 50}, Point{3000 + d.dx, 400});
  EXPECT_EQ(w.Picture2.Left(), d.boxLeftAfter);
  EXPECT_EQ(w.Picture1.Left(), d.boxLeftAfter);  // item 0 starts at the sheet's left edge
  EXPECT_EQ(storage().currentRecord, 3);         // a drag chooses no cell
  EXPECT_EQ(focused(), &f().txtinputbox);
}

INSTANTIATE_TEST_SUITE_P(Drags, DraggingTheSheet,
                         ::testing::Values(Drag{0, -1000, 140}, Drag{0, 2000, 3140},
                                           Drag{0, -5000, 100 - 540}, Drag{500, -5000, 600 - 540},
                                           Drag{0, 20000, 9600 - 100}));

TEST_F(SheetView, ADragKeepsTheDesignatedRange) {
  openRecords(5);
  designateRecords(2, 4);
  mouse(standard().Picture1, vbRightButton, Point{3000, 50}, Point{2000, 50});
  EXPECT_EQ(sheet().rangeKind, 2);
  EXPECT_EQ(sheet().rangeLastRecord, 4);
  EXPECT_EQ(sheet().job, Job::kNone);
}

enum class Reload { kZoom, kResize, kDrag, kClick };

class KeepingTheEdit : public SheetView, public ::testing::WithParamInterface<Reload> {
 protected:
  void reload(Reload how) {
    switch (how) {
      case Reload::kZoom:
        s().click(standard().Command1);
        break;
      case Reload::kResize:
        s().call([] { frmSHEET().setHeight(4000); });
        break;
      case Reload::kDrag:
        mouse(standard().Picture1, vbRightButton, Point{0, 0}, Point{-500, 0});
        break;
      case Reload::kClick:
        leftClick(standard().Picture1, Point{0, 0});
        break;
    }
  }
};

// An edit typed into the current record but not yet written survives every reload of the page.
TEST_P(KeepingTheEdit, WritesTheCurrentRecordBackBeforeThePageIsReloaded) {
  openRecords(5);
  moveTo(2, 1);
  editInCache(u"新しい名");
  reload(GetParam());
  EXPECT_EQ(recordOnDisk(2).substr(6, 10), platform::toBytes(u"新しい名  "));
}

INSTANTIATE_TEST_SUITE_P(Reloads, KeepingTheEdit,
                         ::testing::Values(Reload::kZoom, Reload::kResize, Reload::kDrag,
                                           Reload::kClick));

TEST_F(SheetView, AWidthPreviewStaysInTheCacheThroughAZoom) {
  openRecords(5);
  moveTo(2, 1);
  editInCache(u"下見");
  s().call([] { sheet().job = Job::kItemWidth; });
  s().click(standard().Command1);
  EXPECT_EQ(recordOnDisk(2).substr(6, 10), platform::toBytes(u"名前2     "));
}

TEST_F(SheetView, TheGuideKeySpeaksTheWindowsCaptionAndItsReleaseStaysThere) {
  openRecords(3);
  s().call([] { frmSHEET().Command1.SetFocus(); });
  s().wait(1);
  s().down("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), Text(u"zobペルナ標準形式表示。") + kSheetGuide + u"。｡.");
  s().up("A");
  EXPECT_EQ(focused(), &standard().Command1);
  s().up("Shift");
  EXPECT_EQ(focused(), &f().txtinputbox);
}

TEST_F(SheetView, AltNAndAltMSpeakTheCurrentCellAndRecord) {
  openRecords(3);
  moveTo(2, 1);
  s().call([] { frmSHEET().Command3.SetFocus(); });
  s().wait(1);
  s().down("Alt+N");
  EXPECT_EQ(lastSaid(), u"名前2     。ギョウ2 項目1氏名。｡.");
  s().up("Alt");
  s().call([] { frmSHEET().Command3.SetFocus(); });
  s().wait(1);
  s().down("Alt+M");
  EXPECT_EQ(lastSaid(), u"ギョウ2 2名前2。｡.");
}

TEST_F(SheetView, TheReleaseOfAnyOtherKeyLeavesTheWindow) {
  openRecords(3);
  for (const char* key : {"X", "Space", "Shift+PageDown"}) {
    s().call([] { frmSHEET().Command2.SetFocus(); });
    s().key(key);
    EXPECT_EQ(focused(), &f().txtinputbox) << key;
  }
}

TEST_F(SheetView, ThePicturesHandTheFocusToTheCellBox) {
  openRecords(3);
  for (platform::ui::PictureBox* p :
       {&standard().Picture2, &standard().Picture3, &standard().Picture4}) {
    s().call([p] { p->SetFocus(); });
    EXPECT_EQ(focused(), &f().txtinputbox) << p->name();
  }
}

}  // namespace
}  // namespace zob
