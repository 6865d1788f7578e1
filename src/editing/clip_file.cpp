#include "editing/clip_file.h"

#include <algorithm>
#include <charconv>

#include "platform/files/durable.h"
#include "platform/files/work_file.h"
#include "platform/number/number.h"
#include "platform/text/large_text.h"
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

// The copied cells' text for the clipboard, made while the cells are gathered: their bytes are
// turned into text a block at a time rather than held whole beside it. A byte below 0x40 (a
// blank, a digit) is never the second byte of a CP932 character, so a block cut just before one
// turns into the same text as all the cells joined would.
class ClipboardText {
 public:
  // `text` gets room for `bytes` more units at once: every byte gives at most one.
  ClipboardText(Text& text, size_t bytes) : text_(text) {
    platform::reserveLargeText(text_, text_.size() + bytes);
    gathered_.reserve(2 * kBlockBytes);
  }
  void add(std::string_view cell) {
    const size_t from = gathered_.size();
    gathered_ += cell;
    for (size_t at = gathered_.size(); at-- > from;)
      if (static_cast<unsigned char>(gathered_[at]) < 0x40) {
        cut_ = at;
        break;
      }
    if (gathered_.size() >= kBlockBytes && cut_ > 0) convert(cut_);
  }
  void finish() { convert(gathered_.size()); }

 private:
  static constexpr size_t kBlockBytes = 64 * 1024;

  void convert(size_t count) {
    platform::appendText(text_, std::string_view(gathered_).substr(0, count));
    gathered_.erase(0, count);
    cut_ = 0;
  }

  Text& text_;
  Bytes gathered_;
  size_t cut_ = 0;  // the last place where the gathered bytes may be cut; 0: none yet
};

// Writes the clip file of the (ordered) block; false when the user stopped it. The copied cells'
// text is appended to `said`, with room for `moreRoom` units after it. The records are read in
// blocks and the file written in blocks: a clip of every record of a large table takes about as
// long as copying the table.
bool writeClip(long firstRec, long lastRec, int firstItem, int lastItem, Text& said,
               size_t moreRoom) {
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
    size_t cellBytes = 0;
    for (int i = firstItem; i <= lastItem; ++i) cellBytes += storage().itemWidth[i];
    ClipboardText copied(said, cellBytes * (lastRec - firstRec + 1) + moreRoom);
    ProgressDialogHooks hooks;
    JobProgress progress(hooks, u"ｸﾘｯﾌﾟﾌｧｲﾙ作成中");
    for (long r = firstRec; r <= lastRec; ++r) {
      if (progress.step(r, lastRec)) return false;
      // A record past the end reads as blanks, as the page shows it.
      std::string_view record = r <= table.count() ? table.get(r) : std::string_view(blank);
      for (int i = firstItem; i <= lastItem; ++i) {
        std::string_view cell = itemView(record, i);
        writeQuotedLine(out, cell);
        copied.add(cell);
      }
    }
    copied.finish();
    hooks.unloadDialog();
    out.finish();
  }
  work.commitFinished();
  return true;
}

}  // namespace

Bytes numberLine(long n) {
  // Made in one piece: a clip of a large table writes a million of them.
  char line[24];
  char* end = line;
  if (n >= 0) *end++ = ' ';
  end = std::to_chars(end, line + sizeof line - 1, n).ptr;
  *end++ = ' ';
  return Bytes(line, end);
}

Bytes quotedLine(std::string_view text) {
  Bytes line;
  line.reserve(text.size() + 2);
  line += '"';
  line += text;
  line += '"';
  return line;
}

void writeNumberLine(platform::BulkWriter& out, long n) {
  out.write(numberLine(n));
  out.write("\r\n");
}

void writeQuotedLine(platform::BulkWriter& out, std::string_view text) {
  char* line = out.extend(text.size() + 4);
  *line++ = '"';
  line = std::copy(text.begin(), text.end(), line);
  std::copy_n("\"\r\n", 3, line);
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
  // Room for the end mark from the start: the copied cells of a large table run to tens of
  // megabytes, and growing the text for the mark would copy them again.
  Text said;
  if (writeClip(firstRec, lastRec, firstItem, lastItem, said, speech().speechEndMark.size())) {
    saveUserClipboard();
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
