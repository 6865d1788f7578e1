// The card and grid windows and the cycle of views: standard sheet → card → grid → standard
// sheet, choosing an item on the card, printing it, resizing the grid, and the way back.

#include "../support/printed_lines.h"
#include "platform/text/strings.h"
#include "platform/ui/devices.h"
#include "platform/ui/printer.h"
#include "sheet/frm_grid.h"
#include "sheet/frm_kojind.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "storage/storage_state.h"
#include "view_test_fixture.h"

namespace zob {
namespace {

using platform::ui::Grid;
using platform::ui::Point;

// The tests start on the standard sheet and reach the other views only through the buttons that
// switch them: Command3 on the sheet, then Command1 on the card, then Command1 on the grid.
// sheet().displayKind follows along as 0, 1 and 2, so a test that needs the grid has to pass
// through the card first.
class CardGridView : public ViewTest {
 protected:
  // Five records, the cursor on record 2, item 1, shown as a card.
  void openOnCard() {
    openRecords(5);
    moveTo(2, 1);
    s().click(standard().Command3);
  }
  // Text() gives the text of the grid's current cell, so the helper moves Row and Col to the
  // wanted cell and puts them back afterwards; without that, reading a cell would leave the grid
  // on another row for the steps that follow.
  Text cell(Grid& grid, int r, int c) {
    Text text;
    s().call([&] {
      int row = grid.Row(), col = grid.Col();
      grid.setRow(r);
      grid.setCol(c);
      text = grid.Text();
      grid.setRow(row);
      grid.setCol(col);
    });
    return text;
  }
  // With nothing printed the result is empty, so a comparison with expected lines fails cleanly
  // instead of calling back() on an empty list.
  std::vector<Text> lastPrinted() {
    std::vector<Text> lines;
    s().call([&lines] {
      const auto& documents = platform::ui::printer().documents();
      if (!documents.empty()) lines = printedLines(documents.back());
    });
    return lines;
  }
};

TEST_F(CardGridView, ThreePressesLeadThroughTheCardAndTheGridBackToTheSheet) {
  openRecords(5);
  moveTo(2, 1);
  s().click(standard().Command3);
  EXPECT_EQ(sheet().displayKind, 1);
  EXPECT_FALSE(standard().Visible());
  EXPECT_TRUE(card().Visible());
  // The focus belongs in the main window's input box after each switch, whichever view is shown.
  EXPECT_EQ(focused(), &f().txtinputbox);

  s().click(card().Command1);
  EXPECT_EQ(sheet().displayKind, 2);
  // The card is unloaded on leaving it, not merely hidden.
  EXPECT_FALSE(frmKOJINDSlot().isLoaded());
  EXPECT_TRUE(gridView().Visible());
  // Where the sheet stood, below the main window: not over it.
  EXPECT_EQ(std::pair(gridView().Left(), gridView().Top()),
            std::pair(standard().Left(), standard().Top()));
  // The grid keeps the item's padding: 名前2 takes 5 bytes, and 5 blanks fill it to 10. The card
  // shows the same value trimmed.
  EXPECT_EQ(cell(gridView().Grid1, 2, 2), u"名前2     ");
  EXPECT_EQ(focused(), &f().txtinputbox);

  s().click(gridView().Command1);
  EXPECT_EQ(sheet().displayKind, 0);
  EXPECT_FALSE(gridView().Visible());
  EXPECT_TRUE(standard().Visible());
  EXPECT_EQ(focused(), &f().txtinputbox);
}

// Closing a view's window by its frame would leave the table without a view for the rest of the
// run: each view stays, and the switch goes on from it.
TEST_F(CardGridView, AViewClosedByItsFrameStays) {
  openRecords(5);
  moveTo(2, 1);
  struct Step {
    platform::ui::Form* view;
    platform::ui::CommandButton* next;
  };
  // The order is that of the cycle: each click on `next` opens the view that the following step
  // closes. The pointers to the card and the grid are taken before either is shown, so the same
  // objects must still serve once they open.
  for (Step step : {Step{&standard(), &standard().Command3}, Step{&card(), &card().Command1},
                    Step{&gridView(), &gridView().Command1}}) {
    SCOPED_TRACE(step.view->name());
    s().close(*step.view);
    EXPECT_TRUE(step.view->isLoaded());
    EXPECT_TRUE(step.view->Visible());
    s().click(*step.next);
  }
  EXPECT_EQ(sheet().displayKind, 0);
  EXPECT_TRUE(standard().Visible());
}

TEST_F(CardGridView, TheCardListsEveryItemByNumberAndNameWithTheRecordsValues) {
  openOnCard();
  FrmKOJIND& c = card();
  EXPECT_EQ(c.Caption(), u"記録 2zobペルナカード形式表示");
  EXPECT_EQ(c.Label1.Caption(), u"ID:2");
  EXPECT_EQ(c.Left(), standard().Left());
  EXPECT_EQ(c.Top(), standard().Top());
  Grid& g = c.Grid1;
  // One header row and one row for each of the two items after the ID, which stands in Label1
  // instead; the columns are number, name and data.
  EXPECT_EQ(std::tuple(g.Rows(), g.Cols()), std::tuple(3, 3));
  EXPECT_EQ(std::tuple(g.ColWidth(0), g.ColWidth(1), g.ColWidth(2)),
            std::tuple(3 * unit(), 12 * unit(), 40 * unit()));
  EXPECT_EQ(cell(g, 0, 1), u"項目名");
  EXPECT_EQ(cell(g, 0, 2), u"  データ");
  EXPECT_EQ(std::tuple(cell(g, 1, 0), cell(g, 1, 1), cell(g, 1, 2)),
            std::tuple(Text(u" 1"), Text(u"氏名"), Text(u"名前2")));
  EXPECT_EQ(std::tuple(cell(g, 2, 0), cell(g, 2, 1)), std::tuple(Text(u" 2"), Text(u"点数")));
}

TEST_F(CardGridView, WithARangeDesignatedTheFirstPressOnlyGivesItUp) {
  openRecords(5);
  designateRecords(2, 3);
  s().click(standard().Command3);
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_FALSE(standard().LblMUSK.Visible());
  EXPECT_EQ(sheet().displayKind, 0);
  EXPECT_TRUE(standard().Visible());
  s().click(standard().Command3);
  EXPECT_EQ(sheet().displayKind, 1);
}

TEST_F(CardGridView, ClickingARowOfTheCardMakesItsItemCurrentTheHeaderTheID) {
  openOnCard();
  FrmKOJIND& c = card();
  s().click(c.Grid1, 2, 1);
  EXPECT_EQ(storage().currentItem, 2);
  EXPECT_EQ(f().txtItemnum.Text(), u" 2");
  EXPECT_TRUE(c.Command3.Visible());
  EXPECT_EQ(focused(), &f().txtinputbox);
  // Row 0 holds the headings, and a click there selects item 0, the ID, which has no row of its
  // own.
  s().click(c.Grid1, 0, 1);
  EXPECT_EQ(storage().currentItem, 0);
  // Pressing Command3 hides it and returns the focus, but leaves the chosen item as it was.
  s().click(c.Command3);
  EXPECT_FALSE(c.Command3.Visible());
  EXPECT_EQ(storage().currentItem, 0);
  EXPECT_EQ(focused(), &f().txtinputbox);
}

TEST_F(CardGridView, ThePrintButtonPrintsTheRecordAsACardAsWideAsTheColumns) {
  openOnCard();
  // Choosing a row first brings Command3 up, so that the check after printing can see it go.
  s().click(card().Grid1, 1, 1);
  ASSERT_TRUE(card().Command3.Visible());
  s().click(card().Command2);
  // The 52 dashes are the card's name and data columns, 12 + 40, after 5 for the number.
  // Double-byte characters count as two: 氏名 is 4 wide and gets 8 blanks, 名前2 is 5 wide and gets
  // 35.
  Text frame = u"+-----" + platform::String(52, u'-') + u"+";
  std::vector<Text> expected = {u"記録 2/  ＩＤ：2", frame,
                                u"|   1:氏名        名前2" + platform::Space(35) + u"|",
                                u"|   2:点数        " + platform::Space(40) + u"|", frame};
  EXPECT_EQ(lastPrinted(), expected);
  EXPECT_FALSE(card().Command3.Visible());
  EXPECT_EQ(focused(), &f().txtinputbox);
}

TEST_F(CardGridView, TheCardsKeysSpeakItsGuideAndItsButtons) {
  openOnCard();
  // Opening the card leaves the focus in the main window, so a control of the card must take it
  // before the card's own keys can be tried.
  s().call([] { frmKOJIND().Command2.SetFocus(); });
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(
      lastSaid(),
      u"記録 2zobペルナカード形式表示。ﾃﾞｰﾀ入力ボックスの下に一記録の内容をｶｰﾄﾞ形式で表示した、"
      u"表示ウインドウにﾌｫｰｶｽがあります。ﾃﾞｰﾀ入力ﾎﾞﾀﾝをｵｽﾄとﾃﾞｰﾀ入力ﾌｫｰﾑにﾌｫｰｶｽが戻ります。"
      u"。｡.");
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_NE(lastSaid().find(u"ﾌﾟﾘﾝﾄｱｳﾄ"), Text::npos);
}

TEST_F(CardGridView, TheGridTakesTheSheetsFont) {
  openRecords(5);
  s().click(standard().Command1);  // 11 points
  s().click(standard().Command3);
  s().click(card().Command1);
  EXPECT_EQ(gridView().Grid1.FontName(), u"ＭＳ ゴシック");
  EXPECT_EQ(gridView().Grid1.FontSize(), 11);
}

TEST_F(CardGridView, ResizingTheGridTakesThePageSizeFromTheRowsThatFitWithoutReloading) {
  openOnCard();
  s().click(card().Command1);
  long top = storage().pageTop;
  // The 1500 does not count towards the rows: what is left holds exactly ten lines, hence a page
  // size of 10.
  s().call([] { frmGrid().setHeight(1500 + 10 * sheet().lineHeight); });
  EXPECT_EQ(gridView().Grid1.Height(), 10 * row());
  EXPECT_EQ(gridView().Grid1.Width(), gridView().Width() - 135);
  EXPECT_EQ(storage().pageSize, 10);
  EXPECT_EQ(storage().pageTop, top);
  // Room for 300 lines still gives a page of 100, the upper limit.
  s().call([] { frmGrid().setHeight(1500 + 300 * sheet().lineHeight); });
  EXPECT_EQ(storage().pageSize, 100);
}

TEST_F(CardGridView, AfterAResizeTheButtonSendsItsNextFocusArrivalBack) {
  openOnCard();
  s().click(card().Command1);
  s().call([] { frmGrid().setHeight(4000); });
  // Only the first arrival after the resize is sent back; the second stays on the button, and a
  // key pressed there then returns the focus to the input box.
  s().call([] { frmGrid().Command1.SetFocus(); });
  EXPECT_EQ(focused(), &f().txtinputbox);
  s().call([] { frmGrid().Command1.SetFocus(); });
  EXPECT_EQ(focused(), &gridView().Command1);
  s().key("X");
  EXPECT_EQ(focused(), &f().txtinputbox);
}

TEST_F(CardGridView, BackFromTheGridTheBoxStandsInItsPlaceWhateverADragDid) {
  openRecords(5);
  moveTo(3, 2);
  FrmSHEET& w = standard();
  long numbersEnd = w.Picture3.Left() + w.Picture3.Width();
  mouse(standard().Picture1, platform::ui::vbRightButton, Point{3000, 0}, Point{1000, 0});
  // Makes sure that the drag really moved the box; otherwise the check of its place at the end
  // would prove nothing.
  ASSERT_NE(w.Picture2.Left(), numbersEnd);
  s().click(standard().Command3);
  s().click(card().Command1);
  s().click(gridView().Command1);
  // Three units in would lie under the number column: the box stands right of it.
  ASSERT_LT(3 * unit(), numbersEnd);
  EXPECT_EQ(w.Picture2.Left(), numbersEnd);
  // The stored top and the box's real one differ here: cellBoxTop is 9 rows plus 240, half of 20
  // less one, while the box itself stands 2 rows plus 240 down, because record 3 is two rows below
  // record 1.
  EXPECT_EQ(sheet().cellBoxTop, (20 / 2 - 1) * row() + 240);
  EXPECT_EQ(w.Picture2.Top(), 240 + 2 * row());  // shown with record 1 at the sheet's top
  EXPECT_EQ(w.Picture2.Width(), 20 * unit());
  EXPECT_EQ(w.Picture2.Height(), row());  // the redraw makes it one row high
}

TEST_F(CardGridView, AnEditTypedInTheGridViewIsWrittenBeforeTheSheetReloadsThePage) {
  openOnCard();
  s().click(card().Command1);
  // The edit exists only in the cached page at this point, so reloading the page before writing it
  // would lose it.
  editInCache(u"書いた");
  s().click(gridView().Command1);
  // The name follows the 6 bytes of the ID: 書いた takes 6 bytes and 4 blanks fill the item to 10.
  EXPECT_EQ(recordOnDisk(2).substr(6, 10), platform::toBytes(u"書いた    "));
}

}  // namespace
}  // namespace zob
