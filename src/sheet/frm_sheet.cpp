#include "sheet/frm_sheet.h"

#include <algorithm>
#include <array>

#include "platform/error.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/frm_kojind.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "sheet/view_common.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/speech.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::vbRightButton;

constexpr char16_t kSheetFont[] = u"ＭＳ ゴシック";
constexpr double kSheetFontSize = 9;
constexpr char16_t kSheetGuide[] =
    u"ﾃﾞｰﾀ入力ボックスの下にあるｽﾌﾟﾚｯﾄﾞｼｰﾄにﾌｫｰｶｽがあります。表示の外観を変化してください。何か"
    u"のキーを叩くとﾃﾞｰﾀ入力ﾌｫｰﾑにﾌｫｰｶｽが戻り、データ入力可能になります。";

// Font sizes of the zoom buttons by index 1 .. 12 (index 0 unused).
constexpr std::array<double, 13> kZoomSizes = {0, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 48, 72};
constexpr double kLargestZoom = 48;
constexpr double kSmallestZoom = 8;

// The size after the first one above `size`, or `size` when none is.
double largerSize(double size) {
  for (int i = 1; i <= 11; ++i)
    if (kZoomSizes[i] > size) return kZoomSizes[i + 1];
  return size;
}

// The size before the last one below `size`, or `size` when none is.
double smallerSize(double size) {
  for (int i = 11; i >= 2; --i)
    if (kZoomSizes[i] < size) return kZoomSizes[i - 1];
  return size;
}

void useSheetFont(platform::ui::PictureBox& picture) {
  picture.setFontName(kSheetFont);
  picture.setFontSize(kSheetFontSize);
}

long wholeTwips(double twips) {
  return platform::CLng(twips);
}

// The rows a window `height` twips high shows, and four more, within the cache's page.
int pageSizeForHeight(int height) {
  long row = sheet().lineHeight;
  if (row == 0) throw platform::RuntimeError(platform::err::kDivisionByZero, "Division by zero");
  return pageSizeWithin(height / row + 4);
}

// Runs one step of a resize; a step that fails (a minimized window) is skipped.
template <class Step>
void skippingErrors(Step step) {
  try {
    step();
  } catch (const platform::RuntimeError&) {
  }
}

}  // namespace

FrmSHEET::FrmSHEET() : Form("frmSHEET") {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command1.onKeyUp = [this](int& k, int& s) { Command1_KeyUp(k, s); };
  Command2.onKeyUp = [this](int& k, int& s) { Command2_KeyUp(k, s); };
  Command3.onKeyUp = [this](int& k, int& s) { Command3_KeyUp(k, s); };
  Picture1.onMouseDown = [this](int b, int s, double x, double y) {
    Picture1_MouseDown(b, s, x, y);
  };
  Picture1.onMouseUpAt = [this](int b, int s, double x, double y) { Picture1_MouseUp(b, s, x, y); };
  Picture3.onMouseUpAt = [this](int b, int s, double x, double y) { Picture3_MouseUp(b, s, x, y); };
  for (platform::ui::PictureBox* picture : {&Picture2, &Picture3, &Picture4})
    picture->onGotFocus = [] { focusCellBox(); };
  // The redraw places the guides and masks in the coordinates of the picture they lie in.
  Line5.setContainer(&Picture1);
  Line6.setContainer(&Picture1);
  LblMUSK.setContainer(&Picture1);
  LblPMUSK.setContainer(&Picture1);
  Line1.setContainer(&Picture2);
  Line2.setContainer(&Picture2);
  Line3.setContainer(&Picture3);
  Line4.setContainer(&Picture3);
}

// The window is tall enough that, with the current-cell box half a page down, the rows below it
// fill the window; the buttons and the hint stand in the strip above the sheet.
void FrmSHEET::design() {
  setCaption(u"zobペルナ標準形式表示");
  Move(0, 0, 9600, 6000);
  setFontSize(kSheetFontSize);
  setKeyPreview(true);
  for (platform::ui::PictureBox* picture : {&Picture1, &Picture2, &Picture3, &Picture4})
    useSheetFont(*picture);
  Picture1.Move(1140, kSheetTop, 8000, 2500);
  Picture3.Move(240, kSheetTop, 900, 2500);
  Picture2.Move(1140, 1860, 900, 181);
  Picture4.Move(240, 1860, 900, 181);
  Line3.setX1(880);
  Line3.setX2(880);
  Line4.setX2(900);
  Line5.setBorderColor(0x00C0C0C0);
  Line6.setBorderColor(0x00C0C0C0);
  LblMUSK.setVisible(false);
  LblPMUSK.setVisible(false);
  Command1.setCaption(u"拡大");
  Command1.Move(240, 0, 700, 240);
  Command2.setCaption(u"縮小");
  Command2.Move(960, 0, 700, 240);
  Command3.setCaption(u"表示");
  Command3.Move(1680, 0, 700, 240);
  Label1.setCaption(u"ｾﾙ指定=左ｸﾘｯｸ　右ﾄﾞﾗｯｸﾞ=ｼｰﾄ移動");
  Label1.Move(2520, 0, 4800, 240);
}

void FrmSHEET::Form_Load() {
  Form1& main = form1();
  setWidth(main.Width());
  setTop(main.Top() + main.Height());
  sheet().cellBoxTop = Picture2.Top();
}

// The page follows the window's height; the current-cell box moves by half the change so that
// the current row, half a page down, stays under it.
void FrmSHEET::Form_Resize() {
  StorageState& st = storage();
  SheetState& sh = sheet();
  int old = st.pageSize;
  skippingErrors([&] { st.pageSize = pageSizeForHeight(Height()); });
  skippingErrors([&] { sh.cellBoxTop -= ((old - st.pageSize) * sh.lineHeight) / 2; });
  skippingErrors([&] { keepTypedRecord(); });
  skippingErrors([&] { loadPage(storage(), st.currentRecord); });
  skippingErrors([&] {
    refreshSheet(st.currentItem);
    redrawRangeMasks();
    focusCellBox();
  });
  bringTheMainWindowBackWith(*this);
}

void FrmSHEET::Form_QueryUnload(int& cancel, int unloadMode) {
  keepViewOnFrameClose(cancel, unloadMode);
}

void FrmSHEET::Form_GotFocus() {
  focusCellBox();
}

void FrmSHEET::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kSheetGuide, {});
}

// The guide key's own release must not leave the window before the guide is heard; any other
// key gives the keyboard back to the cell box.
std::span<const FrmSHEET::Key> FrmSHEET::keys() {
  using S = KeyStage;
  static const Key rows[] = {
      {S::kFormUp, kLetterKey<'A', kAnyShift>, nullptr, saysNothing},
      {S::kFormUp, {0, kAnyShift, kLastKeyCode}, nullptr, ends<focusCellBox>},
  };
  return rows;
}

KeyTableView FrmSHEET::keyView() {
  return viewOf("frmSHEET", keys());
}

void FrmSHEET::Form_KeyUp(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kFormUp, {*this, keyCode, shift});
}

void FrmSHEET::talkS(Text& kind) {
  announceControl(ActiveControl(), kind);
}

void FrmSHEET::Command1_KeyUp(int& keyCode, int& shift) {
  sayButtonAgain(*this, keyCode, shift);
}
void FrmSHEET::Command2_KeyUp(int& keyCode, int& shift) {
  sayButtonAgain(*this, keyCode, shift);
}
void FrmSHEET::Command3_KeyUp(int& keyCode, int& shift) {
  sayButtonAgain(*this, keyCode, shift);
}

// A designated range is given up before the sheet changes its look.
void FrmSHEET::cancelRange() {
  SheetState& sh = sheet();
  sh.job = Job::kNone;
  sh.clearRange();
  LblMUSK.setVisible(false);
  LblPMUSK.setVisible(false);
  refreshSheet(storage().currentItem);
  focusCellBox();
}

// The six controls take the size, the sheet's measures follow it and the page is drawn anew.
void FrmSHEET::zoomTo(double size) {
  StorageState& st = storage();
  SheetState& sh = sheet();
  for (platform::ui::PictureBox* picture : {&Picture1, &Picture2, &Picture3, &Picture4})
    picture->setFontSize(size);
  LblMUSK.setFontSize(size);
  LblPMUSK.setFontSize(size);
  sh.charWidthUnit = wholeTwips(Picture1.TextWidth(u"0123456789") / 10);
  sh.lineHeight = wholeTwips(Picture1.TextHeight(u"0"));
  st.pageSize = pageSizeForHeight(Height());
  keepTypedRecord();
  loadPage(storage(), st.currentRecord);
  refreshSheet(st.currentItem);
  focusCellBox();
}

void FrmSHEET::Command1_Click() {
  if (sheet().rangeKind != kNoRange) cancelRange();
  if (Picture1.FontSize() == kLargestZoom) {
    platform::ui::Beep();
    focusCellBox();
    return;
  }
  zoomTo(largerSize(Picture1.FontSize()));
}

void FrmSHEET::Command2_Click() {
  if (sheet().rangeKind != kNoRange) cancelRange();
  if (Picture1.FontSize() <= kSmallestZoom) {
    platform::ui::Beep();
    focusCellBox();
    return;
  }
  zoomTo(smallerSize(Picture1.FontSize()));
}

// With a range designated the first press only gives the range up.
void FrmSHEET::Command3_Click() {
  if (sheet().rangeKind != kNoRange) {
    cancelRange();
    return;
  }
  Hide();
  showCardView();
  refreshSheet(storage().currentItem);
  focusCellBox();
}

void FrmSHEET::Picture1_MouseDown(int button, int /*shift*/, double x, double y) {
  if (button != vbRightButton) return;
  dragging = 1;
  dragStartX = x;
  dragStartY = static_cast<int>(platform::CLng(y));
}

void FrmSHEET::Picture1_MouseUp(int button, int /*shift*/, double x, double y) {
  if (button == vbRightButton && dragging == 1) {
    dropDrag(x);
  } else {
    chooseCell(x, y);
  }
}

void FrmSHEET::Picture3_MouseUp(int /*button*/, int /*shift*/, double /*x*/, double y) {
  chooseRecord(y);
}

// The record under y, kept between the page's first record and the new line after the last.
void FrmSHEET::chooseRecord(double y) {
  StorageState& st = storage();
  writeBackRecord();
  long r = st.pageTop + static_cast<long>(y / sheet().lineHeight);
  st.currentRecord =
      std::clamp(r, st.pageTop, std::max(st.pageTop, recordCount(storage(), kTableFile) + 1));
  loadPage(storage(), st.currentRecord);
  refreshSheet(st.currentItem);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

// The item whose columns hold x (the first left of a click before the sheet, the last right
// of one past it), then the record under y.
void FrmSHEET::chooseCell(double x, double y) {
  StorageState& st = storage();
  double column = x / sheet().charWidthUnit;
  int i = 0;
  while (i <= st.itemCount && st.itemStart[i] <= column) ++i;
  st.currentItem = std::clamp(i - 1, 0, st.itemCount);
  chooseRecord(y);
}

// The current-cell box, and so the sheet drawn around it, moves by the drag, keeping at least
// 100 twips of it inside the window.
void FrmSHEET::dropDrag(double x) {
  dragging = 0;
  Picture2.setLeft(Picture2.Left() + static_cast<int>(platform::CLng(x - dragStartX)));
  int x0 = Left(), w = Width();
  if (Picture2.Left() + Picture2.Width() < x0 + 100) {
    Picture2.setLeft(x0 + 100 - Picture2.Width());
  } else if (Picture2.Left() > x0 + w - 100) {
    Picture2.setLeft(x0 + w - 100);
  }
  keepTypedRecord();
  endJob(1);
}

platform::ui::FormSlot<FrmSHEET>& frmSHEETSlot() {
  static platform::ui::FormSlot<FrmSHEET> slot;
  return slot;
}
FrmSHEET& frmSHEET() {
  return frmSHEETSlot()();
}

}  // namespace zob
