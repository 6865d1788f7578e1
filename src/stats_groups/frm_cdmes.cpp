#include "stats_groups/frm_cdmes.h"

#include <algorithm>
#include <cmath>

#include "editing/frm_brock.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "search/frm_srch.h"
#include "search/search_state.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_state.h"
#include "speech/common_keys.h"
#include "speech/frm_ok.h"
#include "speech/frm_repeat.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "stats_groups/frm_line.h"
#include "stats_groups/group_charts.h"
#include "stats_groups/group_distribution.h"
#include "stats_groups/group_report.h"
#include "stats_groups/group_stats_state.h"
#include "stats_groups/mdi_form1.h"
#include "stats_groups/trend_modes.h"
#include "storage/record_blocks.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/text_utilities.h"
#include "viewers/frm_help.h"
#include "viewers/frm_outf.h"
#include "viewers/results_file.h"

namespace zob {
namespace {

using platform::CStr;
using platform::ui::Beep;

constexpr int kClasses = 15;
constexpr double kChartScale = 1.0;
// Records read between two tries of the paced "計算中": the run does not yield, so the words can
// only come as often as the pacing lets them.
constexpr long kRecordsPerProgressWord = 4096;

constexpr char16_t kWrongItemTitle[] = u"不適当な項目番号";

// KEKKA.TXT as file #2 while the run writes its report: closed when the run ends, however.
class ReportFile {
 public:
  ReportFile() = default;
  ~ReportFile() { close(); }
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  void write(const std::vector<Text>& lines) {
    for (const Text& line : lines) platform::fileSystem().Print(kResultsFileNumber, {line});
  }
  void close() {
    if (closed_) return;
    closed_ = true;
    closeResultsFileQuietly();
  }

 private:
  bool closed_ = false;
};

void sayCalculating() {
  Text said = u"計算中．．．";
  announce(said);
}

// The item's values beside their groups over records first..last of file #1, the range read
// once; nothing when a record holds a group outside 1..30 beside a usable value. Records past
// the end of the file read as "/" runs, which are neither value nor group.
std::optional<ItemValues> readItemValues(int item, int groupItem, long first, long last) {
  const StorageState& st = storage();
  RecordBlocks records(storage());
  ItemValues read;
  const long inFile = std::min(last, records.count());
  read.values.reserve(std::max(0L, inFile - first + 1));  // no room doubled past the range
  for (long r = first; r <= inFile; ++r) {
    if ((r - first) % kRecordsPerProgressWord == 0) sayCalculating();
    const std::string_view record = records.get(r);
    const auto group =
        groupNumber(cellView(record, st.itemStart[groupItem], st.itemWidth[groupItem]));
    if (!addRecord(read, cellView(record, st.itemStart[item], st.itemWidth[item]), group))
      return std::nullopt;
  }
  read.bothUnusable += std::max(0L, last - std::max(inFile, first - 1));
  return read;
}

// What the distribution windows redraw from: the last item's figures and chart limits.
void handOver(const GroupFigures& f, const GroupRunNames& names, int item) {
  GroupStatsState& gs = groupStats();
  const ChartLimits limits = chartLimits(f);
  gs.chartMax = limits.max;
  gs.chartMin = limits.min;
  gs.groupSummary = {static_cast<double>(f.last),
                     gs.chartMax,
                     gs.chartMin,
                     static_cast<double>(names.groupItem),
                     kClasses,
                     kChartScale,
                     static_cast<double>(item),
                     static_cast<double>(names.firstRecord),
                     static_cast<double>(names.lastRecord)};
  for (int g = 1; g <= f.last; ++g) {
    const double figures[] = {f.sum[g], f.mean[g], f.count[g], f.sd[g], f.u[g], f.max[g], f.min[g]};
    for (size_t k = 0; k < gs.groupResult.size(); ++k) gs.groupResult[k][g] = figures[k];
    gs.groupMoments[g] = f.moments[g];
  }
}

// The record range and the item range of the run, by the kind of the designated range.
GroupRunNames runNames(int groupItem) {
  const StorageState& st = storage();
  const SheetState& sh = sheet();
  GroupRunNames names;
  names.filePath = st.filePath;
  if (sh.rangeKind == kCellBlock || sh.rangeKind == kRecordRange) {
    names.firstRecord = sh.rangeFirstRecord;
    names.lastRecord = sh.rangeLastRecord;
  } else {
    names.firstRecord = 1;
    names.lastRecord = recordCount(storage(), kTableFile);
  }
  if (sh.rangeKind == kCellBlock || sh.rangeKind == kItemRange) {
    names.firstItem = sh.rangeFirstItem;
    names.lastItem = sh.rangeLastItem;
  } else {
    names.firstItem = names.lastItem = st.currentItem;
  }
  names.groupItem = groupItem;
  names.groupItemName = st.itemName[groupItem];
  return names;
}

Text askGroupItemAnswer() {
  return askText(u"ｸﾞﾙｰﾌﾟわけﾃﾞｰﾀの入っている項目番号は？", u"ｸﾞﾙｰﾌﾟ分け項目の入力", u"1");
}

double wholeNumber(double x) {
  return std::nearbyint(x);  // half to even, as the limits always were rounded
}

}  // namespace

FrmCDMES::FrmCDMES()
    : Form("frmCDMES"),
      focus_(*this, nullptr, nullptr,
             {{.control = &Command3}, {.control = &Command1}, {.control = &Command2}}) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
}

void FrmCDMES::design() {
  Move(0, 0, 7200, 4200);
  setKeyPreview(true);
  Label1.Move(120, 120, 6900, 2400);
  Label1.setWordWrap(true);
  Command3.setCaption(u"実行(CR)");
  Command3.Move(120, 3000, 1935, 495);
  Command3.setDefault(true);
  Command1.setCaption(u"ﾃﾞﾚｸﾄﾘ変更");
  Command1.Move(2160, 3000, 1935, 495);
  Command2.setCaption(u"ｷｬﾝｾﾙ(ESC)");
  Command2.Move(4200, 3000, 1935, 495);
  Command2.setCancel(true);
}

void FrmCDMES::Form_Load() {
  const Form1& main = form1();
  setTop(main.Top() + main.Height());
}

void FrmCDMES::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + Label1.Caption(), {});
}

void FrmCDMES::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

// Closing the window before the trend window is up ends the trend job its opener named.
void FrmCDMES::Form_Unload(int&) {
  if (!frmLINESlot().isLoaded()) endJobIfOn(Job::kTrendChart);
}

void FrmCDMES::talkS(Text& kind) {
  focus_.talkS(kind);
}

void FrmCDMES::Command1_Click() {
  FrmOUTF& dialog = frmOUTF();
  dialog.setCaption(Text(u"KEKKA.txtの") + u"ﾃﾞﾚｸﾄﾘ");
  dialog.Show();
}

// A trend mode that runs sees the stop at its next yield; a mode of item means has its report
// end with "BREAK" on the line it left open.
void FrmCDMES::Command2_Click() {
  Unload();
  if (frmOUTFSlot().isLoaded()) frmOUTF().Unload();
  Job& job = sheet().job;
  if (!isTrendJob(job)) return;
  const bool meansMode = job != Job::kTrendChart;
  job = Job::kStop;
  if (!meansMode) return;
  try {
    platform::fileSystem().Print(kResultsFileNumber, {u"BREAK"});
  } catch (const platform::RuntimeError&) {
    // No report is being written, or it has told its failure.
  }
  closeResultsFileQuietly();
}

void FrmCDMES::Command3_Click() {
  if (!isTrendJob(mode)) return groupStatisticsRun();
  writeBackRecord();  // what was typed into the current record counts
  trendModeRun();
}

void FrmCDMES::beginBusy() {
  speech().handoverText = Label1.Caption();
  Label1.setCaption(u"作業中．．．．");
  Command3.setEnabled(false);
  Command1.setEnabled(false);
  Show();
}

// A Cancel during the mode has closed the window already.
void FrmCDMES::endBusy() {
  if (!isLoaded()) return;
  Label1.setCaption(speech().handoverText);
  Command3.setEnabled(true);
  Command1.setEnabled(true);
  Unload();
}

// A mode's arguments come first: the results file is opened only for a mode that runs.
void FrmCDMES::trendModeRun() {
  if (mode == Job::kTrendChart) {
    frmLINE().Show();
    beginBusy();
    if (!trendRecordValues()) {
      if (sheet().job != Job::kStop) Unload();  // a stop has closed it already
      endJob(1);
    }
    endBusy();
    return;
  }
  std::optional<int> groupItem;
  BlockLists blocks;
  SearchTerms terms;
  if (mode == Job::kTrendGroupMeans) {
    groupItem = askTrendGroupItem();
    if (!groupItem) return;
  } else if (mode == Job::kTrendBlockMeans) {
    blocks = askGraphBlockLists();
    if (blocks.records.empty() && blocks.items.empty()) return;
  } else if (mode == Job::kTrendSearchMeans) {
    const GraphSearch asked = askGraphSearch(true);
    if (!asked.searched) return;  // closed without a search
    terms = {.searched = *asked.searched,
             .allItems = asked.allItems,
             .wholeCell = asked.wholeCell,
             .caseMatters = asked.caseMatters,
             .searchItem = search().searchItem};
  } else if (mode != Job::kTrendItemMeans) {
    return;
  }
  if (!openResultsFile()) return;

  FrmLINE& window = frmLINE();
  if (mode == Job::kTrendBlockMeans) window.Picture1.Cls();
  beginBusy();
  try {
    if (mode == Job::kTrendItemMeans) {
      trendItemMeans();
    } else if (mode == Job::kTrendGroupMeans) {
      trendGroupMeans(*groupItem);
    } else if (mode == Job::kTrendBlockMeans) {
      trendBlockMeans(kTrendRed, blocks.records, blocks.items);
    } else {
      trendSearchMeans(terms);
    }
  } catch (const platform::RuntimeError& failure) {
    closeResultsFileQuietly();
    endBusy();
    sheet().job = Job::kTrendChart;
    reportFailure(failure);
    return;
  }
  endBusy();
  (mode == Job::kTrendBlockMeans ? window.Image2 : window.Image3)
      .setPicture(window.Picture1.Image());
  closeResultsFileQuietly();
  sheet().job = Job::kTrendChart;
}

std::optional<int> FrmCDMES::askTrendGroupItem() {
  for (;;) {
    const Text answer = askGroupItemAnswer();
    if (answer.empty()) return std::nullopt;
    const double item = wholeNumber(platform::Val(answer));
    if (item >= 0 && item <= storage().itemCount) return static_cast<int>(item);
    Beep();
  }
}

std::optional<int> FrmCDMES::askGroupItem() {
  const StorageState& st = storage();
  for (;;) {
    const Text answer = askGroupItemAnswer();
    if (answer.empty()) return std::nullopt;
    const double item = wholeNumber(platform::Val(answer));
    if (item == st.currentItem) {
      Beep();
      msgOK(u"集計項目とグループ分け項目が同じです", kWrongItemTitle);
    } else if (item > st.itemCount || item < 0) {
      Beep();
      msgOK(u"存在しない項目番号を指定しました", kWrongItemTitle);
    } else {
      return static_cast<int>(item);
    }
  }
}

// The results file is opened only for an accepted group item: an empty answer leaves it as it
// was, even with "新規" ticked.
void FrmCDMES::groupStatisticsRun() {
  if (const std::optional<int> groupItem = askGroupItem()) runGroupStatistics(*groupItem);
}

void FrmCDMES::runGroupStatistics(int groupItem) {
  StorageState& st = storage();
  const GroupRunNames names = runNames(groupItem);
  writeBackRecord();  // what was typed into the current record counts
  const std::optional<Text> path = openResultsFile();
  if (!path) return;

  ReportFile report;
  report.write(runTitleLines(names, platform::DateS(), platform::TimeS()));
  MDIForm1& frame = mdiForm1();
  frame.Show();
  report.write(runRangeLines(names));
  ItemValues lastRead;
  GroupFigures lastFigures;
  for (int item = names.firstItem; item <= names.lastItem; ++item) {
    frame.setCaption(u"項目" + CStr(item) + u":" + platform::Left(st.itemName[item], 20));
    report.write({u"", u""});
    std::optional<ItemValues> read =
        readItemValues(item, names.groupItem, names.firstRecord, names.lastRecord);
    if (!read) {
      report.close();
      Beep();
      msgOK(u"群分けデータが不正です", u"群分けﾃﾞｰﾀの不正");
      returnForAnotherTry();
      return;
    }
    const GroupFigures figures = groupFigures(read->values);
    if (figures.last == 0) {
      report.close();
      Beep();
      Text said = speech().talkPause + u"no data";
      announce(said);
      msgOK(u"no data ", u"");
      returnForAnotherTry();
      return;
    }
    report.write(itemTableLines(names, item, st.itemName[item], figures, *read));
    handOver(figures, names, item);
    drawCharts(*read, figures);
    report.write(pairTableLines(figures));
    report.write({u""});
    lastRead = std::move(*read);
    lastFigures = figures;
  }
  report.close();
  st.otherPath = *path;
  Unload();
  if (frmOUTFSlot().isLoaded()) frmOUTF().Unload();
  frame.Show();

  SpeechState& sp = speech();
  if (sp.speechMode == 0) return;
  sp.handoverText = spokenSummary(lastFigures, lastRead, sp.talkTag1, sp.talkPause);
  frmRepeat().Show(platform::ui::vbModal);
  const std::optional<Text> shown = readResultText(st.otherPath);
  if (shown) {
    FrmHelp& viewer = frmHelp();
    if (viewer.Visible()) viewer.Hide();
    viewer.setCaption(st.otherPath);
    viewer.RichTextBox1.setText(*shown);
    Text said = sp.talkPause +
                u"ｸﾞﾙｰﾌﾟ別集計終了！結果ﾌｧｲﾙが表示されています.矢印ｷｰ操作で範囲部が読まれます。"
                u"escで終了します";
    talkS(said);
    viewer.Show(platform::ui::vbModal);
  }
  if (mdiForm1Slot().isLoaded()) mdiForm1().Unload();
}

// The frame shown for the run is active once the message closes; an empty one would hold the
// keyboard with nothing in it. It goes when no group's window shows in it, and the dialog takes
// the keyboard back.
void FrmCDMES::returnForAnotherTry() {
  if (mdiForm1Slot().isLoaded()) {
    MDIForm1& frame = mdiForm1();
    const std::vector<platform::ui::Form*> children = frame.children();
    if (std::none_of(children.begin(), children.end(),
                     [](const platform::ui::Form* child) { return child->Visible(); }))
      frame.Unload();
  }
  Show();
}

void FrmCDMES::drawCharts(const ItemValues& read, const GroupFigures& f) {
  GroupStatsState& gs = groupStats();
  for (int g = 1; g <= f.last; ++g) {
    const GroupValueList values = groupChartValues(read.values, g);
    if (gs.chartMax == gs.chartMin) askChartRange();
    if (gs.chartMin > gs.chartMax) std::swap(gs.chartMin, gs.chartMax);
    const ChartClasses classes = groupClasses(values, gs.chartMax, gs.chartMin, kClasses);
    FrmMDIST& window = windowOfGroup(g);
    drawGroupDistribution(window.Picture1, classes,
                          {.k = kClasses,
                           .chartScale = kChartScale,
                           .N = f.count[g],
                           .mean = f.mean[g],
                           .SD = f.sd[g],
                           .moments = &f.moments[g]},
                          static_cast<int>(values.values.size()));
    nameGroup(window, g);
  }
}

// Every value of every group is the same: the user gives the charts a range.
void FrmCDMES::askChartRange() {
  GroupStatsState& gs = groupStats();
  askChartLimits(gs.chartMax, gs.chartMin, u"図表描記のためのﾃﾞｰﾀ最大値の入力",
                 LimitPrecision::kWhole);
}

FrmMDIST& FrmCDMES::windowOfGroup(int g) {
  std::unique_ptr<FrmMDIST>& window = distributionWindows.at(g);
  if (!window) window = std::make_unique<FrmMDIST>();
  if (!window->Visible()) window->Show();
  return *window;
}

platform::ui::FormSlot<FrmCDMES>& frmCDMESSlot() {
  static platform::ui::FormSlot<FrmCDMES> slot;
  return slot;
}
FrmCDMES& frmCDMES() {
  return frmCDMESSlot()();
}
FrmCDMES& runWindowFor(Job mode) {
  frmCDMESSlot().object().mode = mode;
  return frmCDMES();
}

}  // namespace zob
