#include "editing/frm_hani.h"

#include <algorithm>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/frm_sheet.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "shell/program.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/record_cache.h"
#include "storage/records.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
using platform::ui::shiftMask::kCtrl;

Text plain(long n) {
  return platform::Trim(platform::Str(n));
}

// A bound as the user left it in its box: the number it starts with, rounded.
long boundIn(const platform::ui::TextBox& box) {
  return static_cast<long>(platform::CLng(platform::Val(box.Text())));
}

void cursorKey(int keyCode, int shift) {
  StorageState& st = storage();
  bool ctrl = shift == kCtrl;
  switch (keyCode) {
    case key::kDown:
      if (ctrl) {
        st.currentRecord = recordCount(kTableFile);
      } else {
        nextRecord(st.currentItem);
        st.currentRecord = std::min(st.currentRecord, recordCount(kTableFile));
      }
      return;
    case key::kUp:
      if (ctrl) {
        sheet().idAutoUpdate = 0;
        st.currentRecord = 1;
        loadPage(1);
      } else {
        moveToPrevRecord(st.currentItem);
      }
      return;
    case key::kRight:
      if (ctrl) {
        st.currentItem = st.itemCount;
      } else {
        nextEntryItem();
      }
      return;
    case key::kLeft:
      if (ctrl) {
        st.currentItem = 1;
      } else {
        moveToPrevItem();
      }
      return;
    default:
      frmHANI().Text5.setText(u"");
  }
}

// The range's moving corner to the cursor, and the colour of its kind.
long followCursor() {
  SheetState& sh = sheet();
  const StorageState& st = storage();
  switch (sh.rangeKind) {
    case 1:
      sh.rangeLastRecord = st.currentRecord;
      sh.rangeLastItem = st.currentItem;
      return kBlockPink;
    case 2:
      sh.rangeLastRecord = st.currentRecord;
      return kRangeRed;
    default:
      sh.rangeLastItem = st.currentItem;
      return kRangeRed;
  }
}

Text currentCellOrBlank() {
  Text cell = platform::Trim(getCellText(storage().currentItem));
  return cell.empty() ? Text(u"ブランク") : cell;
}

}  // namespace

FrmHANI::FrmHANI() : Form("frmHANI") {
  Text5.onKeyDown = [this](int& keyCode, int& shift) { Text5_KeyDown(keyCode, shift); };
  Text5.onKeyUp = [this](int& keyCode, int& shift) { Text5_KeyUp(keyCode, shift); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void FrmHANI::design() {
  setCaption(u"範囲の指定");
  Move(0, 0, 4800, 1800);
  Command1.setCaption(u"取消(esc)");
  Command1.Move(120, 1080, 1215, 495);
  Command1.setCancel(true);
  Label1.Move(120, 120, 855, 255);
  Text1.Move(1000, 120, 855, 315);
  Label2.Move(2000, 120, 855, 255);
  Text2.Move(2900, 120, 855, 315);
  Label3.Move(120, 540, 855, 255);
  Text3.Move(1000, 540, 855, 315);
  Label4.Move(2000, 540, 855, 255);
  Text4.Move(2900, 540, 855, 315);
  Label6.Move(1440, 960, 1815, 255);
  Text5.Move(3840, 1080, 135, 315);
  Text5.setBackColor(0xE0E0E0);
  Command2.setCaption(u"終(CR)");
  Command2.Move(3360, 1080, 1215, 495);
  Command2.setDefault(true);
}

void FrmHANI::Form_Load() {
  sheet().idAutoUpdate = 0;
}

void FrmHANI::Form_Unload(int&) {
  SheetState& sh = sheet();
  sh.idAutoUpdate = 0;
  refreshSheet(storage().currentItem);
  sh.jobTag.clear();
}

void FrmHANI::showBounds(long firstRecord, long lastRecord, long firstItem, long lastItem) {
  Text1.setText(plain(firstRecord));
  Text2.setText(plain(lastRecord));
  Text3.setText(plain(firstItem));
  Text4.setText(plain(lastItem));
}

void FrmHANI::Text5_KeyDown(int& keyCode, int& shift) {
  cursorKey(keyCode, shift);
}

// Every release redraws: the cursor's page, the corner that follows it, the mask, the boxes, and
// the state of the range spoken.
void FrmHANI::Text5_KeyUp(int&, int&) {
  StorageState& st = storage();
  SheetState& sh = sheet();
  loadPage(st.currentRecord);
  long color = followCursor();
  long firstRec = sh.rangeFirstRecord, lastRec = sh.rangeLastRecord;
  int firstItem = sh.rangeFirstItem, lastItem = sh.rangeLastItem;
  placeRangeMask(firstRec, lastRec, firstItem, lastItem, color);
  refreshSheet(st.currentItem);
  showBounds(sh.rangeFirstRecord, sh.rangeLastRecord, sh.rangeFirstItem, sh.rangeLastItem);
  Text5.setText(u"");
  Text5.SetFocus();
  RangeYOMi();
}

void FrmHANI::Command1_Click() {
  sheet().jobTag.clear();
  frmSHEET().LblMUSK.setVisible(false);
  frmSHEET().Picture2.setVisible(true);
  dropRange();
  Unload();
}

void FrmHANI::Command2_Click() {
  SheetState& sh = sheet();
  long firstRecord = boundIn(Text1), lastRecord = boundIn(Text2);
  long firstItem = boundIn(Text3), lastItem = boundIn(Text4);
  sh.rangeFirstRecord = std::min(firstRecord, lastRecord);
  sh.rangeLastRecord = std::max(firstRecord, lastRecord);
  sh.rangeFirstItem = static_cast<int>(std::min(firstItem, lastItem));
  sh.rangeLastItem = static_cast<int>(std::max(firstItem, lastItem));
  sh.jobTag.clear();
  Unload();
  form1().txtinputbox.SetFocus();
}

// The state of the range: where the cursor is, its cell and the bounds designated so far.
void FrmHANI::RangeYOMi() {
  const SheetState& sh = sheet();
  const StorageState& st = storage();
  Text state;
  switch (sh.rangeKind) {
    case 1:
      state = u"ｷﾞｮｳ" + plain(st.currentRecord) + u" ｺｳﾓｸ" + plain(st.currentItem) +
              u" .ﾀｲｶｸﾊﾝｲ指定中．今のセルデータは" + currentCellOrBlank() + u"．ﾞｮｳ" +
              plain(sh.rangeFirstRecord) + u"から" + plain(sh.rangeLastRecord) + u" および.ｺｳﾓｸ" +
              plain(sh.rangeFirstItem) + u"から" + plain(sh.rangeLastItem) + u"のﾀｲｶｸﾊﾝｲ指定ずみ";
      break;
    case 2:
      state = u"ｷﾞｮｳ" + plain(st.currentRecord) + u".ｷﾞｮｳﾊﾝｲ指定中．今のセルデータは" +
              currentCellOrBlank() + u"．ｷﾞｮｳ" + plain(sh.rangeFirstRecord) + u"から" +
              plain(sh.rangeLastRecord) + u"指定ずみ";
      break;
    case 3:
      state = u"ｺｳﾓｸ" + plain(st.currentItem) + u".ｺｳﾓｸﾊﾝｲ指定中．今のセルデータは" +
              currentCellOrBlank() + u"．ｺｳﾓｸ" + plain(sh.rangeFirstItem) + u"から" +
              plain(sh.rangeLastItem) + u"指定ずみ";
      break;
    default:
      return;
  }
  Text said = speech().talkTag3 + state;
  talkIfIdle(said);
}

FrmHANI& frmHANI() {
  return program().frmHANI();
}

}  // namespace zob
