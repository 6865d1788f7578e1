/*
 * Lets the user point at a destination by keyboard and then runs the waiting move or copy. A key
 * pressed in Text2 is looked up in keys(); pointBy calls the row's point function with moveJob,
 * and the PointMove it returns decides whether the description and masks are renewed or the form
 * closes. Released keys speak readings instead. Command1_Click runs the job and finishes in
 * endMoveJob, while Command2_Click gives up through closeMoveDialog. The range, movePoint and job
 * are shared through sheet() and the cursor through storage(), so the opener must have set them
 * before the first key.
 */
#include "editing/frm_mssg.h"

#include "editing/cell_copy.h"
#include "editing/frm_spitem.h"
#include "editing/move_point.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/cell_editor_speech.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/frm_ok.h"
#include "speech/job_progress.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/item_restructure.h"
#include "storage/record_cache.h"
#include "storage/record_moves.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
using platform::CStr;
using platform::Str;
using platform::ui::Beep;
using platform::ui::shiftMask::kAlt;
using platform::ui::shiftMask::kCtrl;
using platform::ui::shiftMask::kCtrlShift;
using platform::ui::shiftMask::kShift;

// How much of the always-shown item's value Alt+G reads.
constexpr int kShownValueLength = 20;

// --- the readings of the released keys ---------------------------------------------------------

Text pendingJobReading(const FrmMSSG& form) {
  const Text prompt = form.moveJob == Job::kCopyBlock ? u"ｺﾋﾟｰ点を指定してください"
                      : form.moveJob == Job::kMoveItems
                          ? u"移動します、項目移動点を指定してください"
                          : u"移動します、記録移動点を指定してください";
  // pointMoved keeps Text1 in step with the point, so the reading reuses that line instead of
  // building the description again.
  return speech().talkPause + form.Text1.Text() + prompt + u"CRを叩くと実行されます。";
}

Text cursorCellReading(const FrmMSSG&) {
  return describeStoredCell(getCellText(storage(), storage().currentItem), speech());
}

Text entryItemsReading(const FrmMSSG&) {
  const Form1& main = form1();
  return speech().talkTag2 + u"ｷﾆｭｳｺｳﾓｸわ" + main.Label11.Caption() +
         (sheet().idAutoUpdate == 1 ? u"。IDｺｳﾓｸｼﾞﾄﾞｳｺｳｼﾝ " : u"") + u" " +
         platform::Trim(main.Label8.Caption());
}

Text cursorItemReading(const FrmMSSG&) {
  const Form1& main = form1();
  const int item = storage().currentItem;
  return u"ｺｳﾓｸ" + Str(item) + u"," + storage().itemName.at(item) + u"。" + main.txtLR.Text() +
         u"。" + u"ｺｳﾓｸﾊﾊﾞ" + main.txtWIDTH.Text();
}

Text cursorRecordReading(const FrmMSSG&) {
  return u"ｷﾞｮｳ" + Str(storage().currentRecord);
}

Text tableReading(const FrmMSSG&) {
  const StorageState& st = storage();
  return speech().talkTag3 + st.fileDrive + u":" + st.filePath + u"。ｷﾛｸｽｳ" +
         CStr(recordCount(storage(), kTableFile)) + u"。" + form1().RichTextBox1.Text();
}

// The window's caption names the item, then its value is read.
Text alwaysShownItemReading(const FrmMSSG&) {
  const SpeechState& sp = speech();
  // This test has to come before frmSPITEM(), which would load the window if it is not loaded,
  // although there is no item to show.
  if (sheet().alwaysShownItem == -1) return sp.talkPause + u"常時表示項目はありません";
  FrmSPITEM& window = frmSPITEM();
  return sp.talkTag3 + window.Caption() + sp.talkPause +
         platform::Left(window.Label1.Caption(), kShownValueLength);
}

// Turns a reading function into an action for the key table. The reading is a template argument,
// so each row gets its own plain function and needs no captured state.
template <Text (*reading)(const FrmMSSG&)>
bool saysReading(const FormKeyPress<FrmMSSG>& press) {
  Text said = reading(press.form);
  talkIfIdle(said);
  return true;
}

// --- the jobs ----------------------------------------------------------------------------------

bool pointInRange(long first, long last) {
  long point = sheet().movePoint;
  return point >= first && point <= last;
}

// A move whose point lies in its range: the window stays for another point.
bool refusedOverlap(long first, long last) {
  if (!pointInRange(first, last)) return false;
  Beep();
  msgOK(u"移動点と移動項目範囲と重なっています", u"移動点の再設定");
  return true;
}

// Called before the work starts, because the job then runs to its end inside the click handler.
void showRunning(FrmMSSG& form, const Text& words) {
  Text said = speech().talkPause + words;
  announce(said);
  form.Label1.setCaption(words);
}

// The job done: the form goes, the range and its masks with it, and the cell box takes over at
// the destination. The job goes first: the cell box that the form's unload activates would
// otherwise hand its focus back to the form.
void endMoveJob() {
  sheet().job = Job::kNone;
  unloadFrmMSSG();
  dropRange();
  hidePointMask();
  showCurrentCellBox();
  StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  // Unlike closeMoveDialog, this path follows a job that may have rewritten records, so the page
  // is loaded again before refreshSheet draws it.
  loadPage(storage(), st.currentRecord);
  refreshSheet(st.currentItem);
  Form1& main = form1();
  // The main window has to be enabled before SetFocus, since a disabled window cannot take the
  // focus.
  main.setEnabled(true);
  main.txtinputbox.setText(u"");
  main.txtinputbox.SetFocus();
}

// --- the pointing keys ---------------------------------------------------------------------------

// A record move points at no item, an item move at no record (its range holds every record).
bool pointsAtItems(const FormKeyPress<FrmMSSG>& press) {
  return press.form.moveJob != Job::kMoveRecords;
}

// A cell block passes both this test and pointsAtItems, since its destination is a record and an
// item together.
bool pointsAtRecords(const FormKeyPress<FrmMSSG>& press) {
  return press.form.moveJob != Job::kMoveItems;
}

}  // namespace

// focus_ is declared after the controls, so they are already constructed when it is given their
// addresses. Text2 is marked Repeat::kOwn because the kSayAgain row of keys() answers the repeat
// key there with pendingJobReading.
FrmMSSG::FrmMSSG()
    : Form("frmMSSG"),
      focus_(*this, nullptr, nullptr,
             {
                 {.control = &Text2,
                  .words = fixedWords(u"セル移動操作テキストボックス。"),
                  .repeat = Repeat::kOwn},
                 {.control = &Command1},
                 {.control = &Command2},
             }) {
  // The two handlers take copies of the key and shift, so nothing done in the key table changes
  // the event's own values.
  Text2.onKeyDown = [this](int& keyCode, int& shift) { Text2_KeyDown(keyCode, shift); };
  Text2.onKeyUp = [this](int& keyCode, int& shift) { Text2_KeyUp(keyCode, shift); };
  // Only keys count here: whatever is typed is gone at once.
  Text2.onChange = [this] {
    // The test for empty text ends the chain if clearing the box raises another change event.
    if (!Text2.Text().empty()) Text2.setText(u"");
  };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void FrmMSSG::design() {
  Move(0, 0, 6000, 2400);
  // With key preview the form sees keys before the focused control does, which lets Form_KeyDown
  // serve Text2 and both buttons.
  setKeyPreview(true);
  Label1.Move(120, 120, 5700, 1095);
  Label1.setWordWrap(true);
  Text1.Move(120, 1320, 5700, 315);
  Text1.setLocked(true);
  Text2.Move(120, 1800, 135, 315);
  Command1.Move(1800, 1740, 1815, 495);
  // As the default button it answers Enter while the focus stays in Text2; Command2 answers Esc in
  // the same way.
  Command1.setDefault(true);
  Command2.Move(3720, 1740, 1815, 495);
  Command2.setCancel(true);
}

void FrmMSSG::Form_Activate() {
  Text guide = Label1.Caption();
  announce(guide);
}

// The guide and the table's cell and record, for Text2 and the buttons alike.
void FrmMSSG::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + Label1.Caption(),
                    {.cellAndRecord = true, .ownClipboard = false});
}

void FrmMSSG::talkS(Text& kind) {
  focus_.talkS(kind);
}

void FrmMSSG::Text2_KeyDown(int keyCode, int shift) {
  runKeys(keys(), KeyStage::kText2Down, {*this, keyCode, shift});
}

// The point function and its extra arguments are template arguments, so a table row can name a
// complete move: pointBy<stepItemPoint, -1> calls stepItemPoint(moveJob, -1). kGivenUp comes from
// itemEndPoint when the range leaves no item beside it to point at; the form is then unloaded, so
// nothing may follow that call. kUnmoved leaves the description and masks alone, as the point is
// still where they show it.
template <auto move, auto... args>
void FrmMSSG::pointBy() {
  switch (move(moveJob, args...)) {
    case PointMove::kMoved:
      return pointMoved();
    case PointMove::kGivenUp:
      return closeMoveDialog();
    case PointMove::kUnmoved:
      return;
  }
}

void FrmMSSG::pointMoved() {
  Text1.setText(describePendingJob());
  redrawRangeMasks();
  // The focus goes back to Text2 because the questions of Ctrl+H and Ctrl+J take it away, and
  // pointing keys are heard only there.
  Text2.SetFocus();
}

// An arrow held with any modifier but Ctrl steps as the arrow alone does. Most readings answer
// both a chord of a page key and a Ctrl+Shift letter.
std::span<const FrmMSSG::Key> FrmMSSG::keys() {
  using S = KeyStage;
  using F = FrmMSSG;
  // The table is static because the returned span only refers to it. Keep the Ctrl row of an arrow
  // ahead of its kAnyShift row, so that Ctrl goes to the end instead of stepping. The page keys
  // and Ctrl+J have no condition here, since recordJump itself refuses them with a beep for an
  // item move. Paging acts on the press without modifiers, while the chords of the same keys are
  // readings on release, so the two do not meet.
  static const Key rows[] = {
      {S::kText2Down, {key::kLeft, kCtrl}, pointsAtItems, ends<&F::pointBy<itemEndPoint, false>>},
      {S::kText2Down, {key::kLeft, kAnyShift}, pointsAtItems, ends<&F::pointBy<stepItemPoint, -1>>},
      {S::kText2Down, {key::kRight, kCtrl}, pointsAtItems, ends<&F::pointBy<itemEndPoint, true>>},
      {S::kText2Down, {key::kRight, kAnyShift}, pointsAtItems, ends<&F::pointBy<stepItemPoint, 1>>},
      {S::kText2Down, {'H', kCtrl}, pointsAtItems, ends<&F::pointBy<askedItemPoint>>},
      {S::kText2Down, {key::kUp, kCtrl}, pointsAtRecords, ends<&F::pointBy<recordEndPoint, false>>},
      {S::kText2Down,
       {key::kUp, kAnyShift},
       pointsAtRecords,
       ends<&F::pointBy<stepRecordPoint, -1>>},
      {S::kText2Down,
       {key::kDown, kCtrl},
       pointsAtRecords,
       ends<&F::pointBy<recordEndPoint, true>>},
      {S::kText2Down,
       {key::kDown, kAnyShift},
       pointsAtRecords,
       ends<&F::pointBy<stepRecordPoint, 1>>},
      {S::kText2Down, {key::kPageUp, 0}, nullptr, ends<&F::pointBy<pagePoint, -1>>},
      {S::kText2Down, {key::kPageDown, 0}, nullptr, ends<&F::pointBy<pagePoint, 1>>},
      {S::kText2Down, {'J', kCtrl}, nullptr, ends<&F::pointBy<askedRecordPoint>>},
      {S::kText2Up, kSayAgain, nullptr, saysReading<pendingJobReading>},
      {S::kText2Up, {key::kPageDown, kCtrl}, nullptr, saysReading<cursorCellReading>},
      {S::kText2Up, {'K', kCtrlShift}, nullptr, saysReading<cursorCellReading>},
      {S::kText2Up, {key::kPageDown, kCtrlShift}, nullptr, saysReading<entryItemsReading>},
      {S::kText2Up, {'O', kCtrlShift}, nullptr, saysReading<entryItemsReading>},
      {S::kText2Up, {key::kPageUp, kCtrl}, nullptr, saysReading<cursorItemReading>},
      {S::kText2Up, {'P', kCtrlShift}, nullptr, saysReading<cursorItemReading>},
      {S::kText2Up, {key::kPageUp, kShift}, nullptr, saysReading<cursorRecordReading>},
      {S::kText2Up, {'I', kCtrlShift}, nullptr, saysReading<cursorRecordReading>},
      {S::kText2Up, {key::kPageUp, kCtrlShift}, nullptr, saysReading<tableReading>},
      {S::kText2Up, {'U', kCtrlShift}, nullptr, saysReading<tableReading>},
      {S::kText2Up, {'G', kAlt}, nullptr, saysReading<alwaysShownItemReading>},
  };
  return rows;
}

KeyTableView FrmMSSG::keyView() {
  // The guides read the same rows that runKeys acts on, so a key changed in keys() changes in
  // both.
  return viewOf("frmMSSG", keys());
}

void FrmMSSG::Text2_KeyUp(int keyCode, int shift) {
  runKeys(keys(), KeyStage::kText2Up, {*this, keyCode, shift});
}

// A second Enter while items or records are being moved finds the move under way and does
// nothing.
void FrmMSSG::Command1_Click() {
  const SheetState& sh = sheet();
  // The progress dialog lets events through while records are being rewritten, so Enter can arrive
  // here again before the first call has returned.
  if (isJob(Job::kMoveRunning)) return;
  ProgressDialogHooks hooks;
  if (moveJob == Job::kMoveItems) {
    showRunning(*this, u"項目の移動実行中．．．．");
    if (refusedOverlap(sh.rangeFirstItem, sh.rangeLastItem)) return;
    // Set only after the overlap test, so that a refused point leaves the job pending and Esc
    // still works. From here until endMoveJob both buttons are without effect.
    sheet().job = Job::kMoveRunning;
    moveItems(storage(), sh.rangeFirstItem, sh.rangeLastItem, static_cast<int>(sh.movePoint),
              hooks);
  } else if (moveJob == Job::kMoveRecords) {
    showRunning(*this, u"記録の移動実行中．．．．");
    if (refusedOverlap(sh.rangeFirstRecord, sh.rangeLastRecord)) return;
    sheet().job = Job::kMoveRunning;
    moveRecords(storage(), sh.rangeFirstRecord, sh.rangeLastRecord, sh.movePoint, hooks);
  } else {
    bool move = moveJob == Job::kMoveBlock;
    showRunning(*this, move ? u"ﾃﾞｰﾀ移動実行中．．．．" : u"ｺﾋﾟｰ実行中．．．．");
    const StorageState& st = storage();
    // A cell block goes to the cursor, not to movePoint: the current record and item are the
    // destination, just as describePendingJob words it.
    copyCells({sh.rangeFirstRecord, sh.rangeLastRecord, sh.rangeFirstItem, sh.rangeLastItem},
              st.currentRecord, st.currentItem, move);
  }
  // The progress dialog goes before endMoveJob, whose last step gives the focus to the cell box.
  hooks.unloadDialog();
  endMoveJob();
}

// A move being written is stopped from the progress dialog, not from here.
void FrmMSSG::Command2_Click() {
  if (!isJob(Job::kMoveRunning)) closeMoveDialog();
}

platform::ui::FormSlot<FrmMSSG>& frmMSSGSlot() {
  static platform::ui::FormSlot<FrmMSSG> slot;
  return slot;
}
FrmMSSG& frmMSSG() {
  return frmMSSGSlot()();
}
FrmMSSG& moveDialogFor(Job moveJob) {
  // object() reaches the form without loading it, so the job is in place before loading starts;
  // the other order would load the form with the job of its last use or the default kCopyBlock.
  frmMSSGSlot().object().moveJob = moveJob;
  return frmMSSG();
}

void unloadFrmMSSG() {
  // Asking the slot first avoids frmMSSG(), which would load the form only to unload it.
  if (frmMSSGSlot().isLoaded()) frmMSSGSlot().object().Unload();
}

void closeMoveDialog() {
  sheet().job = Job::kNone;
  hideRangeMask();
  hidePointMask();
  showCurrentCellBox();
  unloadFrmMSSG();
  dropRange();
  // The cursor is not put back to where pointing began; the status boxes and the sheet are drawn
  // for the place it has reached.
  StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
  Form1& main = form1();
  main.txtinputbox.setText(u"");
  // The box and its window are both enabled before SetFocus, which needs the two of them able to
  // take the focus.
  main.txtinputbox.setEnabled(true);
  main.setEnabled(true);
  main.txtinputbox.SetFocus();
}

Text FrmMSSG::describePendingJob() const {
  const SheetState& sh = sheet();
  const StorageState& st = storage();
  // Item and record moves name the whole range and the point it goes in front of: items 3 to 5
  // with movePoint 8 read as 3～5 before item 8. Str puts a blank in the sign place of each number.
  if (moveJob == Job::kMoveItems)
    return u"移動項目：項目" + Str(sh.rangeFirstItem) + u"～" + Str(sh.rangeLastItem) +
           u" を　項目" + Str(sh.movePoint) + u"の前に";
  if (moveJob == Job::kMoveRecords)
    return u"移動記録：記録" + Str(sh.rangeFirstRecord) + u"～" + Str(sh.rangeLastRecord) +
           u" を　記録" + Str(sh.movePoint) + u"の前に";
  // A block is named by its first corner only, record before item: a range starting at record 2,
  // item 4 with the cursor at record 10, item 6 gives "2・4を10・6". CStr leaves out the sign blank.
  Text cells = CStr(sh.rangeFirstRecord) + u"・" + CStr(sh.rangeFirstItem) + u"を" +
               CStr(st.currentRecord) + u"・" + CStr(st.currentItem);
  if (moveJob == Job::kMoveBlock) return u"ﾃﾞｰﾀ移動：行/列:" + cells + u"に移動";
  return u"ﾃﾞｰﾀｺﾋﾟｰ：行/列:" + cells + u"にｺﾋﾟｰ";
}

}  // namespace zob
