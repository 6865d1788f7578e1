// A CSV file read into a table as the open dialog's CSV button does it: any bytes, any number of
// fields and lines, quotes anywhere. The input's first byte says how many records the table held
// before; the rest is the CSV file. The CSV file stays as it was; the table comes out whole (every
// record 254 data bytes and CR LF, no work file left). And the table exported as CSV and read in
// again is the same table: the import ends lines at CR and LF, so no cell holds one, and the
// export's quotes keep every other byte.

#include <cstdint>

#include "files/csv_import.h"
#include "files/text_exchange.h"
#include "fuzz_session.h"
#include "storage/record_cache.h"

namespace {

using zob_fuzz::require;

const std::string kDefinition =
    zob_fuzz::linesWithCrLf({"100  ' 0,csv,, 3", "1000 'ID,R", "1001 'NAME,L", "1002 'CODE,R",
                             "1003 'MEMO,L", "2000 ' 4", "2001 ' 10", "2002 ' 3", "2003 ' 20"});

void importCsv(zob_fuzz::ProgramThread& program, const zob::Text& csvPath) {
  program.run([csvPath] { zob::readCsvIntoTable(csvPath); });
}

void requireWholeTable(const std::string& table) {
  require(table.size() % 256 == 0, "the imported table ends in a part of a record");
  for (size_t at = 0; at < table.size(); at += 256)
    require(table.compare(at + 254, 2, "\r\n") == 0, "an imported record does not end in CR LF");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string csv(reinterpret_cast<const char*>(data) + 1, size - 1);
  zob_fuzz::Drive& drive = zob_fuzz::Drive::fresh();
  std::string before;
  // Records with bytes in their items only: the CSV file holds nothing of what lies after them.
  for (int r = 0; r < data[0] % 4; ++r)
    before += zob::Bytes(37, static_cast<char>('a' + r)) + zob::Bytes(217, ' ') + "\r\n";
  drive.write("Kt.txt", kDefinition);
  drive.write("t.txt", before);
  drive.write("in.csv", csv);
  zob_fuzz::ProgramThread program;
  program.run([] { zob::openTableModel(zob::storage(), u"\\t.txt", u"T"); });
  importCsv(program, u"T:\\in.csv");
  require(drive.read("in.csv") == csv, "reading the CSV file changed it");
  const std::string imported = drive.read("t.txt");
  requireWholeTable(imported);
  require(drive.names() == std::vector<std::string>({"Kt.txt", "in.csv", "t.txt"}),
          "the import left a work file");

  std::string exported;
  program.run([&] {
    const zob::ItemLayout layout = zob::layoutOfTable();
    for (size_t at = 0; at < imported.size(); at += 256)
      zob::appendCsvLine(exported, std::string_view(imported.data() + at, 254), layout);
  });
  drive.write("out.csv", exported);
  importCsv(program, u"T:\\out.csv");
  require(drive.read("t.txt") == imported, "the table exported and read in again differs");
  return 0;
}
