/*
 * Lets the user mark items in a grid and counts how often each kind of data occurs in them, the
 * result going to a file and to the help viewer. The grid's events change the marks and speak
 * them, and gridBusy silences that speech while code moves the current cell. Execute writes back
 * the current record, sets the job, gives the viewer a way to stop the run, then gathers folder,
 * marks and record range into one KindCountJob for writeKindCounts. The job value is also how
 * Cancel knows that a count is running.
 */
#include "stats_groups/frm_disp.h"

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/item_mark_grid.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "speech/common_keys.h"
#include "speech/folder_dialog.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "stats_groups/data_kind_report.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "viewers/frm_help.h"
#include "viewers/results_file.h"

namespace zob {
namespace {

// The viewer's cancel button stops the count while it runs, and the form with it; the count's
// end takes that back, so a cancel in the report afterwards only closes the viewer.
struct StopHandedToViewer {
  StopHandedToViewer() {
    frmHelp().stopRun = [] {
      speech().stopRequested = true;
      // Asked of the slot first, because frmDISP() would load a form that is already gone just to
      // unload it.
      if (frmDISPSlot().isLoaded()) frmDISP().Unload();
    };
  }
  // Goes through the slot's object, so a viewer closed during the count is not loaded again merely
  // to drop the handler.
  ~StopHandedToViewer() { frmHelpSlot().object().stopRun = nullptr; }
  StopHandedToViewer(const StopHandedToViewer&) = delete;
  StopHandedToViewer& operator=(const StopHandedToViewer&) = delete;
};

constexpr char16_t kDispMark[] = u"1";
constexpr char16_t kGuidePrefix[] = u"指定項目のﾃﾞｰﾀを種類別にｶｳﾝﾄし頻度を表示します.";
constexpr char16_t kDispRowGuide[] =
    u"矢印でｺｳﾓｸを移動して,指定　ﾉ　場合　１　を、指定しない時は　もう一度　１や、その他ﾉ　ｷｰを"
    u"叩いてください";

// Puts the job back however the run ends.
struct JobKept {
  // Taken when the guard is constructed, so the guard has to stand before the line that sets the
  // new job.
  Job saved = sheet().job;
  ~JobKept() { sheet().job = saved; }
};

}  // namespace

FrmDISP::FrmDISP()
    : Form("frmDISP"),
      focus_(*this, &Command1, nullptr,
             {
                 {.control = &Check1, .toggle = Toggle::kSayAtOnce},
                 {.control = &Command1},
                 {.control = &Command2},
                 {.control = &Command3},
             }) {
  Grid1.onKeyDown = [this](int& keyCode, int& shift) { Grid1_KeyDown(keyCode, shift); };
  Grid1.onMouseDown = [this](int, int, float, float) { Grid1_MouseDown(); };
  Grid1.onGotFocus = [this] { Grid1_GotFocus(); };
  Grid1.onKeyUp = [this](int& keyCode, int& shift) { Grid1_KeyUp(keyCode, shift); };
  Grid1.onRowColChange = [this] { Grid1_RowColChange(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command3.onGotFocus = [this] { Command3_GotFocus(); };
}

void FrmDISP::design() {
  Move(0, 0, 8400, 6000);
  setKeyPreview(true);
  // Row 0 is item 0 and column 0 holds the marks, so neither may be a fixed heading that the
  // current cell cannot enter.
  Grid1.setFixedRows(0);
  Grid1.setFixedCols(0);
  Grid1.Move(120, 120, 4200, 4800);
  Label2.setCaption(u"kekka.txtのパス");
  Label2.Move(4440, 120, 3735, 255);
  Dir1.Move(4440, 420, 3735, 1800);
  Drive1.Move(4440, 2280, 3735, 315);
  File1.Move(4440, 2700, 3735, 900);
  File1.setTabStop(false);  // it only shows the folder's files
  Check1.setCaption(u"kekka.text追加/新規");
  Check1.Move(4440, 3720, 3735, 375);
  Command1.setCaption(u"実行(CR)");
  Command1.Move(4440, 4200, 1215, 375);
  Command2.setCaption(u"ｷｬﾝｾﾙ(ESC)");
  Command2.setCancel(true);
  Command2.Move(5700, 4200, 1215, 375);
  Command3.setCaption(u"フォルダ作成(&F)");
  Command3.Move(6960, 4200, 1215, 375);
  Label1.setCaption(
      u"指定項目のﾃﾞｰﾀを種類別にｶｳﾝﾄし頻度を表示します.結果はKEKKA.TXTに出力されます。");
  Label1.setWordWrap(true);
  Label1.Move(120, 5040, 8055, 615);
}

platform::ui::FormSlot<FrmDISP>& frmDISPSlot() {
  static platform::ui::FormSlot<FrmDISP> slot;
  return slot;
}
FrmDISP& frmDISP() {
  return frmDISPSlot()();
}

void FrmDISP::Form_Load() {
  fillItemRows(Grid1, gridBusy);
}

void FrmDISP::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + Label1.Caption(),
                    {.cellAndRecord = true, .ownClipboard = false});
}

void FrmDISP::talkS(Text kind) {
  if (gridBusy == 1) return;
  focus_.talkS(kind);
}

void FrmDISP::Dir1_Changed() {
  lists.chooser.guarded([this] { File1.setPath(Dir1.Path()); });
  Label1.setCaption(kGuidePrefix + resultsPath(Dir1.Path()) + u"に出力されます。");
}

void FrmDISP::Grid1_KeyDown(int keyCode, int shift) {
  itemGridKeyDown(keyCode, shift, gridKeys_);
}

// The window has one group: a marked row loses its mark whatever the key asked for.
void FrmDISP::markRow(int group) {
  // Moving to the mark column would otherwise raise Grid1_RowColChange and speak the row in the
  // middle of the change.
  gridBusy = 1;
  Grid1.setCol(kMarkCol);
  Text said;
  if (!platform::Trim(Grid1.Text()).empty()) {
    Grid1.setText(u"");
    said = u"指定解除";
  } else if (group == 1) {
    Grid1.setText(kDispMark);
    said = u"指定";
  }
  // Has to come before talkS, which stays silent while gridBusy is 1.
  gridBusy = 0;
  if (!said.empty()) talkS(said);
}

void FrmDISP::Grid1_MouseDown() {
  gridBusy = 1;
  Grid1.setCol(kMarkCol);
  // Read before the text is replaced, since both the new mark and the spoken words depend on it: a
  // blank cell becomes "1", a marked one becomes empty.
  const bool marking = platform::Trim(Grid1.Text()).empty();
  Grid1.setText(marking ? kDispMark : u"");
  Grid1.setCol(kLabelCol);
  gridBusy = 0;
  talkS(marking ? u"指定" : u"指定ｶｲｼﾞｮ");
}

void FrmDISP::Grid1_GotFocus() {
  if (gridBusy == 1) return;
  sayCurrentRow();
}

void FrmDISP::Grid1_KeyUp(int keyCode, int shift) {
  itemGridKeyUp(keyCode, shift, gridKeys_);
}

void FrmDISP::sayCurrentRow() {
  sayRow(markBackInLabel() == kDispMark ? u"指定ずみ" : u"指定ﾅｼ");
}

void FrmDISP::Grid1_RowColChange() {
  if (gridBusy == 1) return;
  const Text mark = markBackInLabel();
  sayRow(mark == u"1" ? u"1 指定ずみ" : mark == u"2" ? u"2 指定済み" : u"指定ﾅｼ");
}

Text FrmDISP::markBackInLabel() {
  // The zob:: is needed because this member hides the free function of the same name. gridBusy
  // goes along because reading the mark moves the current cell, and the change event must not
  // speak the row again.
  return zob::markBackInLabel(Grid1, gridBusy);
}

void FrmDISP::sayRow(const Text& state) {
  talkS(itemRowPhrase(Grid1, state, kDispRowGuide));
}

std::vector<int> FrmDISP::chosenItems() {
  // The grid has one row per item from 0 up, so a marked row's number serves directly as the item
  // number.
  return rowsMarked(Grid1, kDispMark);
}

void FrmDISP::Command1_Click() {
  countDataKinds();
}

// The form goes when the run ends, the viewer staying with the report and the focus.
void FrmDISP::countDataKinds() {
  // What was typed into the current record must reach storage first, or the count would miss it.
  writeBackRecord();
  JobKept jobKept;
  // Command2_Click looks for this value to tell a running count from an idle form. JobKept
  // restores the earlier job on each way out, the early return included.
  sheet().job = Job::kFrequencyCount;
  FrmHelp& viewer = frmHelp();
  StopHandedToViewer stopHanded;
  viewer.Show();
  Text folder = platform::Trim(Dir1.Path());
  // The path is joined to the file name by plain concatenation: "C:\DATA" gains a backslash, while
  // a root such as "C:\" already ends in one and stays as it is.
  if (!folder.ends_with(u'\\')) folder += u'\\';
  msgOK(
      u" ﾃﾞｰﾀ頻度集計：指定項目(複数可)のﾃﾞｰﾀの種類別集計をします.例えば指定項目の男女別集計"
      u"などに使って下さい(N<=1000こと)\r結果は大量になる可能性のため" +
          folder + u"KEKKA.txtに出力されます",
      u"KEKKA.TXT確認");
  const SheetState& sh = sheet();
  // Starts with the whole table, record 1 to the last; a designated range replaces both ends
  // below.
  KindCountJob job{folder, Check1.Value() != 0, chosenItems(), 1,
                   recordCount(storage(), kTableFile)};
  // Both ends must be set; with either one 0 the whole table is counted.
  if (sh.rangeFirstRecord != 0 && sh.rangeLastRecord != 0) {
    job.first = sh.rangeFirstRecord;
    job.last = sh.rangeLastRecord;
  }
  // A run that ends in any other way skips the closing steps below, while the two guards still
  // restore the job and take the stop handler back.
  if (writeKindCounts(job) != KindCountEnd::kDone) return;
  Unload();
  // The viewer may have been closed during the run, so the focus goes to it only while it is
  // loaded.
  if (frmHelpSlot().isLoaded()) viewer.RichTextBox1.SetFocus();
}

// Closes the form and the viewer, and stops a count that runs.
void FrmDISP::Command2_Click() {
  // Tied to the job so that cancelling an idle form leaves no stop request behind.
  if (sheet().job == Job::kFrequencyCount) speech().stopRequested = true;
  Unload();
  // Without the test, frmHelp() would load a viewer only to unload it.
  if (frmHelpSlot().isLoaded()) frmHelp().Unload();
  setMainCaption();
  refreshSheet(storage().currentItem);
}

void FrmDISP::Command3_Click() {
  makeFolderDialog(Dir1, File1);
}

void FrmDISP::Command3_GotFocus() {
  talkS(Command3.Caption() + u"コマンドボタン");
}

}  // namespace zob
