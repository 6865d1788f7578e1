/*
 * Writes exports of the open table and holds the run, cancel and record counter their windows
 * share. A TableExport takes the lines that exportRecordLines makes, and only finish puts them
 * under the target's name. ExportRun keeps a cancel as a flag for the running write to notice.
 */
#include "files/table_export.h"

#include "files/output_jobs.h"
#include "files/text_exchange.h"
#include "platform/error.h"
#include "platform/number/number.h"
#include "sheet/form1.h"
#include "speech/frm_ok.h"
#include "storage/record_batches.h"
#include "storage/storage_state.h"

namespace zob {

namespace {

// The export's path, once the work files that exports which never ended left beside it are gone:
// no export of this process is writing it.
const Text& clearedOfLeftovers(const Text& path) {
  platform::removeLeftoverWorkFiles(platform::fileSystem(), path);
  return path;
}

}  // namespace

// Leftovers are removed while the argument for work_ is worked out, before its own new file
// exists; out_ then opens the path work_ chose, so work_ must stay declared first.
TableExport::TableExport(const Text& path)
    : work_(platform::fileSystem(), clearedOfLeftovers(path)),
      out_(platform::fileSystem(), work_.path()) {}

void TableExport::finish() {
  out_.finish();
  work_.commitFinished();
}

bool exportRecordLines(TableExport& out, long first, long last,
                       const std::function<bool(long r)>& beforeRecord,
                       const std::function<void(std::string_view record, Bytes& lines)>& makeLine) {
  return runRecordLineBatches(
      storage(), first, last, beforeRecord,
      [&makeLine](size_t, TableReader& table, long r, Bytes& lines) {
        // Lines of a batch are made side by side, so makeLine must not change shared state
        // unguarded.
        makeLine(table.get(r), lines);
      },
      [&out](std::string_view lines) { out.write(lines); });
}

void ExportRun::reset() {
  running_ = false;
  cancelled_ = false;
}

bool ExportRun::run(platform::ui::Form& window, const std::function<bool()>& write) {
  running_ = true;
  bool whole;
  try {
    whole = write();
  } catch (const platform::RuntimeError& failure) {
    running_ = false;
    reportFailure(failure);
    window.Unload();
    showTableAfterExport();
    return false;
  }
  running_ = false;
  return whole;
}

void ExportRun::cancel(platform::ui::Form& window) {
  // A cancel counts only while a run is under way; closing an idle window leaves the flag down.
  cancelled_ = running_;
  window.Unload();
  showTableAfterExport();
}

RecordNumberText::RecordNumberText(long first, std::u16string_view after)
    : text_(platform::Str(static_cast<double>(first))), digitsEnd_(text_.size()) {
  text_ += after;
}

// Nines carry into the digit before them; a number of nines only gains a digit after the blank.
void RecordNumberText::countUp() {
  // Place 0 is the blank and is never touched: " 199" becomes " 200", while " 99" becomes " 00"
  // and then " 100".
  for (size_t i = digitsEnd_; i-- > 1;) {
    if (text_[i] != u'9') {
      ++text_[i];
      return;
    }
    text_[i] = u'0';
  }
  text_.insert(1, 1, u'1');
  ++digitsEnd_;
}

Text exportPathOfTable(std::u16string_view extension) {
  const StorageState& st = storage();
  return exportPath(st.fileDrive + u":" + st.filePath, extension);
}

void showTableAfterExport() {
  showCursorPage();
  setMainCaption();
}

}  // namespace zob
