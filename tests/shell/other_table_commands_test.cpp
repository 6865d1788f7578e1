// The ordering by another table (Shift+F2) and the code replacement (Shift+F1) from the menu:
// the dialog, the case question and the job on the records on disk; every way to stop short of
// the job, each leaving the table as it was; the refusals of an empty second table and of a
// range that starts before record 1.

#include <filesystem>
#include <functional>

#include "files/frm_file_no.h"
#include "other_table_fixture.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "speech/question_dialogs.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

class OtherTableCommands : public OtherTableTest {
 protected:
  // In the dialog opened by `key`: the table at `downs` entries past Ko.txt and its item `item`
  // chosen, then finished; the case question waits.
  void choose(const char* key, int downs, int item) {
    s().key(key);
    chooseInFileList(downs);
    s().key("Tab");
    for (int i = 0; i <= item; ++i) s().key("Down");
    s().key("Enter");
    ASSERT_FALSE(frmFileNoSlot().isLoaded());
    ASSERT_EQ(frmCMSG().lblMSG.Caption(), u"大文字小文字を区別しますか");
  }
  void expectJobEnded() {
    EXPECT_EQ(sheet().rangeKind, 0);
    EXPECT_EQ(sheet().job, Job::kNone);
    EXPECT_EQ(s().runtime().modalForm(), nullptr);
    EXPECT_TRUE(fs_->isOpen(kTableFile));
  }
};

TEST_F(OtherTableCommands, OrderingPutsTheRecordsInTheOrderOfTheChosenItem) {
  openT();
  choose("Shift+F2", 0, 3);  // o.txt's ABC: A, C, B
  s().key("Y");
  EXPECT_EQ(tIds(), (std::vector<int>{2, 3, 1}));
  expectJobEnded();
  EXPECT_EQ(storage().recordCache[currentSlot(storage())].substr(0, 3),
            " 2A");  // the page reloaded
  EXPECT_EQ(storage().otherPath, u"\\o.txt");
}

TEST_F(OtherTableCommands, AnEditInTheCurrentRecordMovesWithIt) {
  openT();
  moveTo(1, 0);
  s().type(u"9");
  s().key("Enter");  // record 1's ID is 9 in the page, the cursor on its name
  ASSERT_EQ(storage().currentItem, 1);
  choose("Shift+F2", 0, 3);
  s().key("Y");
  EXPECT_EQ(tIds(), (std::vector<int>{2, 3, 9}));
}

TEST_F(OtherTableCommands, ADesignatedRangeIsOrderedAlone) {
  openT();
  moveTo(2, 1);
  s().key("Alt+Down");
  s().key("Down");
  s().key("Enter");  // records 2 .. 3
  choose("Shift+F2", 0, 3);
  s().key("Y");
  EXPECT_EQ(tIds(), (std::vector<int>{1, 2, 3, 0}));  // A, C found; B is record 1's, outside
  expectJobEnded();
}

TEST_F(OtherTableCommands, CodeReplacementReplacesTheCurrentItemsCodes) {
  writeItems("c", {{u"CODE", u"L", 1}, {u"TEXT", u"L", 6}}, {"Aalpha", "bbeta"});
  openT();
  choose("Shift+F1", 0, 1);  // Kc.txt comes first now
  s().key("N");              // upper case: the code b finds B
  const std::string data = readHost("t.txt");
  EXPECT_EQ(data.substr(0, 8), " 1beta  ");
  EXPECT_EQ(data.substr(256, 8), " 2alpha ");
  EXPECT_EQ(data.substr(512, 8), " 3C     ");
  expectJobEnded();
}

TEST_F(OtherTableCommands, StoppingBeforeTheJobChangesNothing) {
  struct Case {
    const char* what;
    const char* key;
    std::function<void()> stop;
  };
  const Case cases[] = {
      {"the dialog cancelled", "Shift+F2", [this] { s().key("Esc"); }},
      {"the dialog closed", "Shift+F1", [this] { s().close(d()); }},
      {"the case question cancelled", "Shift+F2",
       [this] {
         chooseInFileList(0);
         s().key("Tab");
         s().key("Down");
         s().key("Enter");
         s().key("Esc");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openT();
    moveTo(2, 1);
    s().key("Alt+Down");
    s().key("Enter");
    const std::string before = readHost("t.txt");
    s().key(c.key);
    c.stop();
    EXPECT_EQ(readHost("t.txt"), before);
    expectJobEnded();
    EXPECT_FALSE(frmSHEETSlot().object().LblMUSK.Visible());
  }
}

TEST_F(OtherTableCommands, AnEmptySecondTableOrARangeBeforeRecordOneIsRefused) {
  writeItems("e", {{u"X", u"L", 3}}, {});  // Ke.txt, no records
  writeItems("m", {{u"X", u"L", 3}}, {});  // Km.txt, then no data file
  std::filesystem::remove(host("m.txt"));
  struct Case {
    const char* what;
    const char* key;
    int downs;  // e: 0, m: 1, o: 2
    long rangeFirst;
    std::pair<Text, Text> told;
  };
  const Case cases[] = {
      {"an order table without records",
       "Shift+F2",
       0,
       1,
       {u"確認", u"順序指定ﾌｧｲﾙにはﾃﾞｰﾀがありません"}},
      {"an order table without a data file",
       "Shift+F2",
       1,
       1,
       {u"確認", u"順序指定ﾌｧｲﾙにはﾃﾞｰﾀがありません"}},
      {"a code table without records",
       "Shift+F1",
       0,
       1,
       {u"確認", u"コードﾌｧｲﾙには記入が有りません"}},
      {"an ordered range from record 0",
       "Shift+F2",
       2,
       0,
       {u"確認", u"現在編集中のﾌｧｲﾙは全く未記入です"}},
      {"a replaced range from record 0",
       "Shift+F1",
       2,
       0,
       {u"確認", u"現在編集中のﾌｧｲﾙは全く未記入です"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openT();
    moveTo(2, 1);
    s().key("Alt+Down");
    s().key("Enter");
    s().call([&] { sheet().rangeFirstRecord = c.rangeFirst; });
    const std::string before = readHost("t.txt");
    choose(c.key, c.downs, 0);
    s().key("Y");
    EXPECT_EQ(closeMessage(), c.told);
    EXPECT_EQ(readHost("t.txt"), before);
    EXPECT_FALSE(std::filesystem::exists(host("m.txt")));
    EXPECT_EQ(sheet().rangeKind, 2);  // the range stays, as after any refusal here
  }
}

// Both commands as the user meets them: a class list put into the order of a seating list (a
// name it does not hold leaves a blank record, its other names follow), then its names replaced
// by their kanji through a code table whose first record of a code wins; the second tables stay
// as they were.
TEST(OtherTableScenario, ARosterOrderedByAnotherListThenItsNamesReplacedByCodes) {
  zob_test::expectGoldenRun("order_and_codes", "--drive C=. t.txt");
}

}  // namespace
}  // namespace zob
