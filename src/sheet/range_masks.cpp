/*
 * Lays two coloured labels over the sheet: LblMUSK for the range and LblPMUSK for the point or the
 * target of a move or copy. The public placing routines all go through placeMask, which corrects
 * the caller's bounds with fitBlock, counts the rows with blockRows and turns records and items
 * into twips. redrawRangeMasks picks the masks by range kind and then redraws the sheet. dropRange
 * and endJob clear the range away again.
 */
#include "sheet/range_masks.h"

#include "sheet/form1.h"
#include "sheet/frm_sheet.h"
#include "sheet/range_keys.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::Label;

// Orders and clamps the block; false when it starts below the page, so nothing is placed.
bool fitBlock(long& fromRec, long& toRec, int& fromItem, int& toItem) {
  const StorageState& st = storage();
  orderPair(fromRec, toRec);
  orderPair(fromItem, toItem);
  // A first record of 0 collapses the whole block onto record 1, so 0 to 5 becomes 1 to 1.
  if (fromRec == 0) fromRec = toRec = 1;
  if (toItem > st.itemCount) toItem = st.itemCount;
  long total = recordCount(storage(), kTableFile);
  // An empty table skips this clamp, which would otherwise pull the last record down to 0.
  if (total != 0 && toRec > total) toRec = total;
  // Only the page's lower edge is tested here. A block wholly above the page passes and gets 0
  // rows from blockRows.
  return fromRec < st.pageTop + st.pageSize;
}

// The block's rows cut at the page's edges: none when it lies above the page.
long blockRows(long fromRec, long toRec) {
  const StorageState& st = storage();
  // With a page of records 11 to 20, a block 5 to 25 covers all 10 rows, 3 to 8 covers none, 5 to
  // 13 covers 3 and 12 to 14 covers 3.
  long top = st.pageTop, last = st.pageTop + st.pageSize - 1;
  if (fromRec < top && toRec > last) return st.pageSize;
  if (toRec < top) return 0;
  if (fromRec < top) return toRec - top + 1;
  return toRec - fromRec + 1;
}

void placeMask(Label& mask, long& fromRec, long& toRec, int& fromItem, int& toItem, long color,
               int offset) {
  // The bounds are already corrected when this returns, so the caller's variables change even if
  // no mask is placed.
  if (!fitBlock(fromRec, toRec, fromItem, toItem)) return;
  const StorageState& st = storage();
  const SheetState& sh = sheet();
  // A block that starts above the page is drawn from the sheet's first row; blockRows leaves out
  // the rows above it.
  long top = fromRec < st.pageTop ? 0 : (fromRec - st.pageTop) * sh.lineHeight;
  long left = (st.itemStart[fromItem] - 1) * sh.charWidthUnit;
  // The width runs from the first item's start to the last item's end. Starts 5 and 9 with a last
  // width of 4 give 8 characters, plus 10 twips.
  long width =
      (st.itemStart[toItem] + st.itemWidth[toItem] - st.itemStart[fromItem]) * sh.charWidthUnit +
      10;
  mask.Move(left + offset, top + offset, width, blockRows(fromRec, toRec) * sh.lineHeight);
  mask.setBackColor(color);
  mask.setVisible(true);
  frmSHEET().Picture2.setVisible(false);
}

void redrawItemRange() {
  SheetState& sh = sheet();
  long total = recordCount(storage(), kTableFile);
  if (sh.job != Job::kRangeDesignation) {
    long first = 1, last = total;
    // movePoint is a long but holds an item here, and the item bounds are int references. It
    // therefore goes through copies, and the clamped value is stored back afterwards.
    int point = sh.movePoint, pointTo = sh.movePoint;
    placePointMaskBelow(first, last, point, pointTo, kPointGreen);
    sh.movePoint = point;
  }
  frmSHEET().LblMUSK.setVisible(true);
  // The bounds are set afresh because the point mask may have changed them: in an empty table 1
  // and 0 come back as 1 and 1.
  long first = 1, last = total;
  placeRangeMask(first, last, sh.rangeFirstItem, sh.rangeLastItem, kRangeRed);
}

void redrawRecordRange() {
  SheetState& sh = sheet();
  int allFrom = 0, allTo = storage().itemCount;
  if (sh.job != Job::kRangeDesignation)
    placePointMaskBelow(sh.movePoint, sh.movePoint, allFrom, allTo, kPointGreen);
  // The range mask is hidden when the range starts more than half a page below the move point.
  // With a page size of 20 and a move point of 30, a range from 40 is shown and one from 41 is
  // hidden.
  if (sh.rangeFirstRecord > sh.movePoint + storage().pageSize / 2) {
    frmSHEET().LblMUSK.setVisible(false);
    return;
  }
  frmSHEET().LblMUSK.setVisible(true);
  allFrom = 0;
  allTo = storage().itemCount;
  placeRangeMask(sh.rangeFirstRecord, sh.rangeLastRecord, allFrom, allTo, kRangeRed);
}

// The block itself in pink, and in light green the cells a move or copy of it would fill from
// the current cell.
void redrawCellBlock() {
  SheetState& sh = sheet();
  const StorageState& st = storage();
  placeRangeMask(sh.rangeFirstRecord, sh.rangeLastRecord, sh.rangeFirstItem, sh.rangeLastItem,
                 kBlockPink);
  // The target has the range's size: records 4 to 6 with the cursor on 10 give 10 to 12.
  // placeRangeMask must run first, because it puts the range's bounds in order and the offsets
  // then count forward.
  long fromRec = st.currentRecord,
       toRec = st.currentRecord + sh.rangeLastRecord - sh.rangeFirstRecord;
  int fromItem = st.currentItem, toItem = st.currentItem + sh.rangeLastItem - sh.rangeFirstItem;
  placePointMask(fromRec, toRec, fromItem, toItem, kFillLightGreen);
}

}  // namespace

void placeRangeMask(long& fromRec, long& toRec, int& fromItem, int& toItem, long color) {
  placeMask(frmSHEET().LblMUSK, fromRec, toRec, fromItem, toItem, color, 0);
}

void placePointMask(long& fromRec, long& toRec, int& fromItem, int& toItem, long color) {
  placeMask(frmSHEET().LblPMUSK, fromRec, toRec, fromItem, toItem, color, 0);
}

void placePointMaskBelow(long& fromRec, long& toRec, int& fromItem, int& toItem, long color) {
  placeMask(frmSHEET().LblPMUSK, fromRec, toRec, fromItem, toItem, color, 20);
}

void redrawRangeMasks() {
  switch (sheet().rangeKind) {
    case kCellBlock:
      redrawCellBlock();
      break;
    case kRecordRange:
      redrawRecordRange();
      break;
    case kItemRange:
      redrawItemRange();
      break;
    default:
      return;
  }
  // The masks are placed before the redraw, which leaves the current-cell box hidden while a range
  // kind is set.
  StorageState& st = storage();
  refreshSheet(st.currentItem);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

void dropRange() {
  hideRangeMask();
  sheet().clearRange();
}

void hideRangeMask() {
  frmSHEET().LblMUSK.setVisible(false);
}

void hidePointMask() {
  frmSHEET().LblPMUSK.setVisible(false);
}

void showCurrentCellBox() {
  frmSHEET().Picture2.setVisible(true);
}

void endJob(int keepRange) {
  StorageState& st = storage();
  SheetState& sh = sheet();
  loadPage(storage(), st.currentRecord);
  // The job and the range are cleared before refreshSheet, which reads both. A pointing job still
  // set would keep the focus from the cell box, and a range still set would keep the current-cell
  // box hidden.
  sh.job = Job::kNone;
  if (keepRange != 1) dropRange();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
  setMainCaption();
}

}  // namespace zob
