// The cell box's key table and the key guides that read it: every guide row that names a key of
// the box finds that key's row, every row with guide words is listed by a guide, and no row is
// hidden behind an earlier one of its stage; the guides' other rows name keys the main window
// takes, or, said to be unused, keys nothing takes. What the keys do is tested key by key in the
// command, cursor, range and key-up speech tests.

#include "sheet/cell_keys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "../speech/speech_test_fixture.h"
#include "platform/ui/menu.h"
#include "sheet/form1.h"
#include "sheet/key_guides.h"
#include "speech/form_keys.h"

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
        listed = listed || (namesBoxKey(key) && key.function.shift == row.shift &&
                            row.takes(key.function.keyCode, key.function.shift));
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

using platform::ui::KeyStroke;

// A menu item of the main window takes the key: its shortcut, or Alt with the access key of a menu
// on the bar.
bool menuTakes(KeyStroke stroke) {
  for (platform::ui::Control* control : form1().controls()) {
    auto* menu = dynamic_cast<platform::ui::Menu*>(control);
    if (!menu) continue;
    if (menu->Shortcut() == stroke) return true;
    const Text& caption = menu->Caption();
    const size_t access = caption.find(u'&');
    if (menu->parent() || stroke.shift != platform::ui::shiftMask::kAlt || access == Text::npos ||
        access + 1 >= caption.size())
      continue;
    if (std::toupper(static_cast<unsigned char>(caption[access + 1])) == stroke.keyCode)
      return true;
  }
  return false;
}

bool boxTakes(KeyStroke stroke) {
  for (const CellKey& row : cellBoxKeys())
    if (row.takes(stroke.keyCode, stroke.shift)) return true;
  return false;
}

// The range form's own key, which the Ctrl guide lists too.
constexpr KeyStroke kRangeClipKey{platform::ui::key::kInsert, platform::ui::shiftMask::kCtrl};

using GuideKeysTaken = SpeechTest;

TEST_F(GuideKeysTaken, EveryRowOfAGuidesOwnWordsNamesAKeyTheProgramTakesUnlessItSaysUnused) {
  s().call([] { form1().Show(); });
  for (const GuideDesign* design : keyGuideDesigns()) {
    for (const GuideKey& key : design->keys) {
      if (namesBoxKey(key)) continue;
      const KeyStroke stroke{key.function.keyCode, key.function.shift};
      const bool taken = menuTakes(stroke) || boxTakes(stroke) || stroke == kRangeClipKey ||
                         isCtrlShiftKey(stroke.keyCode, stroke.shift, platform::ui::key::kA);
      EXPECT_EQ(taken, Text(key.function.own) != u"未使用") << describe(*design, key);
    }
  }
}

}  // namespace
}  // namespace zob
