// The cell box's key table and the key guides that read it: every guide row that names a key of
// the box finds that key's row, every row with guide words is listed by a guide, and no row is
// hidden behind an earlier one of its stage. What the keys do is tested key by key in the command,
// cursor, range and key-up speech tests.

#include "sheet/cell_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "speech/key_guides.h"

namespace zob {
namespace {

std::string describe(const GuideDesign& design, const GuideKey& key) {
  return std::string(design.formName) + "." + key.button;
}

std::string describe(const CellKey& row) {
  return "stage " + std::to_string(static_cast<int>(row.stage)) + ", key " +
         std::to_string(row.keyCode) + ", shift " + std::to_string(row.shift);
}

bool namesBoxKey(const GuideKey& key) {
  return key.function.own == nullptr;
}

TEST(CellKeyTable, EveryGuideRowForAKeyOfTheBoxFindsThatKeysRow) {
  for (const GuideDesign* design : keyGuideDesigns()) {
    for (const GuideKey& key : design->keys) {
      if (!namesBoxKey(key)) continue;
      EXPECT_NE(wordsOf(key.function), nullptr)
          << describe(*design, key) << " lists a key the cell box has no row with words for";
    }
  }
}

TEST(CellKeyTable, EveryRowWithGuideWordsIsListedByAGuide) {
  for (const CellKey& row : cellBoxKeys()) {
    if (!row.guide) continue;
    bool listed = false;
    for (const GuideDesign* design : keyGuideDesigns()) {
      for (const GuideKey& key : design->keys) {
        listed = listed || (namesBoxKey(key) && key.function.boxShift == row.shift &&
                            row.takes(key.function.boxKeyCode, key.function.boxShift));
      }
    }
    EXPECT_TRUE(listed) << describe(row) << " has guide words but no guide lists it";
  }
}

// A row after one of its stage that takes the same keys with no condition would never act.
TEST(CellKeyTable, NoRowIsHiddenBehindAnEarlierRowOfItsStage) {
  const auto rows = cellBoxKeys();
  for (size_t later = 0; later < rows.size(); ++later) {
    const CellKey& row = rows[later];
    const int last = row.lastKeyCode == 0 ? row.keyCode : row.lastKeyCode;
    for (size_t earlier = 0; earlier < later; ++earlier) {
      const CellKey& before = rows[earlier];
      if (before.stage != row.stage || before.when) continue;
      bool coversAll = before.shift == kAnyShift || before.shift == row.shift;
      for (int keyCode = row.keyCode; coversAll && keyCode <= last; ++keyCode)
        coversAll = before.takes(keyCode, before.shift);
      EXPECT_FALSE(coversAll) << describe(row) << " is hidden behind " << describe(before);
    }
  }
}

}  // namespace
}  // namespace zob
