#include "sheet/card_grid_redraw.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "sheet/frm_grid.h"
#include "sheet/frm_kojind.h"
#include "sheet/range_keys.h"
#include "sheet/sheet_state.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::Grid;

// The row of the card that shows `item` scrolled to the twelfth visible place, the last eighteen
// rows near the end of the list, never above the first row.
void scrollCardTo(Grid& card, int item) {
  int itemCount = storage().itemCount;
  if (item > card.TopRow() + 11)
    card.setTopRow(std::max(item < itemCount - 11 ? item - 11 : itemCount - 17, 1));
  if (item < card.TopRow()) card.setTopRow(std::max(item - 11, 1));
}

bool isSlashFiller(const Text& cell, int width) {
  return cell == platform::String(width, u'/');
}

// A "/" filler shows as blanks in the grid view.
Text gridCellText(const Text& cell, int width) {
  return isSlashFiller(cell, width) ? platform::Space(width) : cell;
}

bool layoutChanged(long recordTotal) {
  const StorageState& st = storage();
  const SheetState::GridLayout& last = sheet().gridLayoutState;
  if (st.itemCount != last.lastItemCount || st.pageSize != last.lastPageSize ||
      recordTotal != last.lastRecordCount)
    return true;
  for (int i = 0; i <= st.itemCount; ++i)
    if (st.itemWidth[i] != last.lastItemWidth[i]) return true;
  return false;
}

bool namesChanged() {
  const StorageState& st = storage();
  const SheetState::GridLayout& last = sheet().gridLayoutState;
  for (int i = 0; i <= st.itemCount; ++i)
    if (st.itemName[i] != last.lastItemName[i]) return true;
  return false;
}

void writeHeader(Grid& grid) {
  const StorageState& st = storage();
  SheetState::GridLayout& last = sheet().gridLayoutState;
  grid.setRow(0);
  for (int i = 0; i <= st.itemCount; ++i) {
    grid.setCol(i + 1);
    grid.setText(st.itemName[i]);
    last.lastItemName[i] = st.itemName[i];
  }
}

// Grid column c shows item c - 1, each as wide as the item and four units more.
void layOutColumns(Grid& grid) {
  const StorageState& st = storage();
  SheetState& sh = sheet();
  SheetState::GridLayout& last = sh.gridLayoutState;
  grid.setRows(st.pageSize + 1);
  grid.setCols(st.itemCount + 2);
  for (int i = 0; i <= st.itemCount; ++i) {
    grid.setColWidth(i + 1, (st.itemWidth[i] + 4) * sh.charWidthUnit);
    last.lastItemWidth[i] = st.itemWidth[i];
  }
  last.lastItemCount = st.itemCount;
  last.lastPageSize = st.pageSize;
}

// Each page row passes through work slot 1, which ends holding the page's last row.
void fillRows(Grid& grid, long recordTotal) {
  StorageState& st = storage();
  for (int i = 1; i <= st.pageSize; ++i) {
    long r = st.pageTop + i - 1;
    grid.setRow(i);
    grid.setCol(0);
    grid.setText(r <= recordTotal ? platform::CStr(r) : Text());
    st.recordCache[1] = st.recordCache[i + 1];
    for (int j = 0; j <= st.itemCount; ++j) {
      grid.setCol(j + 1);
      grid.setText(gridCellText(getWorkItem1(storage(), j), st.itemWidth[j]));
    }
  }
}

// A current item right of the grid's edge becomes the second scrollable column shown; one left
// of the shown columns brings them back until it is the first.
void scrollGridTo(Grid& grid, int item) {
  const StorageState& st = storage();
  long unit = sheet().charWidthUnit;
  int firstShown = grid.LeftCol() - 1;
  long edge = grid.ColWidth(0) + (st.itemStart[item] - st.itemStart[firstShown]) * unit +
              (item - firstShown) * 4 * unit;
  if (edge > grid.Width()) {
    try {
      grid.setLeftCol(item);
    } catch (const platform::RuntimeError&) {
      // A column the grid refuses to scroll to leaves the view as it was.
    }
  }
  while (item < grid.LeftCol() - 1) grid.setLeftCol(grid.LeftCol() - 1);
}

// A range that ends above the page is not highlighted.
void selectRange(Grid& grid) {
  const StorageState& st = storage();
  SheetState& sh = sheet();
  orderPair(sh.rangeFirstRecord, sh.rangeLastRecord);
  long startRow = sh.rangeFirstRecord > st.pageTop ? sh.rangeFirstRecord - st.pageTop + 1 : 1;
  long endRow;
  if (sh.rangeLastRecord > st.pageTop + st.pageSize - 1) {
    endRow = grid.Rows() - 1;
  } else if (sh.rangeLastRecord < st.pageTop) {
    grid.setHighLight(false);
    return;
  } else {
    endRow = sh.rangeLastRecord - st.pageTop + 1;
  }
  orderPair(startRow, endRow);
  int startCol = sh.rangeFirstItem + 1, endCol = sh.rangeLastItem + 1;
  orderPair(startCol, endCol);
  grid.setHighLight(true);
  grid.setSelStartRow(startRow);
  grid.setSelEndRow(endRow);
  grid.setSelStartCol(startCol);
  grid.setSelEndCol(endCol);
}

void selectCursorCell(Grid& grid) {
  const StorageState& st = storage();
  int row = st.currentRecord - st.pageTop + 1;
  grid.setSelStartRow(row);
  grid.setSelEndRow(row);
  grid.setSelStartCol(st.currentItem + 1);
  grid.setSelEndCol(st.currentItem + 1);
}

// Inside a designated range the current cell is marked by an arrow before its text.
void markCurrentCell(Grid& grid) {
  const StorageState& st = storage();
  grid.setCol(st.currentItem + 1);
  grid.setRow(st.currentRecord - st.pageTop + 1);
  grid.setText(u"→" + grid.Text());
}

}  // namespace

void drawCard() {
  FrmKOJIND& card = frmKOJIND();
  Grid& grid = card.Grid1;
  const StorageState& st = storage();
  if (st.itemCount != 0) {
    grid.setSelStartCol(2);
    grid.setSelEndCol(2);
  }
  if (st.currentItem != 0) {
    card.Label1.setBorderStyle(0);
    grid.setSelStartRow(st.currentItem);
    grid.setSelEndRow(st.currentItem);
  } else {
    card.Label1.setBorderStyle(1);
  }
  card.setCaption(u"記録" + platform::Str(st.currentRecord) + u"zobペルナカード形式表示");
  grid.setCol(2);
  for (int i = 1; i <= st.itemCount; ++i) {
    grid.setRow(i);
    grid.setText(platform::Trim(getCellText(storage(), i)));
  }
  card.Label1.setCaption(u"ID:" + platform::Trim(getCellText(storage(), 0)));
  grid.setCol(2);
  if (st.currentItem == 0) return;
  grid.setRow(st.currentItem);
  scrollCardTo(grid, st.currentItem);
}

bool drawGrid() {
  FrmGrid& view = frmGrid();
  Grid& grid = view.Grid1;
  const StorageState& st = storage();
  SheetState& sh = sheet();
  long recordTotal = recordCount(storage(), kTableFile);
  if (layoutChanged(recordTotal)) {
    layOutColumns(grid);
    writeHeader(grid);
  } else if (namesChanged()) {
    writeHeader(grid);
  }
  fillRows(grid, recordTotal);
  sh.gridLayoutState.lastRecordCount = recordTotal;
  scrollGridTo(grid, st.currentItem);
  if (sh.rangeKind == kNoRange) {
    selectCursorCell(grid);
  } else {
    selectRange(grid);
    markCurrentCell(grid);
  }
  view.Label1.setCaption(
      gridCellText(getCellText(storage(), st.currentItem), st.itemWidth[st.currentItem]));
  if (!view.Visible()) view.Show();
  return sh.job != Job::kItemWidth;
}

}  // namespace zob
