// The key table of the multi-key sort as typed: one key row a line, its item number and its
// direction separated by a tab. The check names a fault in a row and column of the table, or the
// rows give one sort key each, on an item of the table.

#include <cstdint>

#include "fuzz_drive.h"
#include "fuzz_lines.h"
#include "platform/text/encoding.h"
#include "search/key_table.h"

using zob_fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int itemCount = data[0];
  std::vector<zob::KeyRowText> rows;
  for (std::string_view line :
       zob_fuzz::split(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), '\n')) {
    const std::vector<std::string_view> cells = zob_fuzz::split(line, '\t');
    rows.push_back(
        {platform::toText(cells[0]), cells.size() > 1 ? platform::toText(cells[1]) : zob::Text()});
  }
  const std::optional<zob::KeyTableFault> fault = zob::checkKeyTable(rows, itemCount);
  if (fault) {
    require(!fault->message.empty(), "a fault without its message");
    require(fault->row >= 1 && fault->row <= static_cast<int>(rows.size()) &&
                (fault->column == 1 || fault->column == 3),
            "a fault names a cell outside the table");
    return 0;
  }
  const std::vector<zob::SortKey> keys = zob::sortKeysOf(rows);
  require(keys.size() == rows.size(), "a passed row gives no key, or two");
  for (const zob::SortKey& key : keys)
    require(key.item >= 0 && key.item <= itemCount, "a key on an item the table lacks");
  return 0;
}
