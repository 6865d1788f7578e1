// Every window's key table, the main window's menu bar among them, and the key guides that read
// them: every guide row that names a key of a window finds that key's row with words, every row
// with guide words in any window is listed by a guide, and no row is hidden behind an earlier one
// of its stage; the guides' other rows name keys a listed window takes (with shorter words), or,
// said to be unused, keys nothing takes. What the keys do is tested key by key in each window's
// tests and the scenarios.

#include <gtest/gtest.h>

#include <string>

#include "../speech/speech_test_fixture.h"
#include "design/frm_design.h"
#include "design/frm_fln.h"
#include "editing/form5.h"
#include "editing/formula_input.h"
#include "editing/frm_fomula.h"
#include "editing/frm_hani.h"
#include "editing/frm_mssg.h"
#include "files/board_file_dialog.h"
#include "files/form_hozon.h"
#include "files/frm_disk.h"
#include "files/frm_file_no.h"
#include "files/frm_sbhoz.h"
#include "files/frm_sbread.h"
#include "scoring/frm_saiten.h"
#include "search/form2.h"
#include "search/form7.h"
#include "search/frm_msort.h"
#include "search/frm_srch.h"
#include "sheet/cell_keys.h"
#include "sheet/form1.h"
#include "sheet/frm_sheet.h"
#include "sheet/item_mark_grid.h"
#include "sheet/key_guides.h"
#include "sheet/name_memo_boxes.h"
#include "shell/frm_lunch.h"
#include "speech/common_keys.h"
#include "speech/edit_phrases.h"
#include "speech/focus_announce.h"
#include "speech/form_keys.h"
#include "speech/frm_repeat.h"
#include "speech/grid_cell_editor.h"
#include "speech/key_table.h"
#include "speech/question_dialogs.h"
#include "speech/reading_keys.h"
#include "speech/rich_text_reading.h"
#include "speech/text_input_dialog.h"
#include "stats_correlation/frm_mean.h"
#include "stats_correlation/frm_rs.h"
#include "stats_groups/frm_bmp.h"
#include "stats_groups/frm_dist.h"
#include "viewers/frm_outf.h"

namespace zob {
namespace {

// Every window that handles keys in its own code, the keys every form answers, and the main
// window's menu bar (scripts/check_key_tables.py, ctest's KeyTableList, finds any table of src/
// missing here).
KeyTableView (*const kEveryWindow[])() = {
    commonKeyView,           cellBoxKeyView,           FrmHANI::keyView,
    FrmSAITEN::keyView,      Form7::keyView,           FrmMSORT::keyView,
    FrmFOMULA::keyView,      FrmDESIGN::keyView,       FrmFLN::keyView,
    FrmMSSG::keyView,        FrmLunch::keyView,        FrmDISK::keyView,
    FrmDIST::keyView,        FrmMEAN::keyView,         FrmTin::keyView,
    FileChooser::keyView,    FrmFileNo::keyView,       FrmSBHOZ::keyView,
    FrmSBread::keyView,      FrmBMP::keyView,          FrmSRCH::keyView,
    Form2::keyView,          Form5::keyView,           Form1::statusBoxKeyView,
    menuBarKeyView,          sayAgainKeyView,          itemGridKeyView,
    FrmRS::keyView,          BoardFileDialog::keyView, FrmSHEET::keyView,
    formulaKeyView,          FrmOUTF::keyView,         FormHOZON::keyView,
    FrmRepeat::keyView,      FrmCMSG::keyView,         boxReadingKeyView,
    textBoxKeyUpView,        gridCellBoxKeyView,       FocusAnnouncer::keyView,
    RichTextReading::keyView};

std::vector<KeyTableView> everyWindowsKeys() {
  std::vector<KeyTableView> views;
  for (auto view : kEveryWindow) views.push_back(view());
  return views;
}

std::string describe(const GuideDesign& design, const GuideKey& key) {
  return std::string(design.formName) + "." + key.button;
}

std::string describe(const KeyTableView& view, const KeyTableView::Row& row) {
  return std::string(view.window) + ": stage " + std::to_string(row.stage) + ", key " +
         std::to_string(row.keys.keyCode) + ", shift " + std::to_string(row.keys.shift);
}

bool namesWindowKey(const GuideKey& key) {
  return key.function.own == nullptr;
}

TEST(KeyTables, EveryGuideRowForAKeyOfAWindowFindsThatKeysRow) {
  for (const GuideDesign* design : keyGuideDesigns()) {
    for (const GuideKey& key : design->keys) {
      if (!namesWindowKey(key)) continue;
      EXPECT_NE(wordsOf(key.function), nullptr)
          << describe(*design, key) << " lists a key its window has no row with words for";
    }
  }
}

// A guide row lists a window's row when it reads that window's table for a key the row takes
// held the row's way.
bool listedByAGuide(const KeyTableView& view, const KeyTableView::Row& row) {
  for (const GuideDesign* design : keyGuideDesigns()) {
    for (const GuideKey& key : design->keys) {
      const GuideWords& words = key.function;
      if (namesWindowKey(key) && words.window().window == std::string(view.window) &&
          words.shift == row.keys.shift && row.keys.takes(words.keyCode, words.shift))
        return true;
    }
  }
  return false;
}

TEST(KeyTables, EveryRowWithGuideWordsInEveryWindowIsListedByAGuide) {
  for (const KeyTableView& view : everyWindowsKeys()) {
    for (const KeyTableView::Row& row : view.rows) {
      if (!row.guide) continue;
      EXPECT_TRUE(listedByAGuide(view, row))
          << describe(view, row) << " has guide words but no guide lists it";
    }
  }
}

// Every key `later` takes, held its way, `earlier` takes too (a row for any modifiers only
// behind one for any modifiers).
bool takesAllOf(const KeyCodes& earlier, const KeyCodes& later) {
  for (const KeyCodes* keys = &later; keys; keys = keys->orElse) {
    const int last = keys->lastKeyCode == 0 ? keys->keyCode : keys->lastKeyCode;
    for (int keyCode = keys->keyCode; keyCode <= last; ++keyCode)
      if (!earlier.takes(keyCode, keys->shift)) return false;
  }
  return true;
}

// A row after one of its stage that takes the same keys with no condition would never act.
TEST(KeyTables, NoRowIsHiddenBehindAnEarlierRowOfItsStage) {
  for (const KeyTableView& view : everyWindowsKeys()) {
    const auto& rows = view.rows;
    for (size_t later = 0; later < rows.size(); ++later) {
      for (size_t earlier = 0; earlier < later; ++earlier) {
        const KeyTableView::Row& before = rows[earlier];
        if (before.stage != rows[later].stage || before.conditional) continue;
        EXPECT_FALSE(takesAllOf(before.keys, rows[later].keys))
            << describe(view, rows[later]) << " is hidden behind " << describe(view, before);
      }
    }
  }
}

using platform::ui::KeyStroke;

// A window whose keys a guide lists takes the key.
bool aGuidedWindowTakes(KeyStroke stroke) {
  for (const GuideDesign* design : keyGuideDesigns()) {
    for (const GuideKey& key : design->keys) {
      if (!namesWindowKey(key)) continue;
      for (const KeyTableView::Row& row : key.function.window().rows)
        if (row.keys.takes(stroke.keyCode, stroke.shift)) return true;
    }
  }
  return false;
}

using GuideKeysTaken = SpeechTest;

TEST_F(GuideKeysTaken, EveryRowOfAGuidesOwnWordsNamesAKeyTheProgramTakesUnlessItSaysUnused) {
  s().call([] { form1().Show(); });
  for (const GuideDesign* design : keyGuideDesigns()) {
    for (const GuideKey& key : design->keys) {
      if (namesWindowKey(key)) continue;
      const KeyStroke stroke{key.function.keyCode, key.function.shift};
      EXPECT_EQ(aGuidedWindowTakes(stroke), Text(key.function.own) != u"未使用")
          << describe(*design, key);
    }
  }
}

}  // namespace
}  // namespace zob
