/*
 * Moves whole records between numbered open files and byte strings, and reads, fits and writes the
 * cells inside those strings. Cell positions count bytes from 1 and become indexes from 0 here. A
 * value bound for an item is measured with itemRoom, fitted by fitInto at a character boundary,
 * and then written over the record's data, with the rest blanked when the item is the last. The
 * code keeps no state of its own: the layout comes from the OpenTable passed in.
 */
#include "storage/records.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/files/file_system.h"

namespace zob {
namespace {

constexpr char kPadByte = ' ';

// 0x7F is left out, and a blank (0x20) lies below both ranges, so a lead byte followed by a blank
// counts as a character of its own.
bool isTrailByte(unsigned char b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// A character boundary at or before `position` (within the text), so that the walk to it need
// not start at the text's first byte: the place after the last byte before it that is no lead
// byte. Such a byte ends a character, alone or as the second byte of a pair.
size_t boundaryBefore(std::string_view text, size_t position) {
  // A lead byte value can also be a second byte, so the walk back passes every such byte. For 41
  // 83 83 41 (hex) and position 3 it stops at 1, and walking forward from there shows that 83 83
  // is one pair.
  size_t i = position;
  while (i > 0 && platform::isLeadByte(static_cast<unsigned char>(text[i - 1]))) --i;
  return i;
}

// The first character boundary at or after `position`.
size_t boundaryFrom(std::string_view text, size_t position) {
  // The result can lie one byte past `position`: for the pair 82 A0 and position 1 the walk starts
  // at 0 and ends at 2.
  size_t i = boundaryBefore(text, position);
  while (i < position) i = characterEnd(text, i);
  return i;
}

// The last character boundary at or before `position`.
size_t boundaryUpTo(std::string_view text, size_t position) {
  size_t i = boundaryBefore(text, std::min(position, text.size()));
  while (i < text.size()) {
    size_t next = characterEnd(text, i);
    // The character that would cross `position` is left out whole, so the result is never greater
    // than `position`.
    if (next > position) break;
    i = next;
  }
  return i;
}

}  // namespace

// Needs i < text.size(). A lead byte that is the last byte of the text ends at i + 1, so the walks
// above never step past the text.
size_t characterEnd(std::string_view text, size_t i) {
  bool pair = platform::isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() &&
              isTrailByte(static_cast<unsigned char>(text[i + 1]));
  return i + (pair ? 2 : 1);
}

void checkIndex(int index, int size) {
  if (index < 0 || index >= size)
    throw platform::RuntimeError(platform::err::kSubscriptOutOfRange, "Subscript out of range");
}

Bytes getRecord(int fileNo, long recNo) {
  return platform::fileSystem().Get(fileNo, recNo);
}

void putRecord(const OpenTable& table, int fileNo, long recNo, std::string_view rec) {
  Bytes buffer(rec.substr(0, std::min<size_t>(rec.size(), table.recordLength)));
  // With a recordLength of 256, a rec of just the 254 data bytes gets two zero bytes where CR LF
  // belongs, so the line end has to come with rec.
  buffer.resize(table.recordLength, '\0');
  platform::fileSystem().Put(fileNo, recNo, buffer);
}

Bytes getRecords(int fileNo, long recNo, long count) {
  return platform::fileSystem().GetRecords(fileNo, recNo, count);
}

void putRecords(int fileNo, long recNo, std::string_view records) {
  platform::fileSystem().PutRecords(fileNo, recNo, records);
}

long recordCount(const OpenTable& table, int fileNo) {
  // The quotient is cut to a whole number: 700 bytes at 256 a record count as 2. recordLength must
  // not be 0.
  return static_cast<long>(platform::fileSystem().Lof(fileNo) / table.recordLength);
}

long tableRecords(const OpenTable& table) {
  return recordCount(table, kTableFile);
}

bool tableFileOpen() {
  return platform::fileSystem().isOpen(kTableFile);
}

void closeAllFiles() {
  try {
    platform::fileSystem().Close();
  } catch (const platform::RuntimeError&) {
  }
}

void computeItemStarts(const std::array<int, kMaxItems>& widths, int count,
                       std::array<int, kMaxItems>& starts) {
  starts[0] = 1;
  // The loop includes i == count, because items are numbered 0 .. count; count must therefore stay
  // below kMaxItems. Widths 4, 10, 6 with count 2 give starts 1, 5, 15.
  for (int i = 1; i <= count; ++i) starts[i] = starts[i - 1] + widths[i - 1];
}

void setRecordData(Bytes& data, std::string_view record) {
  data.assign(record.substr(0, std::min<size_t>(record.size(), kRecordDataBytes)));
  data.resize(kRecordDataBytes, kPadByte);
}

Bytes recordData(std::string_view record) {
  Bytes data;
  setRecordData(data, record);
  return data;
}

Bytes fitToItem(std::string_view text, int width, bool rightAligned) {
  Bytes cell;
  appendFitted(cell, text, width, rightAligned);
  return cell;
}

void appendFitted(Bytes& out, std::string_view text, int width, bool rightAligned) {
  const size_t at = out.size();
  const size_t w = std::max(width, 0);
  // Growing `out` may move its bytes, so the pointer for fitInto is taken only afterwards, and
  // `text` must not be a view into `out`.
  out.resize(at + w);
  fitInto(out.data() + at, text, w, rightAligned);
}

void fitInto(char* cell, std::string_view text, size_t width, bool rightAligned) {
  if (text.size() <= width) {
    const size_t blanks = width - text.size();
    // fill_n returns the place after the blanks, which is where the text then starts.
    if (rightAligned) cell = std::fill_n(cell, blanks, kPadByte);
    cell = std::copy(text.begin(), text.end(), cell);
    if (!rightAligned) std::fill_n(cell, blanks, kPadByte);
    return;
  }
  if (rightAligned) {
    const size_t cut = text.size() - width;
    // For 41 82 A0 82 A2 in 3 bytes, cut is 2, inside the first pair; from becomes 3, so one blank
    // and then 82 A2 are written.
    const size_t from = boundaryFrom(text, cut);
    cell = std::fill_n(cell, from - cut, kPadByte);
    std::copy(text.begin() + from, text.end(), cell);
    return;
  }
  // For the same five bytes in 2 bytes, keep is 1: the 41 stays and a blank replaces the half of
  // the pair that would fit.
  const size_t keep = boundaryUpTo(text, width);
  cell = std::copy_n(text.begin(), keep, cell);
  std::fill_n(cell, width - keep, kPadByte);
}

std::string_view trimBlanks(std::string_view bytes) {
  size_t first = bytes.find_first_not_of(kPadByte);
  // Covers an empty text and one of blanks alone; substr would throw on npos.
  if (first == std::string_view::npos) return {};
  return bytes.substr(first, bytes.find_last_not_of(kPadByte) - first + 1);
}

std::string_view cellView(std::string_view record, int start, int width) {
  // Cutting to the data first keeps CR LF out of a cell: start 250 with width 10 yields 5 bytes.
  // The view is valid only while the record's bytes stay in place.
  std::string_view data = record.substr(0, std::min<size_t>(record.size(), kRecordDataBytes));
  size_t from = std::max(start, 1) - 1;
  if (from >= data.size() || width <= 0) return {};
  return data.substr(from, width);
}

Bytes cellBytes(std::string_view record, int start, int width) {
  return Bytes(cellView(record, start, width));
}

size_t overwriteCell(Bytes& record, int start, std::string_view cell) {
  size_t from = std::min<size_t>(std::max(start, 1) - 1, kRecordDataBytes);
  size_t end = std::min<size_t>(from + cell.size(), kRecordDataBytes);
  // As many bytes go in as come out, so the record keeps its length and whatever follows the data
  // stays where it is.
  record.replace(from, end - from, cell.substr(0, end - from));
  return end;
}

namespace {

// replaceCell in place, in a record of at least 254 bytes.
void writeCell(Bytes& record, int start, std::string_view cell, bool lastItem) {
  size_t end = overwriteCell(record, start, cell);
  // Clears what an earlier layout or value left behind the last item; end is at most 254, so CR LF
  // is not reached.
  if (lastItem) std::fill(record.begin() + end, record.begin() + kRecordDataBytes, kPadByte);
}

}  // namespace

Bytes replaceCell(std::string_view record, int start, std::string_view cell, bool lastItem) {
  Bytes data = recordData(record);
  writeCell(data, start, cell, lastItem);
  // A 256-byte record gets its last two bytes back; one of 254 or fewer comes back as 254 with
  // nothing appended.
  if (record.size() > kRecordDataBytes) data.append(record.substr(kRecordDataBytes));
  return data;
}

std::string_view itemView(const OpenTable& table, std::string_view record, int item) {
  checkIndex(item, kMaxItems);
  return cellView(record, table.itemStart[item], table.itemWidth[item]);
}

Bytes itemBytes(const OpenTable& table, std::string_view record, int item) {
  return Bytes(itemView(table, record, item));
}

Bytes withItemValue(const OpenTable& table, std::string_view record, int item, const Text& value) {
  // Checked here because itemAlign[item] is read below before itemRoom makes its own check.
  checkIndex(item, kMaxItems);
  return withItemBytes(table, record, item, platform::toBytes(value),
                       table.itemAlign[item] == u"R");
}

int itemRoom(const OpenTable& table, int item) {
  checkIndex(item, kMaxItems);
  // An item of width 6 at start 251 has room for 4 bytes; one starting at 255 or later has none.
  return std::clamp(kRecordDataBytes - (table.itemStart[item] - 1), 0, table.itemWidth[item]);
}

int itemsEnd(const OpenTable& table) {
  return table.itemStart[table.itemCount] + table.itemWidth[table.itemCount] - 1;
}

size_t itemsDataLength(const OpenTable& table) {
  return static_cast<size_t>(std::clamp(itemsEnd(table), 0, kRecordDataBytes));
}

Bytes withItemBytes(const OpenTable& table, std::string_view record, int item,
                    std::string_view value, bool rightAligned) {
  // Fitting to the room rather than the full width lets the cut at the end of the data fall on a
  // character boundary too.
  Bytes cell = fitToItem(value, itemRoom(table, item), rightAligned);
  return replaceCell(record, table.itemStart[item], cell, item == table.itemCount);
}

// Fitted straight into the record: this runs for every cell of a whole-table job.
void putItemBytes(const OpenTable& table, Bytes& record, int item, std::string_view value,
                  bool rightAligned) {
  // itemRoom also checks the item number, so it has to come before itemStart is read. `value` must
  // not point into `record`, because blanks written first could overwrite it.
  const size_t room = itemRoom(table, item);
  const int start = table.itemStart[item];
  // A start below 1 would give a negative index here; writeCell takes it as byte 1 instead.
  if (start < 1) {
    writeCell(record, start, fitToItem(value, room, rightAligned), item == table.itemCount);
    return;
  }
  // from + room stays within 254: a start past the data gives from 254 and room 0.
  const size_t from = std::min(start - 1, kRecordDataBytes);
  fitInto(record.data() + from, value, room, rightAligned);
  if (item == table.itemCount)
    std::fill(record.begin() + from + room, record.begin() + kRecordDataBytes, kPadByte);
}

}  // namespace zob
