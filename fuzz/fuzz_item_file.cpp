// The item-definition file as a table's open reads it. Whatever the file holds, reading it
// changes no byte of it; a table of the layout it gives opens and its cells can be read, typed
// into and written within their records; and the layout read, written back by the design's
// writer, reads back the same.

#include <cstdint>

#include "fuzz_drive.h"
#include "platform/text/encoding.h"
#include "sheet/cell_editor.h"
#include "storage/record_cache.h"
#include "storage/storage_state.h"

namespace {

using zob::StorageState;
using zob_fuzz::require;

struct Layout {
  int count;
  zob::Text memo;  // the count's own text is kept as read, and read by nothing
  std::array<zob::Text, zob::kMaxItems> names, aligns;
  std::array<int, zob::kMaxItems> widths;
};

Layout layoutOfState() {
  const StorageState& st = zob::storage();
  return {st.itemCount, st.tableMemo, st.itemName, st.itemAlign, st.itemWidth};
}

// A name cut to its longest just after a blank stands unquoted when it holds a double quote (which
// cannot stand between quotes), and loses that blank as every field does.
bool losesABlank(const zob::Text& name) {
  return !name.empty() && (name.back() == u' ' || name.back() == u'\t') &&
         name.find(u'"') != zob::Text::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  zob_fuzz::Drive& drive = zob_fuzz::Drive::fresh();
  drive.write("Ka.txt", file);
  const zob::ItemFileOutcome outcome = zob::readItemFile(zob::storage(), u"\\a.txt", u"T");
  require(drive.read("Ka.txt") == file, "reading the definition file changed it");
  require(outcome.failed() == !drive.told.empty(), "a failure was not told, or a success was");
  if (outcome.failed()) return 0;

  const Layout read = layoutOfState();
  require(read.count >= 0 && read.count < zob::kMaxItems, "an item count outside the arrays");
  // A table of this layout opens, and every cell can be read and typed into within its record.
  const std::string records =
      std::string(254, 'x') + "\r\n" + platform::toBytes(u"あ") + std::string(252, ' ') + "\r\n";
  drive.write("a.txt", records);
  require(!zob::openTableModel(zob::storage(), u"\\a.txt", u"T").failed(),
          "the layout read does not open");
  StorageState& st = zob::storage();
  for (long r = 1; r <= 2; ++r) {
    st.currentRecord = r;
    zob::loadPage(zob::storage(), r);
    for (int i = 0; i <= st.itemCount; ++i) {
      st.currentItem = i;
      // As the cell box cuts what is typed past the item's width.
      const zob::CutInput typed =
          zob::cutToItemWidth(zob::getCellText(zob::storage(), i) + u"山田12", st.itemWidth[i]);
      require(platform::toBytes(typed.text).size() <= static_cast<size_t>(st.itemWidth[i]),
              "what was typed was not cut to the item's width");
      zob::storeTextInCell(zob::storage(), zob::getCellText(zob::storage(), i) + u"山田12");
    }
    zob::flushRecord(zob::storage());
  }
  const std::string typed = drive.read("a.txt");
  require(typed.size() == records.size() && typed.compare(254, 2, "\r\n") == 0 &&
              typed.compare(510, 2, "\r\n") == 0,
          "typing into the cells broke the records");
  zob::closeAllFiles();

  require(!zob::writeItemFile(zob::storage(), u"\\b.txt", u"T").failed(),
          "the layout read could not be written");
  zob::startFreshProgram();
  zob::storage().recordLength = 256;
  require(!zob::readItemFile(zob::storage(), u"\\b.txt", u"T").failed(),
          "the layout written does not read back");
  const Layout back = layoutOfState();
  require(back.count == read.count && back.widths == read.widths,
          "the layout written reads back with other items");
  require(back.memo == read.memo, "the memo written reads back otherwise");
  for (int i = 0; i <= read.count; ++i) {
    require(back.aligns[i] == read.aligns[i], "an alignment written reads back otherwise");
    require(back.names[i] == read.names[i] || losesABlank(read.names[i]),
            "a name written reads back otherwise");
  }
  return 0;
}
