// The sort window run in place: the table sorted by its key table, a record range alone moved,
// the table as it was left in "pim.$$$", the range and the windows gone afterwards; a key table
// with a fault, and a copy that cannot be written, leave every file as it was.

#include "search/frm_msort.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../shell/menu_fixture.h"
#include "files/form_hozon.h"
#include "speech/speech_state.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// The table n of the fixture: names dd bb ee aa cc bb, codes 33 55 11 44 22 66.
class MultiKeySort : public MenuTest {
 protected:
  FrmMSORT& window() { return frmMSORTSlot().object(); }
  // Opens the window for the sort in place and fills its key table, one row a key.
  void typeKeys(const std::vector<std::pair<Text, Text>>& keys) {
    s().menu(f().mnuMSORT);
    s().settle();
    FrmMSORT& w = window();
    s().call([&w, keys] {
      w.Grid1.setRows(static_cast<int>(keys.size()) + 1);
      for (int r = 1; r <= static_cast<int>(keys.size()); ++r) {
        w.Grid1.setRow(r);
        w.Grid1.setCol(1);
        w.Grid1.setText(keys[r - 1].first);
        w.Grid1.setCol(3);
        w.Grid1.setText(keys[r - 1].second);
      }
    });
  }
  std::vector<int> ids() const {
    const std::string data = readHost("n.txt");
    std::vector<int> found;
    for (size_t at = 0; at + 256 <= data.size(); at += 256)
      found.push_back(std::stoi(data.substr(at, 4)));
    return found;
  }
};

TEST_F(MultiKeySort, SortsTheTableOrARangeOfItAndLeavesTheOldTableBeside) {
  struct Case {
    const char* name;
    long first, last;  // the record range designated, 0: none
    std::vector<std::pair<Text, Text>> keys;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"one key", 0, 0, {{u"2", u"A"}}, {3, 5, 1, 4, 2, 6}},
      // bb 66 before bb 55: the names ascending, the codes descending among equal names.
      {"a second key among equal first keys",
       0,
       0,
       {{u"1", u"A"}, {u"2", u"D"}},
       {4, 6, 2, 5, 1, 3}},
      {"a range designated from its higher end", 5, 2, {{u"１", u"D"}}, {1, 3, 5, 2, 4, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openNames();
    const std::string table = readHost("n.txt");
    writeHost("pim.$$$", std::string(20 * 256, 'x'));  // an older, longer copy
    s().call([c] {
      speech().stopRequested = true;  // left over from an earlier job
      if (c.first) setRange(2, c.first, c.last, 0, 0);
    });
    typeKeys(c.keys);
    s().click(window().Command1);
    s().settle();
    EXPECT_EQ(ids(), c.ids);
    EXPECT_EQ(readHost("pim.$$$"), table);
    EXPECT_FALSE(frmMSORTSlot().isLoaded());
    EXPECT_FALSE(formHOZONSlot().isLoaded());
    EXPECT_EQ(sheet().rangeKind, 0);
    EXPECT_EQ(sheet().rangeFirstRecord, 0);
    EXPECT_FALSE(sheetForm().LblMUSK.Visible());
    EXPECT_EQ(storage().currentRecord, 1);
    EXPECT_EQ(storage().currentItem, 0);
    EXPECT_EQ(f().Caption(), u"T:\\n.txt/記録数: 6");
  }
}

// Rows checked from the last up: the lowest fault is told, the cursor on its cell, and nothing is
// written; the item numbers are left in half width.
TEST_F(MultiKeySort, AKeyTableWithAFaultTouchesNoFile) {
  openNames();
  const std::string table = readHost("n.txt");
  typeKeys({{u"1x", u"A"}, {u"２", u"A"}, {u"9", u"D"}});
  const int before = beeps();
  s().click(window().Command1);
  EXPECT_EQ(closeMessage(), (std::pair<Text, Text>{u"検索条件表の誤り", u"無い項目番号を指定"}));
  EXPECT_EQ(beeps() - before, 2);
  FrmMSORT& w = window();
  EXPECT_EQ(w.Grid1.Row(), 3);
  EXPECT_EQ(w.Grid1.Col(), 1);
  EXPECT_EQ(w.keyRows()[1].item, u"2");
  EXPECT_TRUE(w.Command1.Enabled());
  EXPECT_EQ(readHost("n.txt"), table);
  EXPECT_FALSE(std::filesystem::exists(host("pim.$$$")));
}

// A folder in the copy's place: the runtime's message, the table as it was, the window kept for
// another try.
TEST_F(MultiKeySort, ACopyThatCannotBeWrittenLeavesTheTable) {
  openNames();
  const std::string table = readHost("n.txt");
  std::filesystem::create_directory(host("pim.$$$"));
  typeKeys({{u"2", u"A"}});
  s().click(window().Command1);
  auto [title, message] = closeMessage();
  EXPECT_EQ(title, u"実行時エラー");
  EXPECT_FALSE(message.empty());
  s().settle();
  EXPECT_EQ(readHost("n.txt"), table);
  ASSERT_TRUE(frmMSORTSlot().isLoaded());
  EXPECT_TRUE(window().Command1.Enabled());
  EXPECT_TRUE(window().Command2.Enabled());
  EXPECT_EQ(storage().filePath, u"\\n.txt");
}

}  // namespace
}  // namespace zob
