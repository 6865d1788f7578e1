// The cells of a block rewritten over a table of many batches: each record comes back in its
// place, rewritten only within the block.

#include "editing/cell_rewrite.h"

#include <string>
#include <vector>

#include "../storage/restructure_test_fixture.h"
#include "../storage/storage_test_fixture.h"

namespace zob {
namespace {

using CellRewriteTest = OnTheProgram<RestructureTest>;

TEST_F(CellRewriteTest, EveryRecordOfAManyBatchTableKeepsItsPlace) {
  constexpr long kRecords = 40000;
  const auto row = [](long id, const Bytes& name) {
    const Bytes number = std::to_string(id);
    return Bytes(6 - number.size(), ' ') + number + name;
  };
  std::vector<Bytes> data;
  for (long id = 1; id <= kRecords; ++id) data.push_back(row(id, id % 2 ? "odd" : "even"));
  openTable(data);
  // Item 1 of records 2 .. kRecords - 1: odd names become "ODD", even ones stay.
  const long changed = rewriteCells({2, kRecords - 1, 1, 1}, [](std::u16string_view cell, int) {
    return cell.starts_with(u"odd") ? std::optional<Text>(u"ODD") : std::nullopt;
  });
  std::vector<Bytes> expected = data;
  for (long id = 3; id <= kRecords - 1; id += 2) expected[id - 1] = row(id, "ODD");
  EXPECT_EQ(changed, kRecords / 2 - 1);
  EXPECT_TRUE(dataFile() == dataFileOf(expected));
  expectOnlyTheTable();
}

}  // namespace
}  // namespace zob
