#include "design/frm_design.h"

#include <algorithm>
#include <optional>

#include "design/table_redesign.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/name_memo_boxes.h"
#include "sheet/open_sequence.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/sheet_windows.h"
#include "sheet/status_boxes.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/half_width.h"
#include "storage/item_file.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_lock.h"

namespace zob {
namespace {

using platform::Str;
using platform::Trim;
using platform::ui::Beep;

constexpr int kNewTableFirstWidth = 6;
constexpr int kNewTableWidth = 16;
constexpr char16_t kCannotOpen[] = u"ﾌｧｲﾙがオープンできません。ﾌｧｲﾙ名を確認してください";
constexpr char16_t kDiskError[] = u"不適切なﾌｧｲﾙを指定しました。";
constexpr char16_t kDiskErrorTitle[] = u"ディスクエラー";
// Seconds the words of Esc closing the reference chooser are given to be heard.
constexpr double kChooserClosedPause = 2;

// Opens drive:path as the table's data file #1, made empty when it does not exist; false after
// the user was told it cannot be opened, with no file left open.
bool openDataFile(const Text& drive, const Text& path) {
  closeAllFiles();
  try {
    platform::fileSystem().Open(drive + u":" + path, platform::OpenMode::kRandom, kTableFile,
                                storage().recordLength);
    return true;
  } catch (const platform::RuntimeError&) {
    closeAllFiles();
    Beep();
    msgOK(kCannotOpen, u"");
    return false;
  }
}

// The open table's layout read again from its definition file (a failure has been told), its
// item starts, and the cursor's item kept among its items.
void readTableLayout() {
  StorageState& st = storage();
  readItemFile(storage(), st.filePath, st.fileDrive);
  computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
  if (st.currentItem > st.itemCount) st.currentItem = 0;
}

}  // namespace

FrmDESIGN::FrmDESIGN()
    : Form("frmDESIGN"), chooser(Drive1, Dir1, File1, referenceChooserSettings()) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Text1.onGotFocus = [this] { Text1_GotFocus(); };
  Text1.onLostFocus = [this] { Text1_LostFocus(); };
  Text3.onLostFocus = [this] { Text3_LostFocus(); };
  wireGridEditor();
  wireSpeech();
  Text3.onChange = [this] {
    speakLineChange();
    noteWhetherTheNameIsFree();
  };
  wireReferenceChooser();
}

void FrmDESIGN::design() {
  setCaption(u"項目区切りの設定");
  Move(0, 0, 10200, 8400);
  setKeyPreview(true);
  Label10.setCaption(u"ﾌｧｲﾙ名（拡張子つけない)");
  Label10.Move(120, 180, 2400, 255);
  Text3.Move(2640, 120, 5400, 375);
  Command1.setCaption(u"決定");
  Command1.Move(8280, 120, 1695, 495);
  Label3.setCaption(
      u"ﾌｧｲﾙ名をﾄﾞﾗｲﾌﾞとﾌﾙﾊﾟｽで入力して下さい｡拡張子はtxtのみです。入力の必要有りません");
  Label3.Move(120, 600, 7920, 255);
  Label1.setCaption(u"項目数");
  Label1.Move(120, 1020, 900, 255);
  Text1.Move(1080, 960, 900, 375);
  Label2.setCaption(u"表メモ");
  Label2.Move(2160, 1020, 900, 255);
  Text2.Move(3120, 960, 4920, 375);
  Command2.setCaption(u"中止(ESC)");
  Command2.setCancel(true);
  Command2.Move(8280, 720, 1695, 495);
  Command3.setCaption(u"他ﾌｧｲﾙ参照.on/off");
  Command3.Move(8280, 1320, 1695, 495);
  Label5.setCaption(u"表の記入が終ったら｢決定」を押して下さい｡後で変更可能です。");
  Label5.Move(120, 1440, 7920, 255);
  Label9.setCaption(u"挿入");
  Label9.Move(120, 1860, 600, 375);
  Label8.setBackColor(0xC0C0C0);
  Label8.setVisible(false);
  Label8.Move(780, 1860, 4200, 375);
  itemin.Move(5040, 1860, 3000, 375);
  Label6.setCaption(
      u"各項目の項目名、左づめ､みぎづめで配置するか､を､RまたはLで指定、項目幅(半角文字数)"
      u"を､該当セル"
      u"に記入してCRして下さい。ｾﾙ移動は↑↓､項目追加､削除:は､shift+ctrl+insとdel 、最下端の↓で項"
      u"目数を増やせます。またSHIFT+↓で今のデータがそのまま次の行にコピーされます。");
  Label6.setWordWrap(true);
  Label6.setVisible(false);
  Label6.Move(120, 7080, 7920, 1000);
  Label13.setBackColor(kMarkerGreen);
  Label13.Move(60, 2280, 8040, 4740);
  Grid1.Move(120, 2340, 7920, 4620);
  Grid1.setTabStop(false);
  Label7.setCaption(u"項目ﾃﾞｻﾞｲﾝ参考ﾌｧｲﾙの指定");
  Label7.Move(8280, 1920, 1695, 255);
  Drive1.Move(8280, 2280, 1695, 300);
  Dir1.Move(8280, 2640, 1695, 1800);
  File1.Move(8280, 4500, 1695, 2400);
  chooser.applyPattern();
  // Each marker stands just left of its control.
  for (auto [marker, control] :
       {std::pair<platform::ui::Label*, platform::ui::Control*>{&Label15, &Text1},
        {&Label14, &Text2},
        {&Label16, &Text3},
        {&Label4, &Command1},
        {&Label11, &Command2},
        {&Label12, &Command3}}) {
    marker->Move(control->Left() - 90, control->Top(), 60, control->Height());
    marker->setBackColor(kMarkerGreen);
  }
  using Controls = std::initializer_list<platform::ui::Control*>;
  for (platform::ui::Control* c : Controls{&Label7, &Drive1, &Dir1, &File1}) c->setVisible(false);
  for (platform::ui::RichTextBox* box : {&Text1, &Text2, &Text3, &itemin}) box->setMultiLine(false);
  int tab = 0;
  for (platform::ui::Control* c : Controls{&Text3, &Command1, &Text1, &itemin, &Command3, &File1,
                                           &Dir1, &Drive1, &Text2, &Command2})
    c->setTabIndex(tab++);
}

platform::ui::FormSlot<FrmDESIGN>& frmDESIGNSlot() {
  static platform::ui::FormSlot<FrmDESIGN> slot;
  return slot;
}
FrmDESIGN& frmDESIGN() {
  return frmDESIGNSlot()();
}

FrmDESIGN& designWindowFor(DesignPurpose purpose,
                           std::function<void(bool tableMade, bool tableIsNew)> csvEnded) {
  FrmDESIGN& form = frmDESIGNSlot().object();
  form.purpose = purpose;
  form.csvDesignEnded = std::move(csvEnded);
  return frmDESIGN();
}

bool FrmDESIGN::isRedesign() const {
  return purpose == DesignPurpose::kRedesign;
}

void FrmDESIGN::talkS(Text& kind) {
  if (focusSpeechMuted == 1) return;
  announceControl(ActiveControl(), kind);
}

// --- load and unload -------------------------------------------------------------------------

void FrmDESIGN::Form_Load() {
  StorageState& st = storage();
  SpeechState& sp = speech();
  // The rewrite and the cancel read the records from the file: an edit held in the page must
  // be there first.
  if (isRedesign() && tableFileOpen()) writeBackRecord();
  form1().setEnabled(false);
  // Speech is off for the whole load: showing the form already gives its first box the focus.
  savedSpeechMode = sp.speechMode;
  sp.speechMode = 0;
  focusSpeechMuted = 1;
  Show();
  itemin.setEnabled(true);
  layOutGrid();
  if (isRedesign()) {
    Text3.setText(st.fileDrive + u":" + st.filePath);
    for (int i = 0; i <= st.itemCount; ++i) writeGridRow(i);
  } else {
    fillNewTableDefaults();
  }
  keepStoredLayout();
  Text1.setText(Str(st.itemCount));
  Text2.setText(st.tableMemo);
  Grid1.setRow(1);
  Grid1.setCol(1);
  gridEditor.cellEditMode = 1;
  Label9.setCaption(u"挿入");
  if (isRedesign()) promptDesignCell();
  Text3.setEnabled(!isRedesign());
  if (isRedesign()) {
    itemin.SetFocus();
  } else if (ActiveControl() == &Text3) {
    enterNameBox();  // the focus came with the show, before the box held the proposed name
  } else {
    Text3.SetFocus();
  }
  sp.speechMode = savedSpeechMode;
  Text said = sp.talkTag2 + u"ファイルデザインフォームが開かれました。";
  announce(said);
}

// The grid's header and measures, itemCount + 2 rows of 4 columns.
void FrmDESIGN::layOutGrid(const Text& numberHeader) {
  const double unit = TextWidth(u"0123456789") / 10;
  Grid1.setRows(storage().itemCount + 2);
  Grid1.setCols(4);
  Grid1.setRow(0);
  Grid1.setCol(0);
  Grid1.setRowHeight(0, static_cast<int>(TextHeight(u"0")));
  const int units[] = {6, 35, 4, 8};
  const Text headers[] = {numberHeader, u"項目名", u"左/右詰", u"項目幅"};
  // The unit is the form's, the headers are drawn in the grid's font: a column widens to show
  // its header whole.
  for (int col = 0; col < 4; ++col) {
    Grid1.setColWidth(
        col, std::max(static_cast<int>(units[col] * unit), Grid1.widthShowing(headers[col])));
    Grid1.setCol(col);
    Grid1.setText(headers[col]);
  }
}

// Row item + 1 from the item arrays: name, number, alignment and width, in this order.
void FrmDESIGN::writeGridRow(int item) {
  const StorageState& st = storage();
  Grid1.setRow(item + 1);
  Grid1.setCol(1);
  Grid1.setText(st.itemName[item]);
  Grid1.setCol(0);
  Grid1.setText(Str(item));
  Grid1.setCol(2);
  Grid1.setText(st.itemAlign[item]);
  Grid1.setCol(3);
  Grid1.setText(platform::CStr(st.itemWidth[item]));
}

// Items 0 .. 9 for the 256-byte record: "ID No" 6 bytes wide, "item. 1" .. "item. 9" 16 wide,
// all left-aligned, the creation stamp as memo and a proposed name in the chooser's folder.
void FrmDESIGN::fillNewTableDefaults() {
  StorageState& st = storage();
  st.itemCount = ((st.recordLength - 2) - 80) / 16 - 1;
  Text folder = Trim(Dir1.Path());
  if (platform::Right(folder, 1) == u"\\")
    folder = platform::Left(folder, platform::Len(folder) - 1);
  Text3.setText(folder + u"\\NoName");
  Grid1.setRows(st.itemCount + 2);
  for (int i = 0; i <= st.itemCount; ++i) {
    st.itemName[i] = i == 0 ? Text(u"ID No") : u"item." + Str(i);
    st.itemAlign[i] = u"L";
    st.itemWidth[i] = i == 0 ? kNewTableFirstWidth : kNewTableWidth;
    writeGridRow(i);
  }
  st.tableMemo = Trim(platform::DateS()) + u" " + Trim(platform::TimeS()) + u"作成";
}

// A redesign keeps the stored records' layout, and each row starts as the stored item it shows.
void FrmDESIGN::keepStoredLayout() {
  source_.fill(kNoSource);
  stored_ = StoredLayout{};
  if (!isRedesign()) return;
  stored_ = storedLayoutOfTable();
  for (int i = 0; i <= stored_.count; ++i)
    if (stored_.width[i] > 0) source_[i] = i;
}

void FrmDESIGN::redrawDesignGrid() {
  focusSpeechMuted = 1;
  const int row = Grid1.Row(), col = Grid1.Col();
  layOutGrid();
  for (int i = 0; i <= storage().itemCount; ++i) writeGridRow(i);
  Grid1.setRow(std::min(row, Grid1.Rows() - 1));
  Grid1.setCol(col);
  setBoxText(itemin, Grid1.Text());
  focusSpeechMuted = 0;
}

// Unloaded with a redesign's job, by its commit, its cancel or the window's frame, the form
// gives the main window the open table as it is on disk: the grid editor has changed the item
// arrays, which need not describe the records any more.
void FrmDESIGN::Form_Unload(int&) {
  SheetState& sh = sheet();
  if (inCsvMode()) {
    sh.job = Job::kNone;
    return;
  }
  form1().setEnabled(true);
  if (!isRedesign()) return;
  sh.job = Job::kNone;
  if (!tableFileOpen()) return;
  readTableLayout();
  endJob(1);
}

// --- commit ----------------------------------------------------------------------------------

void FrmDESIGN::Command1_Click() {
  changeSpeechMuted = 1;
  buttonAtWork_ = true;
  commitDesign();
  buttonAtWork_ = false;
  changeSpeechMuted = 0;
}

void FrmDESIGN::commitDesign() {
  StorageState& st = storage();
  const bool redesign = isRedesign();
  // A redesign commits to the open table itself; its name box cannot be changed.
  Text drive = st.fileDrive, path = st.filePath;
  if (!redesign && !nameTheNewTable(drive, path)) return;
  st.itemCountText = Str(st.itemCount);
  const bool changed = redesign && designChanged() == 1;
  Text message;
  checkDesignGrid(message);
  if (!message.empty()) {
    Beep();
    msgOK(message, u"表使用値の誤り");
    itemin.SetFocus();
    return;
  }
  // Refused before anything is written: the memo box keeps it for the user to mend.
  if (!memoFitsDefinitionFile(Trim(Text2.Text()))) {
    Beep();
    msgOK(kRefusedMemo, kRefusedMemoTitle);
    Text2.SetFocus();
    return;
  }
  const int answer = changed ? askRewrite() : kAnswerNo;
  if (answer == kAnswerCancel) {
    Grid1.SetFocus();
    return;
  }
  // A new table's name may be a table another run has open: nothing of it is written then.
  std::optional<TableLockHold> mark;
  try {
    mark.emplace(drive + u":" + path);
  } catch (const platform::RuntimeError& refused) {  // held elsewhere, or its mark is no file
    Beep();
    msgOK(dataFileRefusal(path, refused), u"");
    Text3.SetFocus();
    return;
  }
  if (!redesign && takenSinceSeenFree(drive, path)) {
    Beep();
    msgOK(Text3.Text() + u"は、このﾃﾞｻﾞｲﾝの間に他で作られたﾌｧｲﾙです。別のﾌｧｲﾙ名を指定して下さい",
          u"ﾌｧｲﾙ名の重複");
    Text3.SetFocus();
    return;
  }
  if (!redesign) closeAllFiles();
  const bool tableIsNew = !redesign && !tableExists(drive, path);
  takeDesignFromGrid();
  if (answer == kAnswerYes) {
    try {
      rewriteTable(stored_, designItems());
    } catch (const platform::RuntimeError& failure) {
      // The table is whole and still open; the grid keeps the design for another try. A full
      // disk is told as every other job tells it, so that the user frees space, not renames.
      if (failure.number() == platform::err::kDiskFull)
        reportFailure(failure);
      else
        reportByMessage(kDiskError, kDiskErrorTitle);
      itemin.SetFocus();
      return;
    }
  } else if (!importReplacesDefinition(drive, path) && !writeDefinitionFile(drive, path)) {
    return;
  }
  if (!openCommittedTable(drive, path)) return;
  mark->keepAlone();
  showCommittedTable(tableIsNew);
}

// Steps of the commit that name a new table's data file: ".txt" added, a name that is only a
// folder or a drive refused, the drive taken from the chooser when the name has none.
bool FrmDESIGN::nameTheNewTable(Text& drive, Text& path) {
  Text name = dataFileName(Text3.Text());
  Text3.setText(name);
  if (filePartOf(name) == u".txt") {
    Beep();
    msgOK(u"ﾌｧｲﾙ名がありません。ﾌｧｲﾙ名は？", u"ﾌｧｲﾙ名なし");
    Text3.SetFocus();
    return false;
  }
  splitNamedTable(name, drive, path);
  return true;
}

// The drive and path of a data file's name: the drive the name gives, else the chooser's.
void FrmDESIGN::splitNamedTable(const Text& name, Text& drive, Text& path) const {
  if (int colon = platform::InStr(name, u":"); colon > 0) {
    drive = platform::Left(name, colon - 1);
    path = platform::Mid(name, colon + 1);
  } else {
    drive = platform::Left(Drive1.Drive(), 1);
    path = name;
  }
}

bool FrmDESIGN::tableExists(const Text& drive, const Text& path) const {
  try {
    return platform::fileSystem().FileExists(newItemFilePath(path, drive));
  } catch (const platform::RuntimeError&) {  // a name no folder holds names no table either
    return false;
  }
}

// Each name the box holds, typed or proposed, is looked up as it comes.
void FrmDESIGN::noteWhetherTheNameIsFree() {
  if (isRedesign()) return;
  Text drive, path;
  splitNamedTable(dataFileName(Text3.Text()), drive, path);
  const Text named = drive + u":" + path;
  // The commit completes the name in the box: a table found under it now was made since.
  if (named == nameSeenFree_) return;
  nameSeenFree_ = tableExists(drive, path) ? Text() : named;
}

bool FrmDESIGN::takenSinceSeenFree(const Text& drive, const Text& path) const {
  return tableExists(drive, path) && nameSeenFree_ == drive + u":" + path;
}

int FrmDESIGN::askRewrite() {
  return askCMsg(
      u"項目幅区切り又は左／右詰め項目に変更がありました、新設定に沿って既存データを書き換えますか"
      u"。\r書き換えるは　はい　　区切りのみ変更しデータはそのままの場合は いいえ を選択<<<<<書き換"
      u"えますか>>>>>　？");
}

// The item arrays and the memo take the design of the grid and the memo box.
void FrmDESIGN::takeDesignFromGrid() {
  gridToDesign();
  storage().tableMemo = Trim(Text2.Text());
}

// Whether the design is for a CSV import over a table that exists: its definition file is then
// replaced by the import together with the records, so that ending here keeps the old table
// whole and a kill never leaves its records under the new design.
bool FrmDESIGN::importReplacesDefinition(const Text& drive, const Text& path) const {
  return inCsvMode() && tableExists(drive, path);
}

// The item-definition file alone; false after the failure was told and the focus sent back. A
// redesign's table is then still whole and open; its name box is disabled, so the user goes back
// to the grid editor.
bool FrmDESIGN::writeDefinitionFile(const Text& drive, const Text& path) {
  StorageState& st = storage();
  if (!writeItemFile(storage(), path, drive).failed()) return true;
  st.ioStatus.clear();
  if (isRedesign()) {
    itemin.SetFocus();
  } else {
    Text3.SetFocus();
  }
  return false;
}

// The committed table open as #1; false when its data file cannot be opened.
bool FrmDESIGN::openCommittedTable(const Text& drive, const Text& path) {
  if (!openDataFile(drive, path)) return false;
  StorageState& st = storage();
  st.fileDrive = drive;
  st.filePath = path;
  return true;
}

// The committed table in the main window, the form unloaded and the cell box focused. Silent:
// the status boxes and the sheet would otherwise speak as they are filled.
void FrmDESIGN::showCommittedTable(bool tableIsNew) {
  StorageState& st = storage();
  SheetState& sh = sheet();
  MutedSpeech muted;
  if (isRedesign()) {
    Unload();  // which reads the new layout and shows the table
  } else {
    st.currentItem = 0;
    st.currentRecord = 1;
    resetTableModel(storage());
    sh.cellText = recordCount(storage(), kTableFile) > 0 ? getWorkItem1(storage(), 0) : Text();
    updateStatusBoxes(1, 0, u"");
    showInputLabels();
    showStandardSheet();
    refreshSheet(st.currentItem);
    if (inCsvMode()) {
      // The open dialog's CSV import goes on with the table just made; the dialog takes over.
      speech().csvAwaitsFile = true;
      Unload();
      csvDesignEnded(true, tableIsNew);
      return;
    }
    setMainCaption();
    sh.job = Job::kNone;
    Unload();
  }
  form1().txtinputbox.SetFocus();
}

// --- cancel ----------------------------------------------------------------------------------

void FrmDESIGN::Command2_Click() {
  buttonAtWork_ = true;
  cancelDesign();
  buttonAtWork_ = false;
}

void FrmDESIGN::cancelDesign() {
  if (countBoxActive == 1) return;
  if (inCsvMode()) {
    // Unloaded in the CSV mode, which leaves the main window off: the open dialog is still up,
    // back at its first step.
    speech().csvAwaitsFile = false;
    Unload();
    csvDesignEnded(false, false);
    return;
  }
  if (File1.Visible()) {
    Command3_Click();
    Text said = u"参照ファイルリストクローズ";
    talkS(said);
    platform::waitSeconds(kChooserClosedPause);
    return;
  }
  if (storage().filePath.empty() && purpose == DesignPurpose::kNewTable) {
    if (askOkCancel(u"zobペルナを終了しますか？", u"確認") == kAnswerCancel) return;
    sayGoodbye();
    platform::ui::End();
  }
  reopenTableAfterCancel();
}

// The table that was open when the form was opened, open again as it is on disk.
void FrmDESIGN::reopenTableAfterCancel() {
  const StorageState& st = storage();
  if (!openDataFile(st.fileDrive, st.filePath)) return;
  readTableLayout();
  Unload();
  endJob(1);
}

// --- the count and name boxes ----------------------------------------------------------------

// The focus is given back only once the message is closed: the message dialog takes the focus
// while it is shown, and the count box would otherwise be left again and check again.
void FrmDESIGN::Text1_LostFocus() {
  unmarkFocus(Text1, Label15);
  if (buttonAtWork_) return;
  StorageState& st = storage();
  double count;
  {
    MutedSpeech muted;
    Text1.setText(toHalfWidthInput(Trim(Text1.Text())));
    count = typedNumber(Text1.Text());
  }
  if (count > kMaxDesignItem) {
    skipNextFocus = 1;
    Beep();
    Beep();
    msgOK(u"項目数は" + Str(kMaxDesignItem) + u"以下でなければいけません。", u"項目数多すぎる");
    Text1.SetFocus();
    return;
  }
  if (count < 0) {
    skipNextFocus = 1;
    Beep();
    msgOK(u"項目数は0以上でなければいけません。", u"項目数不適当");
    Text1.SetFocus();
    return;
  }
  MutedSpeech muted;
  // The first count rebuilds the grid from the item arrays, which take its rows first so that
  // nothing typed is lost; later ones only cut or lengthen it.
  if (redrawnOnce == 0) {
    takeRowsIntoArrays();
    st.itemCount = static_cast<int>(count);
    redrawDesignGrid();
    redrawnOnce = 1;
  }
  focusSpeechMuted = 1;
  st.itemCount = static_cast<int>(count);
  Grid1.setRows(st.itemCount + 2);
  for (int row = 1; row <= st.itemCount + 1; ++row) numberDesignRow(row);
  Grid1.setRow(1);
  Grid1.setCol(1);
  countBoxActive = 0;
}

// Tells what is wrong with the typed name; the commit checks it again, so the focus moves on. The
// box keeps its focus colour until a name passes.
void FrmDESIGN::Text3_LostFocus() {
  if (buttonAtWork_) return;
  NameRefusal refusal = nameBoxRefusal(Text3.Text());
  if (refusal.message.empty()) {
    unmarkFocus(Text3, Label16);
    return;
  }
  Beep();
  msgOK(refusal.message, refusal.title);
}

}  // namespace zob
