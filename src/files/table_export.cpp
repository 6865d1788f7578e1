#include "files/table_export.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "files/output_jobs.h"
#include "files/text_exchange.h"
#include "platform/error.h"
#include "platform/number/number.h"
#include "platform/threads/side_by_side.h"
#include "sheet/form1.h"
#include "speech/frm_ok.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {

TableExport::TableExport(const Text& path)
    : work_(platform::fileSystem(), path), out_(platform::fileSystem(), work_.path()) {}

void TableExport::finish() {
  out_.finish();
  work_.commitFinished();
}

namespace {

constexpr long kBatchRecords = 4096;
constexpr size_t kMakingParts = 4;

}  // namespace

bool exportRecordLines(TableExport& out, long first, long last,
                       const std::function<bool(long r)>& beforeRecord,
                       const std::function<void(std::string_view record, Bytes& lines)>& makeLine) {
  std::vector<std::unique_ptr<TableReader>> readers;
  for (size_t part = 0; part < kMakingParts; ++part)
    readers.push_back(std::make_unique<TableReader>());
  // A batch's lines by part: one batch made while the other is written.
  Bytes made[2][kMakingParts];
  bool givenUp = false;
  long from = first;
  // The last turn has no records: it writes the batch before.
  for (bool more = true, turn = false; more && !givenUp; turn = !turn, from += kBatchRecords) {
    const long count = std::clamp(last - from + 1, 0L, kBatchRecords);
    more = count > 0;
    Bytes(&lines)[kMakingParts] = made[turn ? 1 : 0];
    Bytes(&unwritten)[kMakingParts] = made[turn ? 0 : 1];
    const auto makeLines = [&](size_t k, size_t begin, size_t end) {
      lines[k].clear();
      for (long r = from + static_cast<long>(begin); r < from + static_cast<long>(end); ++r)
        makeLine(readers[k]->get(r), lines[k]);
    };
    const auto beforeEachRecord = [&] {
      for (long r = from; r < from + count && !givenUp; ++r) givenUp = !beforeRecord(r);
    };
    const auto writeBatchBefore = [&] {
      for (Bytes& text : unwritten) out.write(text);
    };
    platform::runBatchTurn(static_cast<size_t>(count), kMakingParts, beforeEachRecord,
                           writeBatchBefore, makeLines);
  }
  return !givenUp;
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
