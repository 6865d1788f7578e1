#include "sheet/frm_kojind.h"

#include <algorithm>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/picturebox.h"
#include "sheet/form1.h"
#include "sheet/frm_grid.h"
#include "sheet/frm_sheet.h"
#include "sheet/print_cards.h"
#include "sheet/print_faults.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "sheet/view_common.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/speech.h"
#include "storage/record_cache.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

constexpr char16_t kKojindGuide[] =
    u"ﾃﾞｰﾀ入力ボックスの下に一記録の内容をｶｰﾄﾞ形式で表示した、表示ウインドウにﾌｫｰｶｽがあります。ﾃﾞｰ"
    u"ﾀ入力ﾎﾞﾀﾝをｵｽﾄとﾃﾞｰﾀ入力ﾌｫｰﾑにﾌｫｰｶｽが戻ります。";

// The card lists every item by number and name; the redraw fills in the values.
void layOutCard(platform::ui::Grid& card) {
  const StorageState& st = storage();
  long unit = sheet().charWidthUnit;
  card.setRows(st.itemCount + 1);
  card.setColWidth(0, 3 * unit);
  card.setColWidth(1, 12 * unit);
  card.setColWidth(2, 40 * unit);
  card.setRow(0);
  card.setCol(1);
  card.setText(u"項目名");
  card.setCol(2);
  card.setText(u"  データ");
  for (int i = 1; i <= st.itemCount; ++i) {
    card.setRow(i);
    card.setCol(0);
    card.setText(platform::Str(i));
    card.setCol(1);
    card.setText(st.itemName[i]);
  }
}

}  // namespace

void showCardView() {
  sheet().displayKind = 1;
  FrmKOJIND& card = frmKOJIND();
  card.Show();
  card.setCaption(u"記録" + platform::Str(storage().currentRecord));
  card.Label1.setCaption(u"ID:" + platform::Trim(getCellText(storage(), 0)));
  layOutCard(card.Grid1);
}

FrmKOJIND::FrmKOJIND() : Form("frmKOJIND") {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command1.onKeyUp = [this](int& k, int& s) { Command1_KeyUp(k, s); };
  Command2.onKeyUp = [this](int& k, int& s) { Command2_KeyUp(k, s); };
  Command3.onKeyUp = [this](int& k, int& s) { Command3_KeyUp(k, s); };
  Grid1.onClick = [this] { Grid1_Click(); };
  Grid1.onMouseUp = [this](int b, int s, float x, float y) { Grid1_MouseUp(b, s, x, y); };
}

// As tall as the grid view's window, so that the buttons stay inside the window's frame.
void FrmKOJIND::design() {
  setCaption(u"zobペルナカード形式表示");
  Move(0, 0, 9600, 5100);
  setKeyPreview(true);
  Label1.Move(120, 120, 6000, 255);
  Grid1.Move(120, 480, 9240, 3600);
  Command1.setCaption(u"表示切替");
  Command1.Move(120, 4200, 1200, 300);
  Command2.setCaption(u"ﾌﾟﾘﾝﾄｱｳﾄ");
  Command2.Move(1440, 4200, 1200, 300);
  Command3.setCaption(u"データ入力");
  Command3.Move(2760, 4200, 1200, 300);
  Command3.setVisible(false);
}

// One row per item below the header (a table without items still has its one empty row); the
// window opens where the standard sheet stands.
void FrmKOJIND::Form_Load() {
  Grid1.setCols(3);
  Grid1.setRows(std::max(storage().itemCount, 1) + 1);
  takeTheSheetsPlace(*this);
}

void FrmKOJIND::Form_QueryUnload(int& cancel, int unloadMode) {
  keepViewOnFrameClose(cancel, unloadMode);
}

void FrmKOJIND::Form_Resize() {
  bringTheMainWindowBackWith(*this);
}

void FrmKOJIND::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kKojindGuide, {});
}

void FrmKOJIND::talkS(Text& kind) {
  announceControl(ActiveControl(), kind);
}

void FrmKOJIND::Command1_KeyUp(int& keyCode, int& shift) {
  sayButtonAgain(*this, keyCode, shift);
}
void FrmKOJIND::Command2_KeyUp(int& keyCode, int& shift) {
  sayButtonAgain(*this, keyCode, shift);
}
void FrmKOJIND::Command3_KeyUp(int& keyCode, int& shift) {
  sayButtonAgain(*this, keyCode, shift);
}

// The row the grid stands on is the item (the header row gives the ID item 0).
void FrmKOJIND::takeChosenItem() {
  StorageState& st = storage();
  st.currentItem = Grid1.Row();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  setMainCaption();
}

void FrmKOJIND::Grid1_Click() {
  Command3.setVisible(true);
  takeChosenItem();
}

// A click on the header row stands the grid on that row, so that the click chooses the ID item
// (the grid itself makes only a scrollable cell current).
void FrmKOJIND::Grid1_MouseUp(int button, int /*shift*/, float /*x*/, float y) {
  if (button == platform::ui::vbLeftButton && y < Grid1.RowHeight(0)) Grid1.setRow(0);
  focusCellBox();
}

void FrmKOJIND::Command3_Click() {
  Command3.setVisible(false);
  focusCellBox();
  takeChosenItem();
}

// The card is printed as wide as its name and data columns show.
void FrmKOJIND::Command2_Click() {
  long unit = sheet().charWidthUnit;
  int nameWidth = static_cast<int>(Grid1.ColWidth(1) / unit);
  int valueWidth = static_cast<int>(Grid1.ColWidth(2) / unit);
  long record = storage().currentRecord;
  try {
    printCards(record, record, nameWidth, valueWidth);
  } catch (const platform::RuntimeError& failure) {
    reportPrintFailure(failure);
  }
  Command3.setVisible(false);
  focusCellBox();
}

// The grid view takes the standard sheet's font and is filled and shown by the redraw.
void FrmKOJIND::Command1_Click() {
  sheet().displayKind = 2;
  Unload();
  FrmSHEET& standard = frmSHEET();
  FrmGrid& grid = frmGrid();
  grid.Grid1.setFontName(standard.Picture1.FontName());
  grid.Grid1.setFontSize(standard.Picture1.FontSize());
  refreshSheet(storage().currentItem);
  focusCellBox();
}

platform::ui::FormSlot<FrmKOJIND>& frmKOJINDSlot() {
  static platform::ui::FormSlot<FrmKOJIND> slot;
  return slot;
}
FrmKOJIND& frmKOJIND() {
  return frmKOJINDSlot()();
}

}  // namespace zob
