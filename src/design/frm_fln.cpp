#include "design/frm_fln.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/frm_grid.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/sheet_windows.h"
#include "sheet/status_boxes.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/frm_ok.h"
#include "speech/job_progress.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
namespace mask = platform::ui::shiftMask;
using platform::ui::Beep;

constexpr int kListNameCharsSaid = 10;
constexpr char16_t kWidthBoxWords[] = u"項目幅操作テキストボックス";
constexpr char16_t kNotWritten[] = u"ﾌｧｲﾙに書き込めませんでした。項目幅は元のままです";
constexpr char16_t kNotWrittenTitle[] = u"ディスクエラー";

// The windows whose keys and clicks would reach the previewed page. The grid view is left
// unloaded when it is: an unloaded window takes no input.
void enableSheetWindows(bool enabled) {
  enableMainAndSheet(enabled);
  if (frmGridSlot().isLoaded()) frmGrid().setEnabled(enabled);
}

void redrawCursor() {
  StorageState& st = storage();
  refreshSheet(st.currentItem);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

}  // namespace

FrmFLN::FrmFLN() : Form("frmFLN") {
  Text1.setSpokenName(kWidthBoxWords);
  Text1.onKeyDown = [this](int& keyCode, int& shift) { Text1_KeyDown(keyCode, shift); };
  // The box only takes keys: nothing is ever typed into it.
  Text1.onKeyPress = [](int& keyAscii) { keyAscii = 0; };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  Command5.onClick = [this] { Command5_Click(); };
  Command6.onClick = [this] { Command6_Click(); };
  for (platform::ui::CommandButton* button :
       {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6}) {
    button->onGotFocus = [this] { sayFocusedButton(*this); };
    button->onKeyUp = [this](int& keyCode, int& shift) { buttonKeyUp(keyCode, shift); };
  }
}

void FrmFLN::design() {
  setCaption(u"項目幅の変更");
  Move(2400, 2800, 6240, 2400);
  setKeyPreview(true);
  Text1.Move(120, 120, 1200, 375);
  Command1.setCaption(u"項目幅広げる(shift+ｽﾍﾟｰｽ)");
  Command1.Move(1440, 120, 2280, 495);
  Command2.setCaption(u"項目幅せばめる(ctrl+ｽﾍﾟｰｽ)");
  Command2.Move(3840, 120, 2280, 495);
  Command3.setCaption(u"現ﾌｧｲﾙ読込/最近の項目挿入操作時項目幅に戻す");
  Command3.Move(1440, 720, 4680, 495);
  Command4.setCaption(u"確定(CR)");
  Command4.setDefault(true);
  Command4.Move(120, 1320, 1800, 495);
  Command5.setCaption(u"中止(ESC)");
  Command5.setCancel(true);
  Command5.Move(2040, 1320, 1800, 495);
  Command6.setCaption(u"今の変更作業初期状態に戻す");
  Command6.Move(3960, 1320, 2160, 495);
  int tab = 0;
  for (platform::ui::Control* c : std::initializer_list<platform::ui::Control*>{
           &Text1, &Command1, &Command2, &Command3, &Command4, &Command5, &Command6})
    c->setTabIndex(tab++);
}

platform::ui::FormSlot<FrmFLN>& frmFLNSlot() {
  static platform::ui::FormSlot<FrmFLN> slot;
  return slot;
}
FrmFLN& frmFLN() {
  return frmFLNSlot()();
}

void FrmFLN::talkS(Text& kind) {
  announceControl(ActiveControl(), kind);
}

// "Width" and the width, the box, the item and the keys of the dialog.
Text FrmFLN::guideText() const {
  const StorageState& st = storage();
  const SpeechState& sp = speech();
  const int item = st.currentItem;
  return sp.talkTag3 + u"Width" + platform::Str(st.itemWidth[item]) + sp.talkComma +
         kWidthBoxWords + sp.talkPause + u"現在項目" + platform::Str(item) +
         platform::Left(platform::Trim(st.itemName[item]), kListNameCharsSaid) +
         u"の項目幅操作中です。ｺﾝﾄﾛｰﾙｽﾍﾟｰｽで現在の項目幅縮小、ｼﾌﾄｽﾍﾟｰｽで拡大、CRで確定、エスケ"
         u"ープで元通りです。";
}

void FrmFLN::Form_Load() {
  enableSheetWindows(false);
  itemWidthAtStart = storage().itemWidth;
}

void FrmFLN::Form_Activate() {
  Text guide = guideText();
  talk(guide);
}

// Every way out but Confirm gives the preview up: the widths of the start come back and the
// page is read again from the file, which the preview never touched.
void FrmFLN::Form_Unload(int&) {
  sheet().job = Job::kNone;
  if (!confirming_) endWidthChange(itemWidthAtStart);
}

void FrmFLN::Form_KeyDown(int& keyCode, int& shift) {
  if (commonFormKeyDown(*this, keyCode, shift, u"", {.cellAndRecord = true})) keyCode = 0;
}

// The box takes keys only: every key is swallowed, a modifier alone quietly, anything no row
// takes with a beep.
std::span<const FrmFLN::Key> FrmFLN::keys() {
  using S = KeyStage;
  using F = FrmFLN;
  static const Key rows[] = {
      {S::kText1Down, kSayAgain, nullptr, ends<&F::sayGuide>},
      {S::kText1Down, {key::kSpace, mask::kShift}, nullptr, ends<&F::Command1_Click>},
      {S::kText1Down, {key::kSpace, mask::kCtrl}, nullptr, ends<&F::Command2_Click>},
      {S::kText1Down, {key::kShift, kAnyShift, key::kAlt}, nullptr, ends<&F::emptyKeyBox>},
      {KeyStage::kButtonUp, kSayAgain, nullptr, ends<sayFocusedButton<F>>},
  };
  return rows;
}

KeyTableView FrmFLN::keyView() {
  return viewOf("frmFLN", keys());
}

void FrmFLN::Text1_KeyDown(int& keyCode, int& shift) {
  if (!runKeys(keys(), KeyStage::kText1Down, {*this, keyCode, shift})) {
    Beep();
    emptyKeyBox();
  }
  keyCode = 0;
}

void FrmFLN::sayGuide() {
  Text guide = guideText();
  announce(guide);
}

void FrmFLN::emptyKeyBox() {
  Text1.setText(u"");
}

void FrmFLN::buttonKeyUp(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kButtonUp, {*this, keyCode, shift});
}

// --- the preview -----------------------------------------------------------------------------

void FrmFLN::Command1_Click() {
  if (!itemsCanWiden(storage())) {
    Beep();
    return;
  }
  showPreviewStep(widenItemOnPage(storage(), storage().currentItem));
}

void FrmFLN::Command2_Click() {
  if (!itemCanNarrow(storage(), storage().currentItem)) {
    Beep();
    return;
  }
  showPreviewStep(narrowItemOnPage(storage(), storage().currentItem));
}

void FrmFLN::showPreviewStep(std::optional<WidthPreview> preview) {
  Show();
  Text1.SetFocus();
  if (preview) showWidthPreview(*preview);
  Text1.SetFocus();
}

// The page with the item's column masked, the sheet and the status boxes redrawn, the keys
// back in Text1.
void FrmFLN::showMaskedPage() {
  StorageState& st = storage();
  long firstRecord = st.pageTop, lastRecord = st.pageTop + st.pageSize - 1;
  int item = st.currentItem, lastItem = st.currentItem;
  placeRangeMask(firstRecord, lastRecord, item, lastItem, kWidthMaskColor);
  redrawCursor();
  Text1.SetFocus();
}

void FrmFLN::Command6_Click() {
  refitPageToWidths(itemWidthAtStart);
  showMaskedPage();
}

// The restored widths are the start widths from now on: they are what the files hold.
void FrmFLN::Command3_Click() {
  StorageState& st = storage();
  try {
    restoreItemWidths(itemWidthAtStart);
  } catch (const platform::RuntimeError&) {
    reportByMessage(kNotWritten, kNotWrittenTitle);
    Text1.SetFocus();
    return;
  }
  itemWidthAtStart = st.itemWidthLoaded;
  endWidthPreview(storage(), itemWidthAtStart);
  showMaskedPage();
}

// --- the ways out ----------------------------------------------------------------------------

// The dialog goes first, as every way out; the sheet's windows stay off until both files hold
// the new widths, so that nothing typed meanwhile lands in a page of the old layout.
void FrmFLN::Command4_Click() {
  confirming_ = true;
  Unload();
  confirming_ = false;
  ProgressDialogHooks progress(false);
  try {
    confirmItemWidths(itemWidthAtStart, progress);
  } catch (const platform::RuntimeError&) {
    progress.unloadDialog();
    endWidthChange(itemWidthAtStart);
    reportByMessage(kNotWritten, kNotWrittenTitle);
    return;
  }
  progress.unloadDialog();
  const ItemWidths confirmed = storage().itemWidth;
  endWidthChange(confirmed);
  Text done = u"書き換え終了";
  talk(done);
}

void FrmFLN::Command5_Click() {
  Unload();
}

// The sheet's windows on again with `widths`, the layout the files hold, and the page read
// again from the file without the preview's mask.
void FrmFLN::endWidthChange(const ItemWidths& widths) {
  enableSheetWindows(true);
  endWidthPreview(storage(), widths);
  hideRangeMask();
  showCurrentCellBox();
  redrawCursor();
}

void openWidthDialog() {
  if (!tableFileOpen()) return;
  writeBackRecord();
  sheet().job = Job::kItemWidth;
  FrmFLN& dialog = frmFLN();
  dialog.Show();
  dialog.Text1.SetFocus();
}

void showWidthPreview(const WidthPreview& preview) {
  long firstRecord = preview.firstRecord, lastRecord = preview.lastRecord;
  int maskItem = preview.item, maskLastItem = preview.item;
  placeRangeMask(firstRecord, lastRecord, maskItem, maskLastItem, kWidthMaskColor);
  Text said = speech().talkTag3 + widthWords(preview.width);
  announce(said);
  int item = preview.item;
  refreshSheet(item);
  StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

}  // namespace zob
