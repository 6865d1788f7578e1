#include "files/text_exchange.h"

#include <algorithm>

#include "storage/records.h"

namespace zob {

namespace {

// The chunk ends in a byte that text tools take for the end of a line or of printable text. No
// such byte is the second of a double-byte character, so the chunk's last character is that byte.
bool endsInControlByte(std::string_view chunk) {
  const auto last = static_cast<unsigned char>(chunk.back());
  return last < 0x20 || last > 0xFC;
}

void appendChunkRecord(Bytes& out, std::string_view chunk) {
  if (!chunk.empty() && endsInControlByte(chunk)) chunk = trimBlanks(chunk);
  out.append(chunk);
  out.append(kRecordDataBytes - chunk.size(), ' ');
  out.append("\r\n");
}

}  // namespace

void appendLineRecords(Bytes& out, std::string_view line) {
  LineRecordCutter cutter(out);
  cutter.take(line);
  cutter.finish();
}

// A record before the last is cut once a byte beyond its limit's character has come: then the line
// surely reaches the limit, and the walk sees every byte that decides where the record ends.
void LineRecordCutter::take(std::string_view piece) {
  held_.erase(0, heldFrom_);
  heldFrom_ = 0;
  held_.append(piece);
  length_ += piece.size();
  while (length_ > limit_ + 1) cutAtLimit();
}

// Only the ends of the records before the last need the walk: the last takes the rest of the
// line, so a line shorter than a record is not walked at all.
void LineRecordCutter::finish() {
  while (length_ >= limit_) cutAtLimit();
  appendChunkRecord(out_, std::string_view(held_).substr(heldFrom_));
  held_.clear();
  heldFrom_ = 0;
}

void LineRecordCutter::cutAtLimit() {
  const std::string_view line(held_);
  const size_t base = heldStart_ - heldFrom_;  // the line's byte of held_'s first byte
  while (walked_ < length_) {
    const size_t next = characterEnd(line, walked_ - base) + base;
    if (next > limit_) break;
    walked_ = next;
  }
  appendChunkRecord(out_, line.substr(heldFrom_, walked_ - heldStart_));
  heldFrom_ += walked_ - heldStart_;
  heldStart_ = walked_;
  limit_ += kChunkBytes;
}

std::string_view importedField(std::string_view field) {
  field = trimBlanks(field);
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
    field = field.substr(1, field.size() - 2);
  return field;
}

std::optional<std::string_view> ImportedFields::nextQuoted(size_t open) {
  const std::string_view inside = rest_.substr(open + 1);
  size_t close = 0;
  bool doubled = false;
  for (;; close += 2, doubled = true) {
    close = inside.find('"', close);
    if (close == std::string_view::npos) return std::nullopt;
    if (close + 1 >= inside.size() || inside[close + 1] != '"') break;
  }
  const std::string_view after = inside.substr(close + 1);
  const size_t end = after.find_first_not_of(' ');
  if (end != std::string_view::npos && after[end] != ',') return std::nullopt;
  left_ = end != std::string_view::npos;
  rest_ = left_ ? after.substr(end + 1) : std::string_view();
  const std::string_view text = inside.substr(0, close);
  if (!doubled) return text;
  unquoted_.clear();
  for (size_t from = 0;;) {
    const size_t quote = text.find('"', from);
    unquoted_.append(text.substr(from, quote == std::string_view::npos ? quote : quote + 1 - from));
    if (quote == std::string_view::npos) return std::string_view(unquoted_);
    from = quote + 2;
  }
}

// The blanks before a field are looked at once: a quoted field starts after them, and neither a
// comma nor anything importedField keeps lies among them. An import reads millions of fields.
std::string_view ImportedFields::next() {
  if (!left_) return {};
  const size_t open = rest_.find_first_not_of(' ');
  if (open == std::string_view::npos) {
    left_ = false;
    rest_ = {};
    return {};
  }
  if (rest_[open] == '"') {
    if (std::optional<std::string_view> quoted = nextQuoted(open)) return *quoted;
  }
  const size_t comma = rest_.find(',', open);
  left_ = comma != std::string_view::npos;
  const std::string_view field = rest_.substr(open, left_ ? comma - open : std::string_view::npos);
  rest_.remove_prefix(left_ ? comma + 1 : rest_.size());
  return importedField(field);
}

ItemLayout layoutOfTable() {
  const StorageState& st = storage();
  ItemLayout layout;
  layout.itemCount = st.itemCount;
  for (int item = 0; item <= st.itemCount; ++item) {
    layout.start[item] = st.itemStart[item];
    layout.width[item] = st.itemWidth[item];
    layout.rightAligned[item] = st.itemAlign[item] == u"R";
  }
  return layout;
}

void fillImportedRecord(char* data, std::string_view line, const ItemLayout& layout) {
  ImportedFields fields(line);
  for (int item = 0; item <= layout.itemCount && item < kRecordDataBytes; ++item) {
    const std::string_view field = fields.next();
    const int from = layout.start[item] - 1;
    const int room = std::clamp(kRecordDataBytes - from, 0, layout.width[item]);
    if (room > 0) fitInto(data + from, field, room, layout.rightAligned[item]);
  }
}

void appendCsvLine(Bytes& out, std::string_view data, const ItemLayout& layout) {
  CsvLineForm(layout).append(out, data);
}

CsvLineForm::CsvLineForm(const ItemLayout& layout) {
  const Bytes blankData(kRecordDataBytes, ' ');
  for (int item = 0; item <= layout.itemCount; ++item) {
    const std::string_view cell = cellView(blankData, layout.start[item], layout.width[item]);
    const size_t from = cell.empty() ? 0 : static_cast<size_t>(cell.data() - blankData.data());
    cells_.push_back({.from = from, .size = cell.size()});
    length_ += cell.size() + 3;
  }
}

// A double quote is never the second byte of a CP932 character, so doubling every 0x22 doubles
// the quotes and nothing else.
void CsvLineForm::append(Bytes& out, std::string_view data) const {
  size_t quotes = 0;
  for (const Cell& cell : cells_)
    quotes += std::count(data.begin() + cell.from, data.begin() + cell.from + cell.size, '"');
  const size_t at = out.size();
  out.resize(at + length_ + quotes);
  char* to = out.data() + at;
  for (const Cell& cell : cells_) {
    *to++ = '"';
    const std::string_view text = data.substr(cell.from, cell.size);
    if (quotes == 0) {
      to = std::copy(text.begin(), text.end(), to);
    } else {
      for (const char c : text) {
        *to++ = c;
        if (c == '"') *to++ = '"';
      }
    }
    *to++ = '"';
    *to++ = ',';
  }
  *to++ = '\r';
  *to = '\n';
}

TrimmedText trimmedText(std::string_view dataPart, LineBreaks breaks) {
  const size_t kept = dataPart.find_last_not_of(' ');
  const bool endsInTwoBlanks = dataPart.size() >= 2 && dataPart.ends_with("  ");
  return {.text = dataPart.substr(0, kept == std::string_view::npos ? 0 : kept + 1),
          .lineBreak = breaks == LineBreaks::kAlways ||
                       (breaks == LineBreaks::kByTrailingBlanks && endsInTwoBlanks)};
}

Text exportPath(const Text& tablePath, std::u16string_view extension) {
  const size_t fileStart = tablePath.find_last_of(u"\\:");
  const size_t dot = tablePath.rfind(u'.');
  const bool dotInFileName = dot != Text::npos && (fileStart == Text::npos || dot > fileStart);
  Text path = dotInFileName ? tablePath.substr(0, dot) : tablePath;
  path += extension;
  return path;
}

}  // namespace zob
