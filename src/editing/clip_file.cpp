#include "editing/clip_file.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/files/durable.h"
#include "platform/files/work_file.h"
#include "platform/number/number.h"
#include "platform/text/large_text.h"
#include "platform/text/strings.h"
#include "platform/threads/side_by_side.h"
#include "platform/ui/runtime.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/record_batches.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"
#include "storage/text_utilities.h"
#include "storage/work_files.h"

namespace zob {
namespace {

constexpr size_t kQuotedLineExtra = 4;  // the two quotes and CR LF

// Puts the quoted line of `text` at `line`, room for text.size() + kQuotedLineExtra bytes.
void putQuotedLine(char* line, std::string_view text) {
  *line++ = '"';
  line = std::copy(text.begin(), text.end(), line);
  std::copy_n("\"\r\n", 3, line);
}

void appendQuotedLine(Bytes& lines, std::string_view text) {
  const size_t at = lines.size();
  lines.resize(at + text.size() + kQuotedLineExtra);
  putQuotedLine(lines.data() + at, text);
}

// A part of a batch of the clip: its lines, and its cells' bytes turned into clipboard text as far
// as that can be done without the parts beside it. A byte below 0x40 (a blank, a digit) is never
// the second byte of a CP932 character, so bytes cut just before one turn into the same text as
// they would joined to the bytes before and after them: the part turns the bytes between the
// first and the last such place into text, and the bytes outside them are joined to the parts
// beside it before they are turned.
struct alignas(platform::kCacheLineBytes) ClipPart {
  Bytes lines;
  Bytes cells;      // the cells' bytes, joined
  size_t head = 0;  // bytes before the first place where they may be cut (all: no such place)
  size_t tail = 0;  // where the bytes after the last such place begin
  Text text;        // the text of the bytes between the two

  void makeText() {
    text.clear();
    auto low = [](char c) { return static_cast<unsigned char>(c) < 0x40; };
    head = static_cast<size_t>(std::find_if(cells.begin(), cells.end(), low) - cells.begin());
    tail = cells.size() -
           static_cast<size_t>(std::find_if(cells.rbegin(), cells.rend(), low) - cells.rbegin());
    if (head == cells.size()) return;
    --tail;  // the last such place is before the low byte itself
    platform::appendText(text, std::string_view(cells).substr(head, tail - head));
  }
};

// The clipboard text of the parts in order: the bytes of one part's tail and the next parts'
// heads are turned into text once they are joined.
class ClipboardText {
 public:
  explicit ClipboardText(Text& text) : text_(text) {}
  void add(const ClipPart& part) {
    const std::string_view cells = part.cells;
    joined_ += cells.substr(0, part.head);
    if (part.head == cells.size()) return;
    platform::appendText(text_, joined_);
    text_ += part.text;
    joined_ = cells.substr(part.tail);
  }
  void finish() { platform::appendText(text_, joined_); }

 private:
  Text& text_;
  Bytes joined_;
};

// Writes the number lines of first .. last (record numbers, so never below 0), counting up in
// decimal in place: a clip of every record of a large table writes a million of them, and each
// differs from the one before in its last digits only.
void writeNumberLines(platform::BulkWriter& out, long first, long last) {
  char firstDigits[24];
  char* const firstEnd = std::to_chars(firstDigits, firstDigits + sizeof firstDigits, first).ptr;
  // The digits end at the array's end, so that a carry has room before them.
  char digits[24];
  char* const end = digits + sizeof digits;
  char* begin = std::copy_backward(firstDigits, firstEnd, end);
  for (long n = first; n <= last; ++n) {
    const size_t count = static_cast<size_t>(end - begin);
    char* line = out.extend(count + 4);
    *line = ' ';
    std::copy(begin, end, line + 1);
    std::copy_n(" \r\n", 3, line + 1 + count);
    char* digit = end - 1;
    while (digit >= begin && *digit == '9') *digit-- = '0';
    if (digit >= begin) {
      ++*digit;
    } else {
      *--begin = '1';
    }
  }
}

// Writes the clip file of the (ordered) block; false when the user stopped it. The copied cells'
// text is appended to `said`, with room for `moreRoom` units after it. The records are read,
// their lines made and their text turned in batches side by side while the program yields
// between records: a clip of every record of a large table takes about as long as copying the
// table.
bool writeClip(long firstRec, long lastRec, int firstItem, int lastItem, Text& said,
               size_t moreRoom) {
  platform::FileSystem& fs = platform::fileSystem();
  platform::WorkFile work(fs, kClipFile);
  work.keepPrivate();
  {
    platform::BulkWriter out(fs, work.path());
    writeNumberLine(out, lastRec - firstRec + 1);
    writeNumberLines(out, firstRec, lastRec);
    writeNumberLine(out, lastItem - firstItem + 1);
    for (int i = firstItem; i <= lastItem; ++i) writeNumberLine(out, i);
    const Bytes blank = storage().blankRecord;
    size_t cellBytes = 0;
    for (int i = firstItem; i <= lastItem; ++i) cellBytes += storage().itemWidth[i];
    platform::reserveLargeText(said, cellBytes * (lastRec - firstRec + 1) + moreRoom);
    ClipboardText copied(said);
    ClipPart made[2][kBatchParts];
    const auto makePart = [&](size_t slot, size_t p, TableReader& table, long from, long end) {
      ClipPart& part = made[slot][p];
      part.lines.clear();
      part.cells.clear();
      for (long r = from; r < end; ++r) {
        // A record past the end reads as blanks, as the page shows it.
        std::string_view record = r <= table.count() ? table.get(r) : std::string_view(blank);
        for (int i = firstItem; i <= lastItem; ++i) {
          std::string_view cell = itemView(storage(), record, i);
          appendQuotedLine(part.lines, cell);
          part.cells += cell;
        }
      }
      part.makeText();
    };
    const auto writePart = [&](size_t slot) {
      for (const ClipPart& part : made[slot]) {
        out.write(part.lines);
        copied.add(part);
      }
    };
    ProgressDialogHooks hooks;
    JobProgress progress(hooks, u"ｸﾘｯﾌﾟﾌｧｲﾙ作成中");
    const auto beforeRecord = [&](long r) { return !progress.step(r, lastRec); };
    if (!runRecordBatches(storage(), firstRec, lastRec, beforeRecord, makePart, writePart))
      return false;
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
  putQuotedLine(out.extend(text.size() + kQuotedLineExtra), text);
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
  if (sh.rangeKind == kNoRange) {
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
    said += speech().speechEndMark;
    putOnClipboard(std::move(said));
  }
  dropRange();
  refreshSheet(storage().currentItem);
}

bool ClipFileHooks::clipFileStopped(long firstRecord, long lastRecord, int firstItem,
                                    int lastItem) {
  SheetState& sh = sheet();
  if (sh.rangeKind == kNoRange) sh.rangeKind = kCellBlock;
  sh.rangeFirstRecord = firstRecord;
  sh.rangeLastRecord = lastRecord;
  sh.rangeFirstItem = firstItem;
  sh.rangeLastItem = lastItem;
  makeClipFile();
  return speech().stopRequested;
}

}  // namespace zob
