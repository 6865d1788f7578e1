#include "stats_groups/data_kind_report.h"

#include <algorithm>

#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "speech/job_progress.h"
#include "speech/speech_state.h"
#include "stats_groups/data_kinds.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"
#include "viewers/frm_help.h"
#include "viewers/results_file.h"

namespace zob {
namespace {

using platform::PrintItem;

const Text kRule(40, u'-');
constexpr char16_t kFileColumns[] = u"  ﾃﾞｰﾀ種類        頻度  ﾊﾟｰｾﾝﾄ(* =2.5%)";
constexpr char16_t kViewerColumns[] = u"  ﾃﾞｰﾀ種類        頻度　ﾊﾟｰｾﾝﾄ(* =2.5%)";
constexpr char16_t kKindsStopped[] = u"強制終了!!";

// Thrown when a line could not be written to the results file.
struct WriteFault {
  platform::RuntimeError failure;
};

class Report {
 public:
  explicit Report(platform::ui::RichTextBox& viewer) : viewer_(viewer) {}

  void line(const std::vector<PrintItem>& items) {
    try {
      platform::fileSystem().Print(kResultsFileNumber, items);
    } catch (const platform::RuntimeError& error) {
      throw WriteFault{error};
    }
  }
  // Shown with what comes next, as the box is filled only when more is to be seen.
  void show(const Text& text) {
    viewer_.appendText(pending_ + text + u"\r\n");
    pending_.clear();
  }
  void showLater(const Text& text) { pending_ += text + u"\r\n"; }

  void header(const KindCountJob& job) {
    const Text& path = storage().filePath;
    const Text date = platform::DateS(), time = platform::TimeS();  // once for file and viewer
    line({u"ﾃﾞｰﾀ頻度集計"});
    line({u"ﾌｧｲﾙ名:" + path});
    line({date, PrintItem::zone(), time});
    line({u"/Access File(A) Name:" + path + u"/Record:" + platform::printForm(job.first) +
          u" ---- " + platform::printForm(job.last)});
    show(u"/Access File(A) Name:" + path + u"/Record:" + platform::CStr(job.first) + u" ---- " +
         platform::CStr(job.last));
    show(date + u" " + time);
  }

  void section(int item, const KindCounter& counter) {
    const Text heading = platform::Str(item) + u":" + storage().itemName[item];
    for (const Text& text : {heading, kRule}) line({text});
    line({kFileColumns});
    line({kRule});
    for (const Text& text : {heading, kRule, Text(kViewerColumns), kRule}) show(text);
    const long n = counter.total();
    for (const DataKind& kind : counter.inOrder()) {
      const Bytes field = kindField(kind.bytes);
      const Text figures = kindFigures(kind.count, n);
      line({PrintItem::raw("[" + field + "]"), figures});
      show(platform::toText(field) + figures);
    }
    line({kRule});
    showLater(kRule);
  }

 private:
  platform::ui::RichTextBox& viewer_;
  Text pending_;
};

// File #2 closed however the run ends, a failed read of the table included; a close that ends
// the run normally is done by closeWritten, so that a write the close completes is not lost
// unseen.
struct ResultsFileClosing {
  ~ResultsFileClosing() { closeResultsFileQuietly(); }
};

void closeWritten() {
  try {
    platform::fileSystem().Close(kResultsFileNumber);
  } catch (const platform::RuntimeError& error) {
    throw WriteFault{error};
  }
}

// The item's cells over the range, counted; false when the user stopped the run (the request
// cleared).
bool countItem(TableReader& table, const KindCountJob& job, int item, KindCounter& counter) {
  const int start = storage().itemStart[item];
  const int width = itemRoom(storage(), item);
  const long last = std::min(job.last, table.count());
  for (long r = job.first; r <= last; ++r) {
    if (yieldStopRequested()) {
      speech().stopRequested = false;
      return false;
    }
    counter.add(cellView(table.get(r), start, width));
  }
  return true;
}

KindCountEnd writeReport(const KindCountJob& job, Report& report) {
  report.header(job);
  TableReader table(storage());
  for (int item : job.items) {
    KindCounter counter;
    if (!countItem(table, job, item, counter)) {
      report.line({kKindsStopped});
      return KindCountEnd::kStopped;
    }
    report.section(item, counter);
  }
  return KindCountEnd::kDone;
}

}  // namespace

KindCountEnd writeKindCounts(const KindCountJob& job) {
  FrmHelp& viewer = frmHelp();
  const Text path = resultsPath(job.folder);
  viewer.setCaption(u"ｺｳﾓｸﾃﾞｰﾀ種類別頻度集計結果表示(" + path);
  if (!openResultsFile(job.folder, job.fresh)) return KindCountEnd::kFileFault;
  viewer.RichTextBox1.setText(u"");
  Report report(viewer.RichTextBox1);
  try {
    ResultsFileClosing closing;
    const KindCountEnd end = writeReport(job, report);
    closeWritten();
    return end;
  } catch (const WriteFault& fault) {
    tellResultsFileFault(path, ResultsFileStep::kWrite, fault.failure);
    return KindCountEnd::kFileFault;
  }
}

}  // namespace zob
