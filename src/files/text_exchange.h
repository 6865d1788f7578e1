#pragma once
// The line forms by which tables meet other programs' text: a foreign text line cut into records,
// the fields of a CSV line, and a record written as a CSV line or as trimmed running text.
//
// All work on CP932 bytes. A comma, a double quote, a blank, CR and LF are never the second byte
// of a CP932 character, so splitting and trimming at them never cuts a character.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/encoding.h"
#include "storage/storage_state.h"

namespace zob {

using platform::Bytes;
using platform::Text;

// Bytes of a foreign line that go into one record before the next record takes over.
constexpr int kChunkBytes = 253;

// Appends the records of one foreign text line (without its line end) to `out`: line length \ 253
// + 1 records of 254 data bytes and CR LF, so an empty line gives one blank record and a line of
// exactly 253 bytes a second, blank one. Record k holds the line's bytes up to 253 * k; a
// double-byte character that would straddle that end moves whole into the next record, which
// then holds 254 bytes at most. A record whose last character is a control byte (below 0x20) or
// a byte above 0xFC loses the blanks at both its ends.
void appendLineRecords(Bytes& out, std::string_view line);

// The same records for a line given in pieces, one after another, so that a line of any length
// costs no more memory than a piece: each record is appended to `out` once the bytes that decide
// its end have come, the rest when finish() tells that the line is complete.
class LineRecordCutter {
 public:
  explicit LineRecordCutter(Bytes& out) : out_(out) {}
  void take(std::string_view piece);
  void finish();

 private:
  // Appends the record that ends at the last character boundary up to byte limit_ of the line.
  void cutAtLimit();

  Bytes& out_;
  Bytes held_;                  // the line's bytes from its start + heldStart_ on
  size_t heldStart_ = 0;        // where held_ begins in the line: the next record's first byte
  size_t heldFrom_ = 0;         // bytes at the front of held_ already in records
  size_t length_ = 0;           // of the line so far
  size_t walked_ = 0;           // a character boundary, walked from the line's start
  size_t limit_ = kChunkBytes;  // the end of the next record but the last
};

// A field as it goes into its item when it is not quoted: trimmed of half-width blanks at both
// ends, then stripped of one double quote at each end when it both starts and ends with one. A
// lone double quote stays.
std::string_view importedField(std::string_view field);

// The imported fields of a CSV line, taken one after another from its start, as spreadsheets
// write them. Fields are separated by commas. A field whose first character after its leading
// blanks is a double quote, and whose closing double quote is followed by nothing but blanks up
// to the next comma or the line's end, is quoted: it holds what lies between its quotes, commas
// and blanks included, "" standing for one double quote. Any other field runs to the next comma
// and is taken as importedField takes it.
class ImportedFields {
 public:
  explicit ImportedFields(std::string_view line) : rest_(line) {}
  // Whether a field is left: every line has one at least, an empty line an empty one.
  bool left() const { return left_; }
  // The next field, or an empty one once none is left; valid until the next call.
  std::string_view next();

 private:
  // The quoted field whose opening quote is at rest_[open], after the field's blanks, rest_ moved
  // past it and its comma; nothing, and rest_ untouched, when the field is not a quoted one.
  std::optional<std::string_view> nextQuoted(size_t open);

  std::string_view rest_;
  bool left_ = true;
  Bytes unquoted_;  // a quoted field's text when it held "" for a double quote
};

// The layout of a table's items, as the line forms read a record's cells.
struct ItemLayout {
  int itemCount = 0;  // the last item's number
  std::array<int, kMaxItems> start{};
  std::array<int, kMaxItems> width{};
  std::array<bool, kMaxItems> rightAligned{};
};

// The open table's layout (storage()'s item arrays).
ItemLayout layoutOfTable();

// Writes the imported fields of a CSV line over items 0 .. itemCount of a record's 254 data bytes:
// field j fitted into item j by its alignment, blanks where the line has no field, no field past
// the 254th; the bytes after the last item stay as they are.
void fillImportedRecord(char* data, std::string_view line, const ItemLayout& layout);

// A record's 254 data bytes as a CSV line appended to `out`: each cell between double quotes as
// it is stored, a double quote in it written twice, a comma after every field, CR LF.
void appendCsvLine(Bytes& out, std::string_view data, const ItemLayout& layout);

// The CSV line of a table's records, worked out once for an export of every record: where each
// cell lies in the 254 data bytes, and so the line's length when no cell holds a double quote.
class CsvLineForm {
 public:
  explicit CsvLineForm(const ItemLayout& layout);
  // The line of a record's 254 data bytes, appended to `out`.
  void append(Bytes& out, std::string_view data) const;

 private:
  struct Cell {
    size_t from = 0;
    size_t size = 0;
  };
  std::vector<Cell> cells_;
  size_t length_ = 2;  // CR LF
};

// When the trimmed text of a record is followed by a line break.
enum class LineBreaks { kByTrailingBlanks, kNever, kAlways };

// A record's data part (bytes 1 .. the end of the last item) without its trailing half-width
// blanks, and whether CR LF follows it by `breaks`: by trailing blanks only when the data part
// ends in two blanks.
struct TrimmedText {
  std::string_view text;
  bool lineBreak = false;
};
TrimmedText trimmedText(std::string_view dataPart, LineBreaks breaks);

// The export file beside the table: the table's path up to its last "." and then `extension`
// (".csv", ".doc"); a file name without "." gets the extension added.
Text exportPath(const Text& tablePath, std::u16string_view extension);

}  // namespace zob
