#include "sheet/range_masks.h"

#include <utility>

#include "editing/frm_mssg.h"
#include "sheet/form1.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

constexpr int kBelowOffset = 20;  // twips the lower point mask is set off right and down
constexpr int kExtraWidth = 10;   // twips the mask reaches past the block's last column

void orderAndClamp(long& fromRec, long& toRec, int& fromItem, int& toItem) {
  if (fromRec > toRec) std::swap(fromRec, toRec);
  if (fromItem > toItem) std::swap(fromItem, toItem);
  if (fromRec == 0) fromRec = toRec = 1;
  const StorageState& st = storage();
  if (toItem > st.itemCount) toItem = st.itemCount;
  long n = recordCount(kTableFile);
  if (n != 0 && toRec > n) toRec = n;
}

long maskHeight(long fromRec, long toRec) {
  const StorageState& st = storage();
  long lineHeight = sheet().lineHeight;
  long pageEnd = st.pageTop + st.pageSize - 1;
  if (fromRec < st.pageTop && toRec > pageEnd) return st.pageSize * lineHeight;
  if (toRec < st.pageTop) return 0;
  if (fromRec < st.pageTop) return (toRec - st.pageTop + 1) * lineHeight;
  return (toRec - fromRec + 1) * lineHeight;
}

// Lays `mask` over the block; `offset` sets it off right and down by that many twips.
void placeMask(platform::ui::Label& mask, long& fromRec, long& toRec, int& fromItem, int& toItem,
               long color, int offset) {
  orderAndClamp(fromRec, toRec, fromItem, toItem);
  const StorageState& st = storage();
  if (fromRec >= st.pageTop + st.pageSize) return;
  long unit = sheet().charWidthUnit;
  long top = fromRec < st.pageTop ? 0 : (fromRec - st.pageTop) * sheet().lineHeight;
  long left = (st.itemStart.at(fromItem) - 1) * unit;
  long width =
      (st.itemStart.at(toItem) + st.itemWidth.at(toItem) - st.itemStart.at(fromItem)) * unit +
      kExtraWidth;
  mask.Move(static_cast<int>(left + offset), static_cast<int>(top + offset),
            static_cast<int>(width), static_cast<int>(maskHeight(fromRec, toRec)));
  mask.setBackColor(color);
  mask.setVisible(true);
  frmSHEET().Picture2.setVisible(false);
}

void redrawItemRange(bool pointing) {
  SheetState& sh = sheet();
  long n = recordCount(kTableFile);
  if (pointing) {
    long first = 1, last = n;
    int item = static_cast<int>(movePoint()), lastItem = item;
    placePointMaskBelow(first, last, item, lastItem, kPointMaskGreen);
  }
  frmSHEET().LblMUSK.setVisible(true);
  long first = 1, last = n;
  placeRangeMask(first, last, sh.rangeFirstItem, sh.rangeLastItem, kRangeMaskRed);
}

void redrawRecordRange(bool pointing) {
  SheetState& sh = sheet();
  int allItems = storage().itemCount;
  if (pointing) {
    int first = 0, last = allItems;
    long& point = movePoint();
    placePointMaskBelow(point, point, first, last, kPointMaskGreen);
  }
  if (sh.rangeFirstRecord > movePoint() + storage().pageSize / 2) {
    frmSHEET().LblMUSK.setVisible(false);
    return;
  }
  frmSHEET().LblMUSK.setVisible(true);
  int first = 0, last = allItems;
  placeRangeMask(sh.rangeFirstRecord, sh.rangeLastRecord, first, last, kRangeMaskRed);
}

void redrawCellBlock() {
  SheetState& sh = sheet();
  placeRangeMask(sh.rangeFirstRecord, sh.rangeLastRecord, sh.rangeFirstItem, sh.rangeLastItem,
                 kRangeMaskPink);
  const StorageState& st = storage();
  long fromRec = st.currentRecord;
  long toRec = fromRec + (sh.rangeLastRecord - sh.rangeFirstRecord);
  int fromItem = st.currentItem;
  int toItem = fromItem + (sh.rangeLastItem - sh.rangeFirstItem);
  placePointMask(fromRec, toRec, fromItem, toItem, kPointMaskLightGreen);
}

void redrawAndUpdateBoxes() {
  StorageState& st = storage();
  refreshSheet(st.currentItem);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

}  // namespace

void placeRangeMask(long& fromRec, long& toRec, int& fromItem, int& toItem, long color) {
  placeMask(frmSHEET().LblMUSK, fromRec, toRec, fromItem, toItem, color, 0);
}

void placePointMask(long& fromRec, long& toRec, int& fromItem, int& toItem, long color) {
  placeMask(frmSHEET().LblPMUSK, fromRec, toRec, fromItem, toItem, color, 0);
}

void placePointMaskBelow(long& fromRec, long& toRec, int& fromItem, int& toItem, long color) {
  placeMask(frmSHEET().LblPMUSK, fromRec, toRec, fromItem, toItem, color, kBelowOffset);
}

void redrawRangeMasks() {
  const SheetState& sh = sheet();
  bool pointing = sh.jobTag != u"HTYU";
  switch (sh.rangeKind) {
    case 1:
      redrawCellBlock();
      break;
    case 2:
      redrawRecordRange(pointing);
      break;
    case 3:
      redrawItemRange(pointing);
      break;
    default:
      return;
  }
  redrawAndUpdateBoxes();
}

void dropRange() {
  SheetState& sh = sheet();
  sh.rangeKind = 0;
  sh.rangeFirstRecord = sh.rangeLastRecord = 0;
  sh.rangeFirstItem = sh.rangeLastItem = 0;
  frmSHEET().LblMUSK.setVisible(false);
}

void closeMoveDialog() {
  sheet().jobTag.clear();
  FrmSHEET& sheetForm = frmSHEET();
  sheetForm.LblMUSK.setVisible(false);
  sheetForm.LblPMUSK.setVisible(false);
  sheetForm.Picture2.setVisible(true);
  unloadFrmMSSG();
  dropRange();
  StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
  Form1& main = form1();
  main.txtinputbox.setText(u"");
  main.txtinputbox.setEnabled(true);
  main.setEnabled(true);
  main.txtinputbox.SetFocus();
}

void endJob(int keepRange) {
  StorageState& st = storage();
  loadPage(st.currentRecord);
  sheet().jobTag.clear();
  if (keepRange != 1) dropRange();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
  setMainCaption();
}

}  // namespace zob
