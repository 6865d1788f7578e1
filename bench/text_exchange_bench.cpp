// The text exchange at 10^6 records or lines, each beside `cp` of the table it reads or makes:
// the CSV export and the trimmed-text export of a table, the CSV import of ten fields a line, and
// the conversion of a text file of one line a record. The windows' jobs run as Run or the
// dialogs run them, their closing messages left out.

#include "text_exchange_bench.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "files/csv_import.h"
#include "files/foreign_text_conversion.h"
#include "files/form_hozon.h"
#include "files/frm_csv.h"
#include "files/frm_wpc.h"
#include "files/output_name.h"

namespace zob::bench {
namespace {

constexpr long kCount = 1000000;
constexpr int kRecordLength = 256;
constexpr int kDataBytes = kRecordLength - 2;
constexpr int kItems = 10;
constexpr int kItemWidth = 25;
constexpr int kLineBytes = 100;

// Cells of ten items of 25 bytes, each filled to a length at random, then blanks.
Bytes makeTextRecords(long count) {
  return randomTextTable(count, kItems, kItemWidth);
}

std::string_view cell(const Bytes& data, long n, int item) {
  return std::string_view(data).substr(n * kRecordLength + item * kItemWidth, kItemWidth);
}

Bytes csvOf(const Bytes& data) {
  Bytes csv;
  for (long n = 0; n < static_cast<long>(data.size() / kRecordLength); ++n) {
    for (int item = 0; item < kItems; ++item) csv += "\"" + Bytes(cell(data, n, item)) + "\",";
    csv += "\r\n";
  }
  return csv;
}

// Neither option: a record whose data part (the ten items) ends in two blanks ends its line.
Bytes trimmedTextOf(const Bytes& data) {
  Bytes text;
  for (long n = 0; n < static_cast<long>(data.size() / kRecordLength); ++n) {
    const std::string_view part =
        std::string_view(data).substr(n * kRecordLength, kItems * kItemWidth);
    const size_t kept = part.find_last_not_of(' ');
    text += part.substr(0, kept == std::string_view::npos ? 0 : kept + 1);
    if (part.ends_with("  ")) text += "\r\n";
  }
  return text;
}

// The CSV lines the records were made from: each cell trimmed, some in double quotes.
Bytes csvLinesOf(const Bytes& data) {
  Bytes lines;
  for (long n = 0; n < static_cast<long>(data.size() / kRecordLength); ++n) {
    for (int item = 0; item < kItems; ++item) {
      std::string_view c = cell(data, n, item);
      c = c.substr(0, c.find_last_not_of(' ') + 1);
      if (item > 0) lines += ",";
      lines += n % 2 == 0 ? Bytes(c) : "\"" + Bytes(c) + "\"";
    }
    lines += "\r\n";
  }
  return lines;
}

// Lines of 100 letters, each the data of one record.
Bytes makeLineRecords(long count) {
  Bytes data;
  data.reserve(static_cast<size_t>(count) * kRecordLength);
  for (long n = 0; n < count; ++n) {
    Bytes serial = std::to_string(n);
    Bytes line = Bytes(8 - serial.size(), '0') + serial;
    for (int i = static_cast<int>(line.size()); i < kLineBytes; ++i) line += 'a' + i % 26;
    data += line + Bytes(kDataBytes - line.size(), ' ') + "\r\n";
  }
  return data;
}

Bytes linesOf(const Bytes& records) {
  Bytes lines;
  for (size_t at = 0; at < records.size(); at += kRecordLength)
    lines += records.substr(at, kLineBytes) + "\r\n";
  return lines;
}

void writeFile(const char* name, const Bytes& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// A file beside the table, as the output dialog names it.
Text besideTable(const char16_t* name) {
  return outputPathIn(name, formHOZON().Dir1.Path());
}

const std::vector<int> kTenItems(kItems, kItemWidth);

}  // namespace

std::vector<Case> textExchangeCases() {
  return {
      wholeTableJob({"CSV export 1e6", kTenItems, [] { return makeTextRecords(kCount); },
                     [] {
                       if (!frmCSV().writeExport())
                         throw std::runtime_error("the export was given up");
                     },
                     csvOf, nullptr, Reference::kCopy, 3.0, "t.csv"}),
      wholeTableJob({"trimmed text export 1e6", kTenItems, [] { return makeTextRecords(kCount); },
                     [] {
                       if (!frmWPC().writeExport())
                         throw std::runtime_error("the export was given up");
                     },
                     trimmedTextOf, nullptr, Reference::kCopy, 3.0, "t.doc"}),
      // The table holds what the import writes over it, so that `cp` copies the table it makes.
      wholeTableJob({"CSV import 1e6 lines of 10", kTenItems,
                     [] { return makeTextRecords(kCount); },
                     [] { readCsvIntoTable(besideTable(u"in.csv")); },
                     [](const Bytes& data) { return data; }, nullptr, Reference::kCopy, 4.0,
                     "t.txt", [](const Bytes& data) { writeFile("in.csv", csvLinesOf(data)); }}),
      wholeTableJob({"text conversion 1e6 lines",
                     {kDataBytes},
                     [] { return makeLineRecords(kCount); },
                     [] {
                       const DrivePath output = splitAtDrive(besideTable(u"out.txt"), u"");
                       if (!convertForeignText(besideTable(u"src.txt"), output))
                         throw std::runtime_error("the conversion did not end");
                     },
                     [](const Bytes& data) { return data; },
                     nullptr,
                     Reference::kCopy,
                     4.0,
                     "out.txt",
                     [](const Bytes& data) { writeFile("src.txt", linesOf(data)); }}),
  };
}

}  // namespace zob::bench
