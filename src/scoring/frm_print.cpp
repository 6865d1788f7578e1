#include "scoring/frm_print.h"

#include <algorithm>
#include <filesystem>

#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/number/number.h"
#include "platform/ui/devices.h"
#include "platform/ui/printer.h"
#include "scoring/data_listing.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/print_faults.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/common_keys.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "speech/job_progress.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

using platform::ui::ButtonControl;

void printLine(const Text& line) {
  platform::ui::printer().print(line);
}

void printReportLines(const std::vector<Text>& lines) {
  for (const Text& line : lines) printLine(line);
}

// How long the reading program takes to say the progress window's "印刷中です－－": a listing
// that a print queue or a file takes at once must not cut it off with the words that follow.
constexpr double kPrintingWordsSeconds = 1.5;

// The progress window's words heard whole: the run waits out what is left of their time.
void letPrintingWordsBeHeard(double shownAt) {
  if (speech().speechMode == 0) return;
  const double elapsed = platform::Timer() - shownAt;
  if (elapsed >= 0 && elapsed < kPrintingWordsSeconds)
    platform::waitSeconds(kPrintingWordsSeconds - elapsed);
}

// A listing no print queue took was kept as a file in the folder the program started in: the
// user is told its name, or the printout would seem lost.
void tellKeptPrintout() {
  const std::optional<std::filesystem::path>& kept = platform::ui::printer().keptFile();
  if (!kept) return;
  msgOK(u"印刷ｷｭｰがないため、印刷内容をﾌｧｲﾙ " + platform::fromUtf8(kept->filename().string()) +
            u" として起動時のﾌｫﾙﾀﾞに保存しました",
        u"印刷");
}

}  // namespace

FrmPRINT::FrmPRINT()
    : Form("frmPRINT"),
      focus_(*this, &Command1, nullptr,
             {
                 {.control = &Option1, .words = [this] { return optionWords(Option1); }},
                 {.control = &Option2,
                  .words = [this] { return optionWords(Option2); },
                  .repeat = Repeat::kOwn},
                 {.control = &Option3, .words = [this] { return optionWords(Option3); }},
                 {.control = &Check1, .toggle = Toggle::kSayAtOnce},
                 {.control = &Check2, .toggle = Toggle::kSayAtOnce},
                 {.control = &Check3, .toggle = Toggle::kSayAtOnce},
                 {.control = &Command1},
                 {.control = &Command2},
             },
             // The progress dialog gives the focus back to Execute as the print ends, right
             // before the window closes: the cell box is then to say that the print is over.
             [this] { return printing_; }) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void FrmPRINT::design() {
  setCaption(u"ﾃﾞｰﾀの印字");
  Move(0, 0, 6600, 3900);
  setKeyPreview(true);
  Label1.setCaption(u"印字範囲");
  Label1.Move(120, 120, 2000, 255);
  struct Row {
    ButtonControl& control;
    const char16_t* caption;
    int left, top;
  };
  const Row rows[] = {
      {Option1, u"指定範囲印字", 120, 420},     {Option2, u"すべて印字", 120, 780},
      {Option3, u"多範囲ﾌﾞﾛｯｸ印字", 120, 1140}, {Check1, u"項目名なし/付き", 3240, 420},
      {Check2, u"罫線なし/付き", 3240, 780},    {Check3, u"15ｲﾝﾁ/10ｲﾝﾁ用紙", 3240, 1140}};
  int tab = 0;
  for (const Row& row : rows) {
    row.control.setCaption(row.caption);
    row.control.Move(row.left, row.top, 3000, 300);
    row.control.setTabIndex(tab++);
  }
  Option3.setEnabled(false);
  Label2.setCaption(u"無印/印有");
  Label2.Move(3240, 1500, 3000, 255);
  Command1.setCaption(u"実行(CR)");
  Command1.setDefault(true);
  Command1.Move(120, 2400, 1935, 495);
  Command1.setTabIndex(tab++);
  Command2.setCaption(u"中止(ESC)");
  Command2.setCancel(true);
  Command2.Move(2160, 2400, 1935, 495);
  Command2.setTabIndex(tab++);
}

void FrmPRINT::Form_Load() {
  const SheetState& sh = sheet();
  sheet().job = Job::kPrint;
  if (sh.rangeKind != kNoRange) {
    Option1.setValue(true);
    return;
  }
  Option1.setEnabled(false);
  Option2.setValue(true);
}

void FrmPRINT::Form_QueryUnload(int& cancel, int unloadMode) {
  if (printing_ && unloadMode == platform::ui::unloadMode::kFormControlMenu) cancel = 1;
}

// The job of an open window goes with it, so that no later progress dialog takes its job
// for a print.
void FrmPRINT::Form_Unload(int& /*cancel*/) {
  if (!printing_) endJobIfOn(Job::kPrint);
}

void FrmPRINT::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, u"", {.cellAndRecord = true});
}

void FrmPRINT::talkS(Text& kind) {
  focus_.talkS(kind);
}

Text FrmPRINT::optionWords(const platform::ui::OptionButton& option) const {
  const SpeechState& sp = speech();
  return sp.talkTag2 + option.Caption() + u"指定" + u"､" + u"ｵﾌﾟｼｮﾝﾎﾞﾀﾝ";
}

// "すべて印字" rewrites the range bounds to the whole table; a designated range is printed from
// its lower bounds up, whichever corner the user started from.
void FrmPRINT::Command1_Click() {
  if (printing_) return;
  writeBackRecord();
  SheetState& sh = sheet();
  const StorageState& st = storage();
  if (Option2.Value()) {
    sh.rangeFirstRecord = 1;
    sh.rangeLastRecord = recordCount(storage(), kTableFile);
    sh.rangeFirstItem = 0;
    sh.rangeLastItem = st.itemCount;
  }
  long firstRecord = sh.rangeFirstRecord, lastRecord = sh.rangeLastRecord;
  int firstItem = sh.rangeFirstItem, lastItem = sh.rangeLastItem;
  if (Option1.Value()) {
    if (firstRecord > lastRecord) std::swap(firstRecord, lastRecord);
    if (firstItem > lastItem) std::swap(firstItem, lastItem);
  }
  printing_ = true;
  const bool printed = printData(firstRecord, lastRecord, firstItem, lastItem);
  printing_ = false;
  Unload();
  if (!printed) return;
  endJob(1);
  tellKeptPrintout();
}

void FrmPRINT::Command2_Click() {
  if (printing_) return;
  platform::ui::printer().endDoc();
  Unload();
  sheet().job = Job::kNone;
  StorageState& st = storage();
  loadPage(storage(), st.currentRecord);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
}

bool FrmPRINT::printData(long firstRecord, long lastRecord, int firstItem, int lastItem) {
  FrmDOE& dialog = frmDOE();
  dialog.setCaption(u"データ印刷中\"");
  dialog.Label1.setCaption(u"印刷中です－－");
  dialog.stopJob = [] { endStoppedPrintJob(1); };
  speech().stopRequested = false;
  dialog.Show();
  const double shownAt = platform::Timer();
  const ListedItems items{firstItem, lastItem, Check2.Value() == 1};
  bool stopped = false;
  try {
    platform::ui::Printer& printer = platform::ui::printer();
    printer.setFontName(u"標準明朝");
    printer.setFontSize(listingFontSize(storage(), Check3.Value() == 1));
    if (Check1.Value() == 1) printItemHeader(items);
    if (items.ruled) printLine(outerRuleLine(storage(), items));
    printRecords(firstRecord, lastRecord, items, stopped);
    if (stopped) return false;
    if (items.ruled) printLine(outerRuleLine(storage(), items));
    printer.endDoc();
  } catch (const platform::RuntimeError& failure) {
    endFailedPrintJob(failure, 1);
    return false;
  }
  letPrintingWordsBeHeard(shownAt);
  dialog.Unload();
  return true;
}

void FrmPRINT::printItemHeader(const ListedItems& items) {
  const StorageState& st = storage();
  printLine(listingFileLine(st, recordCount(storage(), kTableFile)));
  printLine(u"");
  printReportLines(listingItemLines(st, items));
  platform::ui::printer().newPage();
  printReportLines(listingStaircase(st, items));
}

// Each record is read into work slot 1 after the yield that lets the stop be seen; records past
// the end of the file read as the slash record.
void FrmPRINT::printRecords(long firstRecord, long lastRecord, const ListedItems& items,
                            bool& stopped) {
  StorageState& st = storage();
  const Text innerRule = items.ruled ? innerRuleLine(st, items) : Text();
  TableReader reader(storage());
  for (long r = firstRecord; r <= lastRecord; ++r) {
    if (yieldStopRequested()) {
      stopped = true;
      return;
    }
    Bytes& work = st.recordCache[1];
    if (r >= 1 && r <= reader.count()) {
      work.assign(reader.get(r));
    } else {
      work = getRecord(kTableFile, r);
    }
    if (!items.ruled) {
      printLine(platform::toText(plainRecordLine(st, items, work)));
      continue;
    }
    printLine(platform::toText(ruledRecordLine(st, items, work)));
    if (r != lastRecord) printLine(innerRule);
  }
}

platform::ui::FormSlot<FrmPRINT>& frmPRINTSlot() {
  static platform::ui::FormSlot<FrmPRINT> slot;
  return slot;
}
FrmPRINT& frmPRINT() {
  return frmPRINTSlot()();
}

}  // namespace zob
