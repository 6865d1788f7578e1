#include "viewers/word_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/text/large_text.h"
#include "platform/text/line_breaks.h"
#include "storage/item_restructure.h"
#include "storage/records.h"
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

}  // namespace

std::optional<Text> wordText(TableReader& table, int lineBytes, JobHooks& hooks) {
  JobProgress progress(hooks, u"ﾌｧｲﾙ読み込み中");
  Text text;
  const long count = table.count();
  platform::reserveLargeText(text, static_cast<size_t>(count) * (lineBytes + 2));
  for (long i = 1; i <= count; ++i) {
    if (progress.step(i, count)) return std::nullopt;
    platform::appendText(text, table.get(i).substr(0, lineBytes));
    text += u"\r\n";
  }
  return text;
}

void forEachTextLine(std::u16string_view text,
                     const std::function<void(std::u16string_view line)>& take) {
  size_t from = 0;
  do {
    size_t end = platform::findLineBreak(text, from);
    while (end < text.size() && !text.substr(end).starts_with(u"\r\n"))
      end = platform::findLineBreak(text, end + 1);
    take(text.substr(from, end - from));
    from = end + 2;
  } while (from < text.size());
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
  const long before = std::max(recordCount(kTableFile), 1L);
  TableSwap swap;
  long next = 1;
  bool stopped = false;
  Bytes line;  // one buffer for every line
  forEachTextLine(text, [&](std::u16string_view lineText) {
    if (stopped || (stopped = progress.step(next, before))) return;
    line.clear();
    platform::appendBytes(line, reachablePart(lineText, width));
    forEachWordRecord(line, width, [&](std::string_view record) {
      swap.put(record);
      ++next;
    });
  });
  if (stopped) return JobEnd::kStopped;
  const StorageState& st = storage();
  replaceWithLayout(swap, {{st.itemName[0], st.itemAlign[0], width}});
  return JobEnd::kCompleted;
}

}  // namespace zob
