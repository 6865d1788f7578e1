// The second table of the order and code jobs: a data file made elsewhere (any bytes, a short
// last record), read with the open table's record length. The input's first byte picks the job,
// the second table's item it reads and the case mode; the rest is that table. The job reads it
// without changing a byte and leaves the open table whole records with no work file; the code
// job keeps every record, and the order job every record that is not blank.

#include <algorithm>
#include <cstdint>

#include "fuzz_session.h"
#include "shell/other_table_jobs.h"

namespace {

using zob_fuzz::require;

std::string record(std::string_view data) {
  return std::string(data) + std::string(254 - data.size(), ' ') + "\r\n";
}

const std::string kTable = record("         1A         x") + record("         2B") +
                           record("         3a") + record("         4A");

// Item spans of the second table: its first items as the layouts of tables commonly have them,
// and the whole record.
const zob::ItemSpan kSpans[] = {{1, 10}, {11, 20}, {31, 30}, {1, 254}};

long nonBlankRecords(const std::string& table) {
  long count = 0;
  for (size_t at = 0; at + 256 <= table.size(); at += 256)
    if (table.find_first_not_of(' ', at) < at + 254) ++count;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string other(reinterpret_cast<const char*>(data) + 1, size - 1);
  const bool codes = data[0] & 1;
  const zob::CaseMode mode = data[0] & 2 ? zob::CaseMode::kUpperCase : zob::CaseMode::kExact;
  const zob::ItemSpan span = kSpans[data[0] / 4 % std::size(kSpans)];
  zob_fuzz::Drive& drive = zob_fuzz::Drive::fresh();
  drive.write("Kt.txt", zob_fuzz::kThreeItems);
  drive.write("t.txt", kTable);
  drive.write("o.txt", other);
  zob_fuzz::ProgramThread program;
  program.run([&] {
    require(!zob::openTableModel(zob::storage(), u"\\t.txt", u"T").failed(),
            "the table did not open");
    if (codes) {
      zob::replaceCodes({.codeTable = u"T:\\o.txt",
                         .codeWidth = 10,
                         .replacement = span,
                         .firstRecord = 1,
                         .lastRecord = 4,
                         .firstItem = 0,
                         .lastItem = 2,
                         .mode = mode});
    } else {
      zob::orderByOtherTable({.orderTable = u"T:\\o.txt",
                              .orderItem = span,
                              .first = 1,
                              .last = 4,
                              .item = 1,
                              .mode = mode});
    }
    zob::closeAllFiles();
  });
  require(drive.read("o.txt") == other, "the job changed the second table");
  require(drive.names() == std::vector<std::string>({"Kt.txt", "o.txt", "t.txt"}),
          "the job left a work file");
  const std::string table = drive.read("t.txt");
  require(table.size() % 256 == 0, "the table ends in a part of a record");
  for (size_t at = 0; at < table.size(); at += 256)
    require(table.compare(at + 254, 2, "\r\n") == 0, "a record does not end in CR LF");
  if (codes)
    require(table.size() == kTable.size(), "replacing codes changed the count of records");
  else
    require(nonBlankRecords(table) == nonBlankRecords(kTable), "ordering lost or made a record");
  return 0;
}
