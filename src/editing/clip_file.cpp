#include "editing/clip_file.h"

#include <algorithm>
#include <charconv>

#include "platform/files/durable.h"
#include "platform/files/work_file.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"
#include "storage/text_utilities.h"
#include "storage/work_files.h"

namespace zob {
namespace {

void writeNumberLine(platform::BulkWriter& out, long n) {
  out.write(numberLine(n));
  out.write("\r\n");
}

// Writes the clip file of the (ordered) block; false when the user stopped it. The copied cells'
// bytes are appended to `copied`. The records are read in blocks and the file written in blocks:
// a clip of every record of a large table takes about as long as copying the table.
bool writeClip(long firstRec, long lastRec, int firstItem, int lastItem, Bytes& copied) {
  platform::FileSystem& fs = platform::fileSystem();
  platform::WorkFile work(fs, kClipFile);
  {
    platform::BulkWriter out(fs, work.path());
    writeNumberLine(out, lastRec - firstRec + 1);
    for (long r = firstRec; r <= lastRec; ++r) writeNumberLine(out, r);
    writeNumberLine(out, lastItem - firstItem + 1);
    for (int i = firstItem; i <= lastItem; ++i) writeNumberLine(out, i);
    TableReader table;
    const Bytes blank = storage().blankRecord;
    // The copied cells are held whole for the clipboard: their room is taken once.
    size_t cellBytes = 0;
    for (int i = firstItem; i <= lastItem; ++i) cellBytes += storage().itemWidth[i];
    copied.reserve(copied.size() + cellBytes * (lastRec - firstRec + 1));
    ProgressDialogHooks hooks;
    JobProgress progress(hooks, u"ｸﾘｯﾌﾟﾌｧｲﾙ作成中");
    for (long r = firstRec; r <= lastRec; ++r) {
      if (progress.step(r, lastRec)) return false;
      // A record past the end reads as blanks, as the page shows it.
      std::string_view record = r <= table.count() ? table.get(r) : std::string_view(blank);
      for (int i = firstItem; i <= lastItem; ++i) {
        std::string_view cell = itemView(record, i);
        out.write("\"");
        out.write(cell);
        out.write("\"\r\n");
        copied += cell;
      }
    }
    hooks.unloadDialog();
    out.finish();
  }
  work.commit();
  return true;
}

}  // namespace

Bytes numberLine(long n) {
  return (n < 0 ? "" : " ") + std::to_string(n) + " ";
}

Bytes quotedLine(std::string_view text) {
  Bytes line;
  line.reserve(text.size() + 2);
  line += '"';
  line += text;
  line += '"';
  return line;
}

std::optional<long> readNumberLine(std::string_view line) {
  std::string_view number = trimBlankBytes(line);
  if (number.empty()) return std::nullopt;
  bool negative = number.starts_with('-');
  if (negative) number.remove_prefix(1);
  if (number.empty() || number.size() > 18 ||
      number.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  long value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return negative ? -value : value;
}

std::optional<std::string_view> readQuotedLine(std::string_view line) {
  size_t first = line.find('"');
  size_t last = line.rfind('"');
  if (first == std::string_view::npos || last == first) return std::nullopt;
  return line.substr(first + 1, last - first - 1);
}

void makeClipFile() {
  SheetState& sh = sheet();
  if (sh.rangeKind == 0) {
    msgOK(u"Alt+矢印またはshift+矢印でClip範囲を指定した上で本ﾒﾆｭｰを選択して下さい.",
          u"ｸﾘｯﾌﾟ範囲の指定");
    return;
  }
  long firstRec = std::min(sh.rangeFirstRecord, sh.rangeLastRecord);
  long lastRec = std::max(sh.rangeFirstRecord, sh.rangeLastRecord);
  int firstItem = std::min(sh.rangeFirstItem, sh.rangeLastItem);
  int lastItem = std::max(sh.rangeFirstItem, sh.rangeLastItem);
  Bytes copied;
  if (writeClip(firstRec, lastRec, firstItem, lastItem, copied)) {
    saveUserClipboard();
    // Room for the end mark from the start: the copied cells of a large table run to tens of
    // megabytes, and growing the text for the mark would copy them again.
    Text said;
    said.reserve(copied.size() + speech().speechEndMark.size());
    platform::appendText(said, copied);
    said += speech().speechEndMark;
    platform::ui::Clipboard::SetText(said);
  }
  dropRange();
  refreshSheet(storage().currentItem);
}

bool ClipFileHooks::clipFileStopped(long firstRecord, long lastRecord, int firstItem,
                                    int lastItem) {
  SheetState& sh = sheet();
  if (sh.rangeKind == 0) sh.rangeKind = 1;
  sh.rangeFirstRecord = firstRecord;
  sh.rangeLastRecord = lastRecord;
  sh.rangeFirstItem = firstItem;
  sh.rangeLastItem = lastItem;
  makeClipFile();
  return speech().sharedArgs[0] == 1;
}

}  // namespace zob
