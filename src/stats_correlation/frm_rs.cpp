/*
 * Takes two item ranges, a record choice and a folder, and starts a Spearman run from them,
 * speaking the edit boxes as they are used. The four item boxes share one set of handlers, told
 * apart by an index from 0 to 3 that also selects the row of kRsItemBoxes and the entry of
 * prevSelLength. Key presses go through the table in keys(), and a release the table does not
 * handle falls through to the say-again keys. Command1_Click checks and rewrites the boxes, and
 * builds the job only when the ranges are valid. running_ keeps a second run from starting inside
 * the first.
 */
#include "stats_correlation/frm_rs.h"

#include <utility>

#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_state.h"
#include "speech/common_keys.h"
#include "speech/edit_feedback.h"
#include "speech/edit_phrases.h"
#include "speech/folder_dialog.h"
#include "speech/form_keys.h"
#include "speech/frm_item_list.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "stats_correlation/rank_ranges.h"
#include "stats_correlation/spearman_job.h"
#include "storage/storage_state.h"
#include "viewers/results_file.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
namespace mask = platform::ui::shiftMask;
using platform::ui::TextBox;

constexpr char16_t kRsGuide[] =
    u"ｸﾞﾙｰﾌﾟ１、ｸﾞﾙｰﾌﾟ２で指定するすべての項目間の各記録のﾃﾞｰﾀをNとした順位相関係数を求めます。"
    u"計算結果は指定するﾃﾞｨﾚｸﾄﾘのKEKKA.TXTに出力されます.各群の項目範囲､ﾃﾞｨﾚｸﾄﾘ及びオプションを"
    u"指定して下さい.(ﾃﾞｰﾀ数は500以下に押さえて下さい)";

// The item boxes: each one's name in the focus announcement and the
// guide said after a change.
struct RsItemBox {
  // A pointer to member rather than a control, so the table can be constexpr and serve whichever
  // FrmRS object itemBox applies it to.
  TextBox FrmRS::*box;
  const char16_t* name;
  const char16_t* guide;
};
// The order is the box index used throughout the window, and it must match the order in which
// Command1_Click hands the texts to checkRankRanges, because the corrected texts come back by the
// same index.
constexpr RsItemBox kRsItemBoxes[] = {
    {&FrmRS::Text1, u"ｸﾞﾙｰﾌﾟ1項目の先頭項目番号", u"ｸﾞﾙｰﾌﾟ1項目の先頭項目番号を入力してください"},
    {&FrmRS::Text2, u"ｸﾞﾙｰﾌﾟ1項目の最終項目番号", u"ｸﾞﾙｰﾌﾟ1項目の最終項目番号を入力してください"},
    {&FrmRS::Text3, u"ｸﾞﾙｰﾌﾟ２項目の先頭項目番号",
     u"ｸﾞﾙｰﾌﾟ２の項目の先頭項目番号を入力してください"},
    {&FrmRS::Text4, u"ｸﾞﾙｰﾌﾟ２項目の最終項目番号", u"ｸﾞﾙｰﾌﾟ２項目の最終項目番号を入力してください"},
};

}  // namespace

// The item boxes are marked Repeat::kOwn because itemBox_KeyUp answers the say-again keys for
// them, and Command3 is marked Arrival::kOwn because Command3_GotFocus speaks its arrival. Without
// those marks the announcer and the handlers would both claim the same moment.
FrmRS::FrmRS()
    : Form("frmRS"),
      focus_(*this, nullptr, nullptr,
             {
                 {.control = &Text1,
                  .words = textBoxGuide(kRsItemBoxes[0].name),
                  .repeat = Repeat::kOwn},
                 {.control = &Text2,
                  .words = textBoxGuide(kRsItemBoxes[1].name),
                  .repeat = Repeat::kOwn},
                 {.control = &Text3,
                  .words = textBoxGuide(kRsItemBoxes[2].name),
                  .repeat = Repeat::kOwn},
                 {.control = &Text4,
                  .words = textBoxGuide(kRsItemBoxes[3].name),
                  .repeat = Repeat::kOwn},
                 {.control = &Check1, .toggle = Toggle::kSayAtOnce},
                 {.control = &Check2, .toggle = Toggle::kSayAtOnce},
                 {.control = &Command1},
                 {.control = &Command2},
                 {.control = &Command3, .arrival = Arrival::kOwn},
             }) {
  for (int box = 0; box < 4; ++box) {
    TextBox& b = itemBox(box);
    // The index is captured by value, since the handlers outlive the loop variable.
    b.onChange = [this, box] { itemBox_Change(box); };
    b.onKeyDown = [this, box](int& keyCode, int& shift) { itemBox_KeyDown(box, keyCode, shift); };
    b.onKeyUp = [this, box](int& keyCode, int& shift) { itemBox_KeyUp(box, keyCode, shift); };
  }
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command3.onGotFocus = [this] { Command3_GotFocus(); };
}

void FrmRS::design() {
  setCaption(u"ｽﾍﾟｱﾏﾝ順位相関係数(Rs)");
  Move(0, 0, 7800, 6600);
  setKeyPreview(true);
  Label1.setCaption(kRsGuide);
  Label1.setWordWrap(true);
  Label1.Move(120, 120, 7455, 1215);
  Label2.setCaption(u"群1の項目");
  Label2.Move(120, 1440, 1215, 255);
  Text1.Move(1440, 1440, 1215, 315);
  Label5.setCaption(u"～");
  Label5.Move(2760, 1440, 375, 255);
  Text2.Move(3240, 1440, 1215, 315);
  Label4.setCaption(u"群2の項目");
  Label4.Move(120, 1920, 1215, 255);
  Text3.Move(1440, 1920, 1215, 315);
  Label6.setCaption(u"～");
  Label6.Move(2760, 1920, 375, 255);
  Text4.Move(3240, 1920, 1215, 315);
  Check1.setCaption(u"0排除/含める");
  Check1.Move(120, 2400, 3015, 315);
  Check2.setCaption(u"kekka.text追加/新規");
  Check2.Move(3240, 2400, 3015, 315);
  Command1.setCaption(u"実行");
  Command1.Move(120, 2880, 1455, 435);
  Command2.setCaption(u"ｷｬﾝｾﾙ");
  Command2.setCancel(true);
  Command2.Move(1680, 2880, 1455, 435);
  Label3.setCaption(u"kekka.txtのパス");
  Label3.Move(120, 3480, 3015, 255);
  Drive1.Move(120, 3780, 3015, 315);
  Dir1.Move(120, 4200, 3015, 1815);
  Command3.setCaption(u"フォルダ作成(&F)");
  Command3.Move(3240, 3780, 1935, 435);
  File1.Move(3240, 4320, 3015, 1695);
  File1.setTabStop(false);  // it only shows the folder's files and says nothing
}

// The guide is read from Label1 at the moment of the key, so after a folder change the spoken
// guide is the results path text, not kRsGuide.
void FrmRS::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + Label1.Caption(),
                    {.cellAndRecord = true, .ownClipboard = true});
}

void FrmRS::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

// Closed by its frame, the window ends its own job.
void FrmRS::Form_Unload(int&) {
  endJobIfOn(Job::kRankCorrelation);
}

void FrmRS::talkS(Text kind) {
  focus_.talkS(kind);
}

// Does no bounds check; the index must be 0 to 3. Callers holding a 1-based box number subtract 1
// first.
TextBox& FrmRS::itemBox(int box) {
  return this->*kRsItemBoxes[box].box;
}

void FrmRS::itemBox_Change(int box) {
  const SpeechState& sp = speech();
  // Speaks the text as it stands after the change, then that box's own guide, so the user hears
  // which of the four boxes is meant.
  Text said = sp.talkTag2 + itemBox(box).Text() + sp.talkPause + kRsItemBoxes[box].guide;
  talkIfIdle(said);
}

// The rows are static because the returned span only points at them; both the key handlers and
// keyView read this one table. The plain arrows and the Shift arrows are separate rows, told apart
// by the shift value.
std::span<const FrmRS::Key> FrmRS::keys() {
  using S = KeyStage;
  static const Key rows[] = {
      {S::kItemBoxDown, {'L', mask::kCtrl}, nullptr, choosesItem},
      {S::kItemBoxUp, {key::kLeft, mask::kShift}, nullptr, saysSelection},
      {S::kItemBoxUp, {key::kRight, mask::kShift}, nullptr, saysSelection},
      {S::kItemBoxUp, {key::kLeft, 0}, nullptr, saysCaretChar},
      {S::kItemBoxUp, {key::kRight, 0}, nullptr, saysCaretChar},
  };
  return rows;
}

KeyTableView FrmRS::keyView() {
  return viewOf("frmRS", keys());
}

void FrmRS::itemBox_KeyDown(int box, int keyCode, int shift) {
  runKeys(keys(), KeyStage::kItemBoxDown, {*this, keyCode, shift, box});
}

void FrmRS::itemBox_KeyUp(int box, int keyCode, int shift) {
  // Done before the table runs, so a selection that has collapsed is forgotten whichever key was
  // released. The next Shift+Left or Shift+Right is then compared with 0 and not with the length
  // of an old selection.
  if (itemBox(box).SelLength() == 0) prevSelLength[box] = 0;
  // A true result means a row took the key, so the say-again keys are not tried. The up-stage
  // handlers return true even when they stay silent, which keeps a muted arrow key from falling
  // through.
  if (runKeys(keys(), KeyStage::kItemBoxUp, {*this, keyCode, shift, box})) return;
  sayAgainKeyUp(keyCode, shift, [this, box] {
    const SpeechState& sp = speech();
    Text said = sp.talkTag2 + itemBox(box).Text() + sp.talkPause + Label1.Caption();
    talkIfIdle(said);
  });
}

bool FrmRS::choosesItem(const BoxKeyPress& press) {
  chooseItemInto(press.form.itemBox(press.box));
  return true;
}

// The box remembers the selection's length for the next Shift+Left or Shift+Right.
bool FrmRS::saysSelection(const BoxKeyPress& press) {
  const TextBox& b = press.form.itemBox(press.box);
  int& remembered = press.form.prevSelLength[press.box];
  if (!b.Text().empty() && b.SelLength() != 0 && speakingAndPaced()) {
    const SpeechState& sp = speech();
    // Passes the length from the previous release beside the present one. After selecting 3
    // characters, a Shift+Right that makes it 4 arrives here with SelLength 4 and remembered 3.
    Text said = describeSelection({b.Text(), b.SelStart(), b.SelLength()}, press.keyCode,
                                  remembered, sp.talkTag2, sp.talkPause);
    talk(said);
  }
  // Updated even when nothing was said; otherwise the first selection spoken after a silent spell
  // would be compared with an outdated length.
  remembered = b.SelLength();
  return true;
}

bool FrmRS::saysCaretChar(const BoxKeyPress&) {
  if (speakingAndPaced()) talkCaretChar();
  return true;
}

void FrmRS::Command1_Click() {
  if (running_) return;
  // The job is put on the sheet before the check, so it stays set when the ranges are refused;
  // Form_Unload clears it when the window closes.
  sheet().job = Job::kRankCorrelation;
  const RankRangeCheck check = checkRankRanges(
      {Text1.Text(), Text2.Text(), Text3.Text(), Text4.Text()}, storage().itemCount);
  // The check may hand back corrected texts. Only boxes that differ are written, and this happens
  // even when the ranges are refused, so the user sees the values that were judged.
  for (int box = 0; box < 4; ++box)
    if (itemBox(box).Text() != check.boxes[box]) itemBox(box).setText(check.boxes[box]);
  for (int beep = 0; beep < check.beeps; ++beep) platform::ui::Beep();
  // focusBox counts from 1, with 0 for no box: 3 moves the focus to itemBox(2), which is Text3.
  if (check.focusBox != 0) itemBox(check.focusBox - 1).SetFocus();
  if (!check.valid) return;
  RunningFlag running(running_);
  writeBackRecord();  // what was typed into the current record counts
  CorrelationChoice records;
  chooseRunRecords(records, false);
  const CorrelationEnd end =
      runCorrelationJob(spearmanJob(check.group1, check.group2, Check1.Value() != 1), records,
                        resultsPath(platform::Trim(Dir1.Path())), Check2.Value() == 1);
  // The window can already be gone, closed while the job ran, so isLoaded is tested even after a
  // completed run.
  if (end == CorrelationEnd::kDone && isLoaded()) Unload();
}

void FrmRS::Command2_Click() {
  Unload();
  endJob(0);
  // Written last, so kStop is what remains on the sheet after Form_Unload and endJob have done
  // their part; set earlier, it could be overwritten by them.
  sheet().job = Job::kStop;
}

void FrmRS::Command3_Click() {
  makeFolderDialog(Dir1, File1);
}

void FrmRS::Command3_GotFocus() {
  talkS(u"フォルダ作成コマンドボタン(&F)");
}

// Unless another window took the change, the guide gives way to where the run will write.
void FrmRS::Dir1_Changed() {
  // The function is tested before it is called, since calling an empty std::function throws.
  if (folderShownElsewhere && folderShownElsewhere()) return;
  Label1.setCaption(u"結果は" + resultsPath(Dir1.Path()) + u"に追加出力されます.いいですね。？" +
                    u"\r" + u"KEKKA.TXTのﾃﾞﾚｸﾄは変更できます｡");
}

platform::ui::FormSlot<FrmRS>& frmRSSlot() {
  static platform::ui::FormSlot<FrmRS> slot;
  return slot;
}
FrmRS& frmRS() {
  return frmRSSlot()();
}
FrmRS& rankWindowFor(std::function<bool()> folderShownElsewhere) {
  // Replaces what an earlier opener handed, so an empty function gives the folder display back to
  // this window. It is stored before loading, so a folder change during loading already finds it.
  frmRSSlot().object().folderShownElsewhere = std::move(folderShownElsewhere);
  return frmRS();
}

}  // namespace zob
