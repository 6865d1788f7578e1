/*
 * Lets the user mark items in a spoken grid and turns those marks into one run of a job from
 * kJobs. The marks live in the grid's own mark column: keys write them through gridKeys_ and
 * markRow, the mouse through Grid1_MouseDown, and choice reads them back when a run starts.
 * gridBusy mutes row announcements while the window moves the current cell itself. running_ blocks
 * a second start and decides which job Form_Unload leaves on the sheet. The job itself comes from
 * the opener through correlationWindowFor, and has to be set before Run is pressed.
 */
#include "stats_correlation/frm_rp.h"

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/item_mark_grid.h"
#include "sheet/sheet_state.h"
#include "speech/common_keys.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "stats_correlation/cross_tabulation_job.h"
#include "stats_correlation/factor_job.h"
#include "stats_correlation/pearson_matrix.h"
#include "viewers/frm_outf.h"
#include "viewers/results_file.h"

namespace zob {
namespace {

constexpr int kLeftButton = 1;
constexpr char16_t kRowGuide[] =
    u"上下矢印でｺｳﾓｸを移動して､ぐん１指定　ﾉ　場合　１、ぐん２指定の場合は　２　を、指定しない時は"
    u"　もう一度　なにかﾉ　ｷｰを叩いてください";

// The jobs the run button starts, by the job the opener handed.
const CorrelationJob kJobs[] = {
    {Job::kPearson, u"ﾋﾟｱｿﾝ積率相関係数", false, pearsonMatrix},
    {.job = Job::kCrossTabulation,
     .title = u"クロス集計",
     .pathInLabel4 = true,
     .run = crossTabulationJob,
     .progressCaption = u"クロス集計結果",
     .rangeOfAnyKind = true,
     .showsResults = false},
    {.job = Job::kFactorAnalysis,
     .title = kFactorTitle,
     .pathInLabel4 = false,
     .run = factorJob,
     .closing = kFactorClosing},
};

// Names the same three jobs as kJobs. A job added there but not here would stay on the sheet when
// the window is closed by its frame, and row changes would be spoken while it is set.
bool isWindowJob(Job job) {
  return job == Job::kPearson || job == Job::kCrossTabulation || job == Job::kFactorAnalysis;
}

// The state words of the row announcements.
Text stateWord(const Text& mark) {
  if (mark == u"1") return u"１　指定ずみ";
  if (mark == u"2") return u"2　指定ずみ";
  return u"指定ﾅｼ";
}

}  // namespace

FrmRP::FrmRP()
    : Form("frmRP"),
      focus_(*this, &Command1, nullptr,
             {
                 {.control = &Check1, .toggle = Toggle::kSayAtOnce},
                 {.control = &Check2, .toggle = Toggle::kSayAtOnce},
                 {.control = &Command1},
                 {.control = &Command2},
                 {.control = &Command3},
             }) {
  // The key handlers get the key code and shift by value, so nothing they do can change or swallow
  // the key for the caller.
  Grid1.onKeyDown = [this](int& keyCode, int& shift) { Grid1_KeyDown(keyCode, shift); };
  Grid1.onKeyUp = [this](int& keyCode, int& shift) { Grid1_KeyUp(keyCode, shift); };
  Grid1.onMouseDown = [this](int button, int, float, float) { Grid1_MouseDown(button); };
  Grid1.onRowColChange = [this] { Grid1_RowColChange(); };
  Grid1.onGotFocus = [this] { Grid1_GotFocus(); };
  // Check1 keeps the default button when it gets the focus and gives it up when it is clicked.
  Check1.onGotFocus = [this] { Check1_GotFocus(); };
  Check1.onClick = [this] { Check1_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
}

void FrmRP::design() {
  Move(0, 0, 8400, 7920);
  setKeyPreview(true);
  Label1.Move(120, 120, 8055, 960);
  Label1.setWordWrap(true);
  Grid1.setFixedRows(0);
  Grid1.setFixedCols(0);
  Grid1.Move(120, 1200, 8055, 2880);
  Label2.setCaption(u"必要に応じてﾁｴｯｸして下さい　　無ﾁｴｯｸ／ﾁｴｯｸ");
  Label2.Move(120, 4200, 8055, 255);
  Check1.Move(120, 4500, 8055, 315);
  Check2.Move(120, 4860, 8055, 315);
  Command1.setCaption(u"実行");
  Command1.setDefault(true);
  Command1.Move(120, 5280, 1935, 435);
  Command2.setCaption(u"ｷｬﾝｾﾙ");
  Command2.setCancel(true);
  Command2.Move(2160, 5280, 1935, 435);
  Command3.setCaption(u"出力ﾌｫﾙﾀﾞ指定");
  Command3.Move(4200, 5280, 1935, 435);
  Label3.setCaption(
      u"項目ｾﾙにｶ-ｿﾙを移動し項目指定して下さい｡群1項目に対する指定は[1]を入力か右ｸﾘｯｸ,群２は[2]"
      u"か左ｸﾘｯｸします.既指定項目に対するｸﾘｯｸは指定取り消しになります.");
  Label3.setWordWrap(true);
  Label3.Move(120, 5820, 8055, 735);
  Label4.Move(120, 6660, 8055, 255);
}

void FrmRP::Form_Load() {
  fillItemRows(Grid1, gridBusy);
  // For a job with pathInLabel4 this caption is also the run's input: Command1_Click reads the
  // path back from it. Any other text put here would become that job's output path.
  Label4.setCaption(resultsPath(frmOUTF().Dir1.Path()));
}

void FrmRP::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + Label1.Caption(),
                    {.cellAndRecord = true});
}

void FrmRP::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

// Closed by its frame, the window ends the job its opener named, or stops the run it has.
void FrmRP::Form_Unload(int&) {
  Job& job = sheet().job;
  // Only a job of this window is replaced. Cancel has already set kStop by the time it unloads, so
  // that value passes through untouched; otherwise closing in mid-run leaves kStop, and closing
  // while idle leaves kNone.
  if (isWindowJob(job)) job = running_ ? Job::kStop : Job::kNone;
}

void FrmRP::talkS(Text kind) {
  focus_.talkS(kind);
}

// Takes a snapshot of the marks and boxes, so a mark changed after the call does not reach the
// choice already made. chooseRunRecords adds the records last, to the same object.
CorrelationChoice FrmRP::choice(bool rangeOfAnyKind) const {
  CorrelationChoice chosen;
  chosen.group1 = rowsMarked(Grid1, u"1");
  chosen.group2 = rowsMarked(Grid1, u"2");
  chosen.check1 = Check1.Value() == 1;
  chosen.check2 = Check2.Value() == 1;
  chooseRunRecords(chosen, rangeOfAnyKind);
  return chosen;
}

// Has side effects when it refuses: a beep and a message. Callers therefore ask it last, once the
// row is known to be unmarked and group 2 is really wanted.
bool FrmRP::group2Allowed() {
  if (Check1.Value() == 1) return true;
  platform::ui::Beep();
  msgOK(u"内部相関計算(チェｯｸﾎﾞｯｸｽ2)のため群2項目を指定できません", u"注意");
  return false;
}

void FrmRP::Grid1_KeyDown(int keyCode, int shift) {
  itemGridKeyDown(keyCode, shift, gridKeys_);
}

// A marked row loses its mark whatever the group asked for.
void FrmRP::markRow(int group) {
  // Moving to the mark column can raise onRowColChange, and the flag makes Grid1_RowColChange
  // return at once, so only the new mark is said.
  gridBusy = 1;
  Grid1.setCol(kMarkCol);
  gridBusy = 0;
  if (!platform::Trim(Grid1.Text()).empty()) {
    Grid1.setText(u"");
    talkS(u"指定解除");
  } else if (group == 1) {
    Grid1.setText(u"1");
    talkS(u"1 指定");
  } else if (group == 2 && group2Allowed()) {
    Grid1.setText(u"2");
    talkS(u"2　指定");
  }
}

// A right press leaves the current row where it was: the row pressed is made current first, so
// that every button marks the row it was pressed on.
void FrmRP::Grid1_MouseDown(int button) {
  // The test keeps a press above the first ordinary row from moving the current row; the mark then
  // goes to the row that was already current.
  if (Grid1.MouseRow() >= Grid1.FixedRows()) Grid1.setRow(Grid1.MouseRow());
  Grid1.setCol(kMarkCol);
  if (!platform::Trim(Grid1.Text()).empty()) {
    Grid1.setText(u"");
    talkS(u"指定解除");
  } else if (button == kLeftButton) {
    Grid1.setText(u"1");
    talkS(u"１　指定");
  } else if (group2Allowed()) {
    Grid1.setText(u"2");
    talkS(u"２　指定");
  }
}

void FrmRP::Grid1_KeyUp(int keyCode, int shift) {
  itemGridKeyUp(keyCode, shift, gridKeys_);
}

// While one of the window's jobs is set, rows are spoken only by sayCurrentRow as called from
// gridKeys_, not by this event.
void FrmRP::Grid1_RowColChange() {
  if (isWindowJob(sheet().job) || gridBusy == 1) return;
  sayCurrentRow();
}

void FrmRP::sayCurrentRow() {
  sayRow(stateWord(selectRowAndReadMark()));
}

void FrmRP::Grid1_GotFocus() {
  // With a job of this window set, arriving in the grid gives its name and the key guide instead
  // of the current row.
  if (isWindowJob(sheet().job)) {
    Text said = Text(u"項目指定グリッドコントロール.") + kRowGuide;
    announce(said);
    return;
  }
  if (gridBusy == 1) return;
  const Text mark = selectRowAndReadMark();
  // Here the mark itself is spoken, so "1" becomes "1指定ずみ", while sayCurrentRow goes through
  // stateWord.
  sayRow(mark.empty() ? Text(u"指定ﾅｼ") : mark + u"指定ずみ");
}

Text FrmRP::selectRowAndReadMark() {
  // Start and end are both set to the current row, so the selection is exactly one row high.
  Grid1.setSelStartRow(Grid1.Row());
  Grid1.setSelEndRow(Grid1.Row());
  return zob::markBackInLabel(Grid1, gridBusy);
}

void FrmRP::sayRow(const Text& state) {
  Text said = itemRowPhrase(Grid1, state, kRowGuide);
  announce(said);
}

void FrmRP::Check1_GotFocus() {
  talkS(u"ﾁｪｯｸﾎﾞｯｸｽ");
}

void FrmRP::Check1_Click() {
  Command1.setDefault(false);
  focus_.toggled(Check1);
}

void FrmRP::Command1_Click() {
  if (running_) return;
  for (const CorrelationJob& job : kJobs) {
    if (job.job != task) continue;
    // The flag is scoped to the loop body, so it no longer covers the Unload below, and
    // Form_Unload then treats the run as over.
    RunningFlag running(running_);
    // Has to come before choice and the run, or the job would work on the record as it was before
    // the typing.
    writeBackRecord();  // what was typed into the current record counts
    FrmOUTF& dialog = frmOUTF();
    const Text path =
        job.pathInLabel4 ? platform::Trim(Label4.Caption()) : resultsPath(dialog.Dir1.Path());
    runCorrelationJob(job, choice(job.rangeOfAnyKind), path, dialog.Check1.Value() == 1);
  }
  // The window may have been closed during the run, hence the test before unloading. The dialog's
  // slot is asked in the same way, so a dialog that is not loaded is left alone.
  if (isLoaded()) Unload();
  if (frmOUTFSlot().isLoaded()) frmOUTF().Unload();
}

void FrmRP::Command2_Click() {
  // Set before Unload: Form_Unload would otherwise find the window's job still on the sheet and,
  // with no run going, replace it with kNone.
  sheet().job = Job::kStop;
  Unload();
  if (frmOUTFSlot().isLoaded()) frmOUTF().Unload();
}

void FrmRP::Command3_Click() {
  FrmOUTF& dialog = frmOUTF();
  dialog.setCaption(Text(u"KEKKA.txtの") + u"ﾃﾞﾚｸﾄﾘ");
  dialog.folderChanged = showResultsPathInFrmRP;  // the window shows where its run will write
  dialog.Show();
}

platform::ui::FormSlot<FrmRP>& frmRPSlot() {
  static platform::ui::FormSlot<FrmRP> slot;
  return slot;
}
FrmRP& frmRP() {
  return frmRPSlot()();
}
FrmRP& correlationWindowFor(Job task) {
  // The task goes onto the object through the slot, before frmRP() can load the window, so it is
  // in place when Form_Load runs. On a window already loaded it simply replaces the former task.
  frmRPSlot().object().task = task;
  return frmRP();
}

void showResultsPathInFrmRP() {
  // The slot is asked first because frmRP() would load the window just to update a label.
  if (frmRPSlot().isLoaded()) frmRP().Label4.setCaption(resultsPath(frmOUTF().Dir1.Path()));
}

}  // namespace zob
