/*
 * Draws the sheet in the view displayKind selects and then gives the keyboard back to the cell
 * box. In the standard view drawStandardSheet places the current-cell box first, because placePage
 * positions the page and the record numbers from it. The current cell, the numbers and the cached
 * records are printed after that. Positions come from the measures in SheetState and the item
 * starts and widths in StorageState, so the cache and pageTop must belong together before a
 * redraw.
 */
#include "sheet/sheet_redraw.h"

#include <algorithm>
#include <array>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "sheet/card_grid_redraw.h"
#include "sheet/form1.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::PictureBox;

// Jobs whose dialog waits for the user to point at the sheet keep the focus.
bool jobKeepsFocus(Job job) {
  // The item width job is not in this list; drawStandardSheet reports it by returning false.
  constexpr std::array pointing = {Job::kMoveItems,       Job::kMoveBlock, Job::kMoveRecords,
                                   Job::kCopyBlock,       Job::kSearch,    Job::kSortIntoFile,
                                   Job::kRangeDesignation};
  return std::ranges::find(pointing, job) != pointing.end();
}

void giveKeyboardBack() {
  SheetState& sh = sheet();
  if (jobKeepsFocus(sh.job)) return;
  // In the card view the main form's enabled state is left as it is.
  if (sh.displayKind == 0 || sh.displayKind == 2) form1().setEnabled(true);
  form1().txtinputbox.SetFocus();
}

void printAt(PictureBox& picture, double x, double y, const Text& text) {
  picture.setCurrentX(x);
  picture.setCurrentY(y);
  picture.Print(text);
}

int sheetWidth() {
  const StorageState& st = storage();
  // Starts count from 1, so this is one character wider than the record: a last item at 41 with
  // width 10 ends at byte 50 and gives 51 characters.
  return (st.itemStart[st.itemCount] + st.itemWidth[st.itemCount]) * sheet().charWidthUnit;
}

// The sheet ends after the last record, one row further while the cursor stands on the new
// record after it.
int pageHeight(long recordTotal) {
  const StorageState& st = storage();
  long lh = sheet().lineHeight;
  // An empty table still gets one row, for the record about to be typed.
  if (recordTotal == 0) return lh + 10;
  bool onNewRecord = st.currentRecord > recordTotal;
  // With a page of 10 from record 21 and 25 records, 5 rows are left; with the cursor on new
  // record 26 it is 6.
  long rows =
      st.pageTop + st.pageSize - 1 <= recordTotal ? st.pageSize : recordTotal - st.pageTop + 1;
  if (onNewRecord) rows += 1;
  return rows * lh + 100;
}

void placeRowGuide() {
  const StorageState& st = storage();
  platform::ui::Line& line5 = frmSHEET().Line5;
  // The line runs under the current row: record 23 on a page from 21 puts it 3 rows down.
  int y = (st.currentRecord - st.pageTop + 1) * sheet().lineHeight;
  line5.setX1(0);
  line5.setY1(y);
  line5.setX2(sheetWidth());
  line5.setY2(y);
}

void placeCurrentCellBox(int item) {
  FrmSHEET& f = frmSHEET();
  const SheetState& sh = sheet();
  const StorageState& st = storage();
  // The top is worked out from cellBoxTop and not from the box's present place, so repeated
  // redraws do not make it drift.
  f.Picture2.setTop(shownCellBoxTop(sh.cellBoxTop, st.currentRecord, st.pageTop, sh.lineHeight));
  f.Picture4.Move(f.Picture3.Left(), f.Picture2.Top(), f.Picture3.Width(), sh.lineHeight);
  f.Picture2.setHeight(sh.lineHeight);
  f.Picture2.setWidth(storage().itemWidth[item] * sh.charWidthUnit);
  int w = f.Picture2.Width(), h = f.Picture2.Height();
  f.Line1.setX1(w - 10);
  f.Line1.setY1(3);
  f.Line1.setX2(w - 10);
  f.Line1.setY2(f.Height() + 3);
  f.Line2.setX1(10);
  f.Line2.setY1(h - 10);
  f.Line2.setX2(w + 10);
  f.Line2.setY2(h - 10);
}

// Picture1 and Picture3 move so that the current row and column lie under Picture2.
void placePage(int item, long recordTotal) {
  FrmSHEET& f = frmSHEET();
  const StorageState& st = storage();
  const SheetState& sh = sheet();
  int height = pageHeight(recordTotal);
  // The distance from the page's left edge to the current item. An item starting at byte 11 with
  // 120 twips per character gives 1200, and Picture1 is shifted left by that much.
  int columnX = (st.itemStart[item] - 1) * sh.charWidthUnit;
  placeRowGuide();
  f.Line6.setX1(columnX);
  f.Line6.setY1(0);
  f.Line6.setX2(columnX);
  f.Line6.setY2(height);
  f.Picture1.setLeft(f.Picture2.Left() - columnX);
  f.Picture1.setWidth(sheetWidth());
  f.Picture1.setHeight(height);
  f.Picture3.setHeight(height);
  f.Line3.setY2(height - 10);
  // The page is moved up by the rows above the cursor: with record 23 on a page from 21, its top
  // stands 2 rows above the box.
  int top = f.Picture2.Top() - (st.currentRecord - st.pageTop) * sh.lineHeight;
  f.Picture1.setTop(top);
  f.Picture3.setTop(top);
  f.Picture3.setLeft(240);
  // The cover takes its width from Picture3, so it is sized after Picture3 has its left edge.
  f.marginCover.Move(0, 0, f.Picture3.Left(), f.Height());
}

void showCurrentCell(int item, long recordTotal) {
  FrmSHEET& f = frmSHEET();
  // While a range is set the box is left as it is, because placing a mask has hidden it.
  if (sheet().rangeKind == kNoRange) f.Picture2.setVisible(true);
  f.Picture2.setBackColor(0x00FFC0C0);
  f.Picture2.Cls();
  // An empty table has no stored cell, so the box stays blank.
  if (recordTotal != 0) printAt(f.Picture2, 1, 0, getCellText(storage(), item));
  f.Picture4.Cls();
  printAt(f.Picture4, 1, 0, platform::Trim(platform::Str(storage().currentRecord)));
}

void listRecordNumbers(long recordTotal) {
  PictureBox& numbers = frmSHEET().Picture3;
  const StorageState& st = storage();
  numbers.Cls();
  // The numbers stop at the last stored record; a new record after it gets none in this column.
  long last = std::min<long>(st.pageTop + st.pageSize - 1, recordTotal);
  double y = 1;
  for (long r = st.pageTop; r <= last; ++r, y += sheet().lineHeight)
    printAt(numbers, 1, y, platform::Str(r));
}

// Every cell is printed as stored, blanks and "/" fillers included, at its byte column.
void printRecord(const Bytes& record, int row) {
  const StorageState& st = storage();
  const SheetState& sh = sheet();
  // Items run from 0 to itemCount inclusive, so both ends are printed.
  for (int j = 0; j <= st.itemCount; ++j) {
    Text cell = platform::toText(cellBytes(record, st.itemStart[j], st.itemWidth[j]));
    printAt(frmSHEET().Picture1, (st.itemStart[j] - 1) * sh.charWidthUnit,
            (row - 1) * sh.lineHeight, cell);
  }
}

void printPage(long recordTotal) {
  const StorageState& st = storage();
  frmSHEET().Picture1.Cls();
  placeRowGuide();
  for (int i = 1; i <= st.pageSize; ++i) {
    long r = st.pageTop + i - 1;
    if (r <= recordTotal) {
      // Page row i lies in cache slot i + 1, so the first row is read from slot 2.
      printRecord(st.recordCache[i + 1], i);
    } else if (st.currentRecord == recordTotal + 1) {
      // The first row past the table shows the new record under the cursor, and only once
      // something other than blanks is in it. Nothing can follow it, so the page ends here.
      const Bytes& typed = st.recordCache[currentSlot(storage())];
      if (typed.find_first_not_of(' ') != Bytes::npos) printRecord(typed, i);
      return;
    } else {
      return;
    }
  }
}

// False when an item width change runs: its dialog keeps the focus.
bool drawStandardSheet(int item) {
  StorageState& st = storage();
  // This must come before any placing, since the row positions are reckoned from currentRecord.
  if (st.currentRecord == 0) st.currentRecord = 1;
  long recordTotal = recordCount(storage(), kTableFile);
  placeCurrentCellBox(item);
  placePage(item, recordTotal);
  showCurrentCell(item, recordTotal);
  listRecordNumbers(recordTotal);
  printPage(recordTotal);
  return sheet().job != Job::kItemWidth;
}

}  // namespace

long shownCellBoxTop(long boxTop, long currentRecord, long pageTop, long lineHeight) {
  if (pageTop != 1) return boxTop;
  // With rows of 300 twips, the box at 3240 and the cursor on record 3, the first record would
  // stand at 2640, which is 2400 too low. The box goes to 840 and record 1 to 240. The max keeps
  // the box from being lowered when the first record already stands at or above the sheet's top.
  const long firstRowTop = boxTop - (currentRecord - 1) * lineHeight;
  return boxTop - std::max(0L, firstRowTop - kSheetTop);
}

// With no table open there is no page to draw; the keyboard still goes back to the cell box.
void refreshSheet(int& item) {
  if (!tableFileOpen()) {
    giveKeyboardBack();
    return;
  }
  switch (sheet().displayKind) {
    case 0:
      // Returning here skips giveKeyboardBack, so the item width dialog keeps the focus.
      if (!drawStandardSheet(item)) return;
      break;
    case 1:
      drawCard();
      break;
    case 2:
      if (!drawGrid()) return;
      break;
    default:
      break;
  }
  giveKeyboardBack();
}

void showCursor() {
  StorageState& st = storage();
  refreshSheet(st.currentItem);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

}  // namespace zob
