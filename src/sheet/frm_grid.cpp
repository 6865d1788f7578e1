#include "sheet/frm_grid.h"

#include <algorithm>

#include "platform/number/number.h"
#include "sheet/form1.h"
#include "sheet/frm_sheet.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/view_common.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// Room the window keeps beside and above and below the grid.
constexpr int kSideRoom = 135;
constexpr int kRoomAboveAndBelow = 1485 + 15;

}  // namespace

FrmGrid::FrmGrid() : Form("frmGrid") {
  Command1.onClick = [this] { Command1_Click(); };
  Command1.onGotFocus = [this] { Command1_GotFocus(); };
  Command1.onKeyUp = [](int&, int&) { focusCellBox(); };
  Command1.onMouseUp = [](int) { focusCellBox(); };
}

// The grid's height holds the start page of 20 rows at 9 points; the window opens where the
// standard sheet stands.
void FrmGrid::design() {
  setCaption(u"zobペルナグリッド形式表示");
  Move(0, 0, 9600, 5100);
  Label1.Move(120, 120, 9240, 255);
  Grid1.Move(120, 480, 9240, 3600);
  Grid1.setFontName(u"ＭＳ ゴシック");
  Command1.setCaption(u"表示切り替え");
  Command1.Move(120, 4200, 1500, 300);
}

void FrmGrid::Form_Load() {
  takeTheSheetsPlace(*this);
}

void FrmGrid::Form_QueryUnload(int& cancel, int unloadMode) {
  keepViewOnFrameClose(cancel, unloadMode);
}

void FrmGrid::Form_Resize() {
  bringTheMainWindowBackWith(*this);
  if (WindowState() == 1) return;
  Grid1.setWidth(Width() - kSideRoom);
  Label1.setWidth(Width() - kSideRoom);
  Grid1.setHeight(Height() - kRoomAboveAndBelow);
  storage().pageSize = pageSizeWithin(platform::CLng(double(Grid1.Height()) / sheet().lineHeight));
  focusCellBox();
  returnFocusOnce = 1;
}

void FrmGrid::Form_GotFocus() {
  focusCellBox();
}

void FrmGrid::Command1_GotFocus() {
  if (returnFocusOnce != 1) return;
  returnFocusOnce = 0;
  focusCellBox();
}

// The standard sheet comes back with its current-cell box half a page down, whatever a drag had
// done to it, and three columns in, but never under the number column, which would hide the
// first characters of the current column.
void FrmGrid::Command1_Click() {
  const StorageState& st = storage();
  SheetState& sh = sheet();
  sh.displayKind = 0;
  FrmSHEET& standard = frmSHEET();
  long numbersEnd = standard.Picture3.Left() + standard.Picture3.Width();
  sh.cellBoxTop = (st.pageSize / 2 - 1) * sh.lineHeight + kSheetTop;
  standard.Picture2.Move(std::max(3 * sh.charWidthUnit, numbersEnd), sh.cellBoxTop,
                         st.itemWidth[st.currentItem] * sh.charWidthUnit, sh.lineHeight + 1);
  Hide();
  standard.Show();
  keepTypedRecord();
  endJob(1);
  focusCellBox();
}

platform::ui::FormSlot<FrmGrid>& frmGridSlot() {
  static platform::ui::FormSlot<FrmGrid> slot;
  return slot;
}
FrmGrid& frmGrid() {
  return frmGridSlot()();
}

}  // namespace zob
