// A table's data file made elsewhere, as the program opens and pages through it: records of any
// bytes (stray halves of CP932 characters, control bytes, no CR LF), a short last record. The
// input's first byte picks one of a few layouts, the rest is the data file. A file whose first or
// last record does not end in CR LF, or with bytes after its last whole record, is refused and
// left as it was. Opening and reading every page
// and cell changes no byte; every cell's text is as wide as its bytes; each record written back
// as it was read keeps its 254 data bytes (and the tail stays), and moving through the table
// leaves the file as it was; and a job's copy through the work files gives the same file byte for
// byte.

#include <cstdint>

#include "fuzz_drive.h"
#include "platform/error.h"
#include "platform/text/encoding.h"
#include "storage/record_cache.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace {

using zob_fuzz::require;

// name, alignment and width per item: the common kinds, and widths that add up to 256.
const std::vector<std::vector<std::string>> kLayouts = {
    {"1000 'ID,R", "1001 'NAME,L", "1002 'SCORE,R", "2000 ' 6", "2001 ' 10", "2002 ' 20"},
    {"1000 'TEXT,L", "2000 ' 254"},
    {"1000 'A,L", "1001 'B,R", "2000 ' 200", "2001 ' 56"},
    {"1000 'A,L", "1001 'B,L", "1002 'C,R", "1003 'D,L", "2000 ' 1", "2001 ' 2", "2002 ' 3",
     "2003 ' 1"},
};

std::string definitionFile(uint8_t pick) {
  const std::vector<std::string>& items = kLayouts[pick % kLayouts.size()];
  std::vector<std::string> lines{"100  ' 0,fuzz,, " + std::to_string(items.size() / 2 - 1)};
  lines.insert(lines.end(), items.begin(), items.end());
  return zob_fuzz::linesWithCrLf(lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
  zob_fuzz::Drive& drive = zob_fuzz::Drive::fresh();
  drive.write("Kt.txt", definitionFile(data[0]));
  drive.write("t.txt", file);
  const size_t whole = file.size() / 256;
  auto endsInCrLf = [&file](size_t record) {
    return file.compare(record * 256 + 254, 2, "\r\n") == 0;
  };
  const bool torn = file.size() % 256 != 0;  // bytes after the last whole record
  if (torn || (whole > 0 && (!endsInCrLf(0) || !endsInCrLf(whole - 1)))) {
    bool refused = false;
    try {
      zob::openTableModel(zob::storage(), u"\\t.txt", u"T");
    } catch (const platform::RuntimeError&) {
      refused = true;
    }
    require(refused, "a file of other lines opened as a table");
    require(drive.read("t.txt") == file, "a refused file changed");
    return 0;
  }
  require(!zob::openTableModel(zob::storage(), u"\\t.txt", u"T").failed(),
          "the table did not open");

  zob::StorageState& st = zob::storage();
  const long count = zob::recordCount(zob::storage(), zob::kTableFile);
  require(count == static_cast<long>(file.size() / 256), "the record count is not the length's");
  for (long r = 1; r <= count + 1; ++r) {
    st.currentRecord = r;
    zob::loadPage(zob::storage(), r);
    for (int item = 0; item <= st.itemCount; ++item) {
      const zob::Text cell = zob::getCellText(zob::storage(), item);
      const zob::Bytes bytes =
          r <= count ? zob::itemBytes(zob::storage(), file.substr((r - 1) * 256, 256), item)
                     : zob::itemBytes(zob::storage(), st.blankRecord, item);
      // The same bytes but for a character of the NEC-selected rows, which the text writes in
      // its IBM code as the runtime does: the same character in as many bytes.
      require(platform::toBytes(cell).size() == bytes.size(), "a cell's text changes its width");
      if (r <= count)
        require(zob::getItemOfRecord(zob::storage(), r, item) == cell, "a cell read otherwise");
    }
  }
  require(drive.read("t.txt") == file, "reading the table changed it");

  for (long r = 1; r <= count + 1; ++r) {
    st.currentRecord = r;
    zob::loadPage(zob::storage(), r);
    zob::flushRecord(zob::storage());
  }
  const std::string written = drive.read("t.txt");
  require(written.size() == file.size(), "writing the records back changed the file's length");
  for (long r = 0; r < count; ++r)
    require(written.compare(r * 256, 254, file, r * 256, 254) == 0,
            "a record written back as it was read holds other data");
  require(written.substr(count * 256) == file.substr(count * 256), "the short tail changed");
  require(written == file, "moving through the table changed it");

  {
    zob::TableReader table(zob::storage());
    zob::TableSwap swap(zob::storage());
    for (long r = 1; r <= table.count(); ++r) swap.putAsIs(table.get(r));
    swap.putAsIs(table.tail());
    swap.commit();
  }
  require(drive.read("t.txt") == written, "a copy through the work files differs");
  require(drive.names() == std::vector<std::string>({"Kt.txt", "t.txt"}), "a work file was left");
  return 0;
}
