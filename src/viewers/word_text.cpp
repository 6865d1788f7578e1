#include "viewers/word_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/text/large_text.h"
#include "platform/text/line_breaks.h"
#include "platform/threads/side_by_side.h"
#include "storage/item_restructure.h"
#include "storage/record_batches.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

// How many of the first bytes of `bytes` are below &H80, each a character of its own; a run of
// them, mostly the blanks of a record, is counted eight bytes at a time.
size_t asciiPrefix(std::string_view bytes) {
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t eight;
    std::memcpy(&eight, bytes.data() + i, sizeof eight);
    if (eight & 0x8080808080808080ULL) break;
  }
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

// Where the piece that starts at `from` ends: after the last whole character that keeps it
// within `width` bytes, or after its first character when even that one does not fit.
size_t pieceEnd(std::string_view line, size_t from, int width) {
  const size_t widest = std::min(line.size(), from + width);
  size_t end = from;
  while (end < line.size()) {
    if (end < widest) end += asciiPrefix(line.substr(end, widest - end));
    if (end == line.size()) break;
    const size_t bytes =
        platform::isLeadByte(static_cast<unsigned char>(line[end])) && end + 1 < line.size() ? 2
                                                                                             : 1;
    if (end + bytes - from > static_cast<size_t>(width)) {
      if (end == from) end += bytes;
      break;
    }
    end += bytes;
  }
  return end;
}

// Where the blanks that run to the end of `line` start (its size when it ends in none); a
// record's text is followed by a long run of them, gone through eight at a time.
size_t trailingBlanksStart(std::string_view line) {
  constexpr uint64_t kEightBlanks = 0x2020202020202020ULL;
  size_t end = line.size();
  for (; end >= 8; end -= 8) {
    uint64_t eight;
    std::memcpy(&eight, line.data() + end - 8, sizeof eight);
    if (eight != kEightBlanks) break;
  }
  while (end > 0 && line[end - 1] == ' ') --end;
  return end;
}

// The part of a line that can reach a record cut at `width` bytes: a piece starts before the
// blanks that end the line and takes at most `width` of them, so the rest need no converting.
std::u16string_view reachablePart(std::u16string_view line, int width) {
  constexpr uint64_t kFourBlanks = 0x0020002000200020ULL;
  size_t blanksStart = line.size();
  for (; blanksStart >= 8; blanksStart -= 8) {
    uint64_t eight[2];
    std::memcpy(eight, line.data() + blanksStart - 8, sizeof eight);
    if ((eight[0] ^ kFourBlanks) | (eight[1] ^ kFourBlanks)) break;
  }
  while (blanksStart > 0 && line[blanksStart - 1] == u' ') --blanksStart;
  return line.substr(0, std::min(line.size(), blanksStart + width));
}

bool endsInControlOrHighByte(std::string_view piece) {
  const unsigned char last = static_cast<unsigned char>(piece.back());
  return last < 0x20 || last > 0xFC;
}

// The lines of a text one at a time, as forEachTextLine gives them.
class TextLines {
 public:
  explicit TextLines(std::u16string_view text) : text_(text) {}

  std::optional<std::u16string_view> next() {
    if (ended_) return std::nullopt;
    size_t end = platform::findLineBreak(text_, from_);
    while (end < text_.size() && !text_.substr(end).starts_with(u"\r\n"))
      end = platform::findLineBreak(text_, end + 1);
    const std::u16string_view line = text_.substr(from_, end - from_);
    from_ = end + 2;
    ended_ = from_ >= text_.size();
    return line;
  }

 private:
  std::u16string_view text_;
  size_t from_ = 0;
  bool ended_ = false;
};

constexpr size_t kWordSaveBatchLines = 16384;

// Lines of the text on their way to the table: the parts' records, made side by side, and the
// count of records each line gave, for the progress shown while the next batch is made.
struct WordSaveBatch {
  std::vector<std::u16string_view> lines;
  std::vector<long> recordsOfLine;
  platform::Unshared<Bytes> records[kBatchParts];

  void takeLines(TextLines& text) {
    lines.clear();
    while (lines.size() < kWordSaveBatchLines) {
      const std::optional<std::u16string_view> line = text.next();
      if (!line) break;
      lines.push_back(*line);
    }
    recordsOfLine.assign(lines.size(), 0);
  }

  void makeRecords(size_t part, size_t begin, size_t end, int width) {
    Bytes& made = records[part].value;
    made.clear();
    Bytes line;
    for (size_t i = begin; i < end; ++i) {
      line.clear();
      platform::appendBytes(line, reachablePart(lines[i], width));
      forEachWordRecord(line, width, [&](std::string_view record) {
        appendSwapRecord(made, record);
        ++recordsOfLine[i];
      });
    }
  }
};

}  // namespace

std::optional<Text> wordText(int lineBytes, JobHooks& hooks) {
  JobProgress progress(hooks, u"ﾌｧｲﾙ読み込み中");
  Text text;
  const long count = recordCount(storage(), kTableFile);
  platform::reserveLargeText(text, static_cast<size_t>(count) * (lineBytes + 2));
  platform::Unshared<Text> made[2][kBatchParts];
  const auto makeLines = [&](size_t slot, size_t part, TableReader& table, long from, long end) {
    Text& lines = made[slot][part].value;
    lines.clear();
    for (long r = from; r < end; ++r) {
      platform::appendText(lines, table.get(r).substr(0, lineBytes));
      lines += u"\r\n";
    }
  };
  const auto appendLines = [&](size_t slot) {
    for (const platform::Unshared<Text>& lines : made[slot]) text += lines.value;
  };
  const auto beforeRecord = [&](long r) { return !progress.step(r, count); };
  if (!runRecordBatches(storage(), 1, count, beforeRecord, makeLines, appendLines))
    return std::nullopt;
  return text;
}

void forEachTextLine(std::u16string_view text,
                     const std::function<void(std::u16string_view line)>& take) {
  TextLines lines(text);
  while (const std::optional<std::u16string_view> line = lines.next()) take(*line);
}

void forEachWordRecord(std::string_view line, int width,
                       const std::function<void(std::string_view record)>& take) {
  const size_t blanksStart = trailingBlanksStart(line);
  size_t from = 0;
  bool first = true;
  do {
    if (!first && from >= blanksStart) return;
    const size_t end = pieceEnd(line, from, width);
    std::string_view piece = line.substr(from, end - from);
    from = end;
    if (!piece.empty() && endsInControlOrHighByte(piece)) piece = trimBlankBytes(piece);
    take(piece);
    first = false;
  } while (from < line.size());
}

JobEnd saveWordText(std::u16string_view text, int width, JobHooks& hooks) {
  hooks.clearStopRequest();
  JobProgress progress(hooks, u"終末処理");
  const long before = std::max(recordCount(storage(), kTableFile), 1L);
  TableSwap swap(storage());
  TextLines lines(text);
  // While one batch's records are made, the batch before is written and its lines are yielded
  // for; then the lines of the batch after are taken into its place.
  WordSaveBatch batches[2];
  batches[0].takeLines(lines);
  long next = 1;
  bool stopped = false;
  for (size_t turn = 0; !stopped; ++turn) {
    WordSaveBatch& made = batches[turn % 2];
    WordSaveBatch& done = batches[(turn + 1) % 2];
    if (made.lines.empty() && done.lines.empty()) break;
    platform::runBatchTurn(
        made.lines.size(), kBatchParts,
        [&] {
          for (size_t i = 0; i < done.lines.size() && !stopped; ++i) {
            stopped = progress.step(next, before);
            next += done.recordsOfLine[i];
          }
          if (!stopped) done.takeLines(lines);
        },
        [&] {
          for (const platform::Unshared<Bytes>& records : done.records) swap.putAsIs(records.value);
        },
        [&](size_t part, size_t begin, size_t end) { made.makeRecords(part, begin, end, width); });
  }
  if (stopped) return JobEnd::kStopped;
  const StorageState& st = storage();
  replaceWithLayout(storage(), swap, {{st.itemName[0], st.itemAlign[0], width}});
  return JobEnd::kCompleted;
}

}  // namespace zob
