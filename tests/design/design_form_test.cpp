// The design form as the user meets it: a new table from the defaults, the name box, the count
// box and the whole-grid refusals, the cancel, and the failures that leave every file as it was.

#include "design/frm_design.h"

#include <filesystem>

#include "design_fixture.h"
#include "platform/host/session.h"
#include "sheet/form1.h"
#include "sheet/name_memo_boxes.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// The definition file of the new-table defaults made at 09:00:01 of the virtual clock's day.
std::string defaultDefinitionFile() {
  std::vector<Text> lines{u"100  ' 0,03-05-2024 09:00:01作成,, 9", u"1000 'ID No,L"};
  for (int i = 1; i <= 9; ++i)
    lines.push_back(u"100" + platform::CStr(i) + u" 'item." + platform::Str(i) + u",L");
  lines.push_back(u"2000 ' 6");
  for (int i = 1; i <= 9; ++i) lines.push_back(u"200" + platform::CStr(i) + u" ' 16");
  std::string bytes;
  for (const Text& line : lines) bytes += platform::toBytes(line) + "\r\n";
  return bytes;
}

TEST_F(DesignFormTest, ANewTableStartsWithTheDefaultsAndOpensForEntryWhenCommitted) {
  begin(u"");
  s().wait(1);
  openNewTableForm();
  // Opened from the start screen, the form says so; the name box it opens on is silent while
  // the form is loaded.
  EXPECT_EQ(lastSaid(), u"ファイルデザインフォームが開かれました。。｡.");
  EXPECT_FALSE(mainWindow().Enabled());
  EXPECT_EQ(focused(), &d().Text3);
  EXPECT_EQ(gridLines(),
            (std::vector<Text>{u"ID No|L|6", u"item. 1|L|16", u"item. 2|L|16", u"item. 3|L|16",
                               u"item. 4|L|16", u"item. 5|L|16", u"item. 6|L|16", u"item. 7|L|16",
                               u"item. 8|L|16", u"item. 9|L|16"}));
  EXPECT_EQ(cell(0, 1), u"項目名");
  EXPECT_EQ(cell(3, 0), u" 2");
  EXPECT_EQ(d().Text1.Text(), u" 9");
  EXPECT_EQ(d().Text2.Text(), u"03-05-2024 09:00:01作成");
  EXPECT_EQ(d().Text3.Text(), u"T:\\NoName");

  typeName(u"T:\\new");
  s().key("Tab");
  EXPECT_EQ(focused(), &d().Command1);
  s().key("Enter");
  EXPECT_FALSE(designOpen());
  EXPECT_TRUE(mainWindow().Enabled());
  EXPECT_EQ(readHost("knew.txt"), defaultDefinitionFile());
  EXPECT_EQ(readHost("new.txt"), "");
  const StorageState& st = storage();
  EXPECT_EQ(st.fileDrive, u"T");
  EXPECT_EQ(st.filePath, u"\\new.txt");
  EXPECT_EQ(st.currentRecord, 1);
  EXPECT_EQ(st.currentItem, 0);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(mainWindow().Caption(), u"zobペルナ (T:\\new.txt/記録数: 0)");
  EXPECT_EQ(focused(), &mainWindow().txtinputbox);

  s().type(u"123");
  s().key("Enter");
  s().type(u"山田");
  s().key("Enter");
  s().key("Down");
  EXPECT_EQ(readHost("new.txt"), record(platform::toBytes(u"123   山田")));
}

// Leaving the box with a name it refuses brings the user back into the box once the message is
// closed; the commit, reached by the mouse, checks the name again.
TEST_F(DesignFormTest, TheNameBoxTellsWhatIsWrongAndTheCommitRefusesANameWithoutAFile) {
  struct Case {
    Text typed;
    Text leaveTitle, leaveMessage;  // leaving the box; empty when the name passes
    Text committed;                 // the box after the commit
    bool refused;                   // the commit refuses it for want of a file name
  };
  const Case cases[] = {
      {u"T:\\abc.doc", u"拡張子エラー", u"拡張子ははＴＸＴ以外許されません", u"T:\\abc.doc.txt",
       false},
      {u"T:\\data\\", u"ﾌｧｲﾙ名入力エラー", u"ﾌｧｲﾙ名を入力してください", u"T:\\data\\.txt", true},
      {u"T:", u"ﾌｧｲﾙ名入力エラー", u"ﾌｧｲﾙ名を入力してください", u"T:.txt", true},
      {u"abc", u"", u"", u"abc.txt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.typed));
    writeHost("data/x", "");
    begin(u"");
    openNewTableForm();
    typeName(c.typed);
    const bool warned = !c.leaveMessage.empty();
    int beeps = beepsNow();
    s().key("Tab");
    if (warned) {
      EXPECT_EQ(beepsNow(), beeps + 1);
      EXPECT_EQ(closeMessage(), std::make_pair(c.leaveTitle, c.leaveMessage));
    }
    EXPECT_EQ(focused(), warned ? static_cast<platform::ui::Control*>(&d().Text3) : &d().Command1);
    s().click(d().Command1);
    if (warned) closeMessage();
    if (c.refused) {
      EXPECT_EQ(d().Text3.Text(), c.committed);
      EXPECT_EQ(closeMessage(),
                std::make_pair(Text(u"ﾌｧｲﾙ名なし"), Text(u"ﾌｧｲﾙ名がありません。ﾌｧｲﾙ名は？")));
      EXPECT_EQ(focused(), &d().Text3);
      EXPECT_TRUE(designOpen());
      EXPECT_EQ(storage().filePath, u"");
      EXPECT_EQ(hostNames(), (std::vector<std::string>{"data"}));
    } else {
      EXPECT_FALSE(designOpen());
      EXPECT_EQ(storage().filePath, c.committed.substr(c.committed.find(u':') + 1));
    }
    s().end();
    std::filesystem::remove_all(host("data"));
    for (const std::string& name : hostNames()) std::filesystem::remove(host(name));
  }
}

TEST_F(DesignFormTest, ANameWithoutADriveTakesTheChoosersDrive) {
  begin(u"");
  openNewTableForm();
  typeName(u"\\tables\\abc");
  writeHost("tables/x", "");
  s().click(d().Command1);
  EXPECT_EQ(storage().fileDrive, u"t");
  EXPECT_EQ(storage().filePath, u"\\tables\\abc.txt");
  EXPECT_EQ(readHost("tables/abc.txt"), "");
  EXPECT_NE(readHost("tables/kabc.txt"), "");
}

TEST_F(DesignFormTest, TheWholeGridCheckRefusesWithTheItemAndTheReason) {
  struct Case {
    const char* what;
    std::function<void()> edit;
    Text message;
  };
  const Case cases[] = {
      {"an empty alignment in item 3",
       [this] {
         at(4, 2);
         s().key("Insert");  // "上書": a cell entered starts with an empty box
         at(4, 2);
         s().key("Enter");  // refused, but the cell is empty by then
       },
       u"項目 3L/Rが未定義です"},
      {"a comma in a name",
       [this] {
         at(6, 1);
         put(u"a,b");
       },
       u"項目 5文中に｢,｣があってはいけません"},
      {"widths adding up to 300",
       [this] {
         at(10, 3);
         typeName(u"166");
         s().key("Enter");
       },
       u"項目 10総フィ－ルド長が長すぎます."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    begin(u"");
    openNewTableForm();
    typeName(u"T:\\new");
    c.edit();
    if (frmOKSlot().isLoaded()) closeMessage();  // Enter on the last width
    int beeps = beepsNow();
    s().click(d().Command1);
    EXPECT_EQ(beepsNow(), beeps + 1);
    EXPECT_EQ(closeMessage(), std::make_pair(Text(u"表使用値の誤り"), c.message));
    EXPECT_TRUE(designOpen());
    EXPECT_EQ(focused(), &d().itemin);
    EXPECT_EQ(hostNames(), std::vector<std::string>{});
    s().end();
  }
}

// The definition file holds a memo with a comma between quotes, and the table opens with it; a
// memo that also holds a double quote has no form the file gives back and is refused before
// anything is written.
TEST_F(DesignFormTest, TheMemoIsCommittedWithACommaAndRefusedWithAQuoteBesideIt) {
  begin(u"");
  openNewTableForm();
  typeName(u"T:\\new");
  s().click(d().Text2);
  typeName(u"x\"a,b");
  int beeps = beepsNow();
  s().click(d().Command1);
  EXPECT_EQ(beepsNow(), beeps + 1);
  EXPECT_EQ(closeMessage(), std::make_pair(Text(kRefusedMemoTitle), Text(kRefusedMemo)));
  EXPECT_TRUE(designOpen());
  EXPECT_EQ(focused(), &d().Text2);
  EXPECT_EQ(hostNames(), std::vector<std::string>{});

  typeName(u" a,b ");
  s().click(d().Command1);
  EXPECT_FALSE(designOpen());
  EXPECT_TRUE(readHost("knew.txt").starts_with("100  ' 0,\"a,b\",, 9\r\n"));
  Text memo;
  bool opened = false;
  s().call([&] {
    opened = !openTableModel(storage(), u"\\new.txt", u"T").failed();
    memo = storage().tableMemo;
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(memo, u"a,b");
}

TEST_F(DesignFormTest, WidthsOfExactly254AreCommitted) {
  begin(u"");
  openNewTableForm();
  typeName(u"T:\\new");
  at(10, 3);
  typeName(u"120");
  s().key("Enter");
  closeMessage();  // Enter on the last width tells that the items are done
  s().click(d().Command1);
  EXPECT_FALSE(designOpen());
  EXPECT_NE(readHost("knew.txt").find("2009 ' 120\r\n"), std::string::npos);
}

TEST_F(DesignFormTest, TheCountBoxTakesACountAndRefusesOneOutsideZeroTo254) {
  struct Case {
    Text typed;
    int beeps;
    Text title, message;  // empty when the count is taken
    int itemCount;
  };
  const Case cases[] = {
      {u"３", 0, u"", u"", 3},
      {u"12", 0, u"", u"", 12},
      {u"abc", 0, u"", u"", 0},
      {u"255", 2, u"項目数多すぎる", u"項目数は 254以下でなければいけません。", 9},
      {u"-1", 1, u"項目数不適当", u"項目数は0以上でなければいけません。", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.typed));
    begin(u"");
    openNewTableForm();
    s().key("Tab");
    s().key("Tab");
    ASSERT_EQ(focused(), &d().Text1);
    typeName(c.typed);
    int beeps = beepsNow();
    s().key("Tab");
    EXPECT_EQ(beepsNow(), beeps + c.beeps);
    if (c.message.empty()) {
      EXPECT_EQ(focused(), &d().itemin);
      EXPECT_EQ(d().Grid1.Rows(), c.itemCount + 2);
      EXPECT_EQ(cell(c.itemCount + 1, 0), platform::Str(c.itemCount));
    } else {
      EXPECT_EQ(closeMessage(), std::make_pair(c.title, c.message));
      EXPECT_EQ(focused(), &d().Text1);
      EXPECT_EQ(d().Text1.Text(), u" 9");  // the count in force
      EXPECT_EQ(d().Grid1.Rows(), 11);
    }
    EXPECT_EQ(storage().itemCount, c.itemCount);
    s().end();
  }
}

TEST_F(DesignFormTest, ACountAfterEditsKeepsWhatWasTypedInTheGrid) {
  begin(u"");
  openNewTableForm();
  at(2, 1);
  typeName(u"氏名");
  s().key("Enter");
  s().click(d().Text1);
  typeName(u"3");
  s().key("Tab");
  EXPECT_EQ(gridLines(),
            (std::vector<Text>{u"ID No|L|6", u"氏名|L|16", u"item. 2|L|16", u"item. 3|L|16"}));
}

// The CSV import's design: the commit leaves the new table open and the import waiting for its
// file; the cancel does not, the main window still off behind the open dialog.
TEST_F(DesignFormTest, TheCsvDesignHandsBackToTheImport) {
  for (bool commit : {true, false}) {
    SCOPED_TRACE(commit ? "commit" : "cancel");
    begin(u"");
    s().call([] {
      sheet().job = Job::kCsvRead;
      form1().Show();
      designWindowFor(DesignPurpose::kCsvTable).Show();
    });
    EXPECT_EQ(d().Text3.Text(), u"T:\\NoName");
    EXPECT_EQ(focused(), &d().Text3);
    if (commit) {
      s().click(d().Command1);
    } else {
      s().key("Esc");
    }
    EXPECT_FALSE(designOpen());
    EXPECT_EQ(speech().csvAwaitsFile, commit);
    EXPECT_EQ(sheet().job, Job::kNone);
    if (!commit) {
      EXPECT_FALSE(mainWindow().Enabled());
    }
    EXPECT_EQ(tableOpen(), commit);
    s().end();
  }
}

// Two runs designing a table for an import under the same new name: the one that commits after
// the other has made the table is told, and the other's table is left as it is. A name that
// named a table already when it was given is the documented replacement, and commits.
TEST_F(DesignFormTest, ANewNameAnotherRunTookMeanwhileIsRefused) {
  for (bool takenMeanwhile : {true, false}) {
    SCOPED_TRACE(takenMeanwhile ? "taken meanwhile" : "there before");
    std::filesystem::remove(host("NoName.txt"));
    std::filesystem::remove(host("KNoName.txt"));
    if (!takenMeanwhile) writeTable("NoName", {"     9"});
    begin(u"");
    s().call([] {
      sheet().job = Job::kCsvRead;
      form1().Show();
      designWindowFor(DesignPurpose::kCsvTable).Show();
    });
    ASSERT_EQ(d().Text3.Text(), u"T:\\NoName");
    if (takenMeanwhile) writeTable("NoName", {"     9"});  // the other run's import
    const std::string records = readHost("NoName.txt"), items = readHost("KNoName.txt");
    s().click(d().Command1);
    if (!takenMeanwhile) {
      EXPECT_FALSE(designOpen());
      EXPECT_TRUE(speech().csvAwaitsFile);
      s().end();
      continue;
    }
    ASSERT_TRUE(frmOKSlot().isLoaded());
    EXPECT_EQ(frmOK().Label1.Caption(),
              u"T:\\NoName.txtは、このﾃﾞｻﾞｲﾝの間に他で作られたﾌｧｲﾙです。別のﾌｧｲﾙ名を指定して下さい");
    s().key("Enter");
    EXPECT_TRUE(designOpen());
    EXPECT_FALSE(tableOpen());
    EXPECT_EQ(readHost("NoName.txt"), records);
    EXPECT_EQ(readHost("KNoName.txt"), items);
    s().end();
  }
}

TEST_F(DesignFormTest, EscInTheCountBoxDoesNothing) {
  begin(u"");
  openNewTableForm();
  s().click(d().Text1);
  s().key("Esc");
  EXPECT_TRUE(designOpen());
  EXPECT_FALSE(frmOKCANSlot().isLoaded());
  EXPECT_EQ(focused(), &d().Text1);
}

// No table open: from the start screen, or after a table named on the command line was refused.
TEST_F(DesignFormTest, CancellingANewTableWithNoTableOpenAsksWhetherToEnd) {
  for (const char16_t* commandLine : {u"", u"nope.txt"}) {
    SCOPED_TRACE(platform::toUtf8(commandLine));
    begin(commandLine);
    if (frmOKSlot().isLoaded()) s().key("Enter");  // the message that it is not a table
    openNewTableForm();
    s().wait(1);
    s().key("Esc");
    ASSERT_TRUE(frmOKCANSlot().isLoaded());
    EXPECT_EQ(frmOKCAN().Caption(), u"確認");
    EXPECT_EQ(frmOKCAN().Label1.Caption(), u"zobペルナを終了しますか？");
    s().key("Esc");  // cancel: the form stays
    EXPECT_TRUE(designOpen());
    s().key("Esc");
    s().click(frmOKCAN().Command1);
    EXPECT_TRUE(s().ended());
    EXPECT_EQ(s().journal()[s().journal().size() - 2], u"ｿﾞﾌﾞﾍﾟﾙﾅ ｼｭｳﾘｮｳ。｡.");
  }
}

TEST_F(DesignFormTest, CancellingANewTableOpensTheTableThatWasOpenAgain) {
  writeTable("t", {"     1山田"});
  begin(u"t.txt");
  openNewTableForm();
  EXPECT_EQ(storage().itemName[1], u"item. 1");  // the defaults are in the item arrays
  s().key("Esc");
  EXPECT_FALSE(designOpen());
  EXPECT_TRUE(mainWindow().Enabled());
  EXPECT_TRUE(tableOpen());
  const StorageState& st = storage();
  EXPECT_EQ(st.itemCount, 2);
  EXPECT_EQ(st.itemName[1], u"氏名");
  EXPECT_EQ(st.itemStart[2], 17);
  EXPECT_EQ(mainWindow().Caption(), u"zobペルナ (T:\\t.txt/記録数: 1)");
}

TEST_F(DesignFormTest, ARefusedCommitLeavesTheOpenTablesNameForTheCancel) {
  writeTable("t", {"     1山田"});
  begin(u"t.txt");
  openNewTableForm();
  typeName(u"T:\\data\\");
  s().click(d().Command1);
  closeMessage();  // leaving the name box
  closeMessage();  // the commit
  EXPECT_EQ(storage().fileDrive, u"T");
  EXPECT_EQ(storage().filePath, u"\\t.txt");
  s().key("Esc");
  EXPECT_FALSE(designOpen());
  EXPECT_TRUE(tableOpen());
  EXPECT_EQ(storage().itemName[1], u"氏名");
}

TEST_F(DesignFormTest, AFolderThatCannotBeWrittenChangesNoFile) {
  begin(u"");
  openNewTableForm();
  typeName(u"T:\\missing\\new");
  s().click(d().Command1);
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"ディスクエラー"), Text(u"不適切なﾌｧｲﾙを指定しました。")));
  EXPECT_TRUE(designOpen());
  EXPECT_EQ(focused(), &d().Text3);
  EXPECT_EQ(storage().ioStatus, u"");
  EXPECT_EQ(hostNames(), std::vector<std::string>{});
}

TEST_F(DesignFormTest, ADataFileThatCannotBeOpenedAtTheCommitLeavesTheFormAndNoTable) {
  std::filesystem::create_directories(host("dir.txt"));
  writeTable("t", {"     1"});
  begin(u"t.txt");
  openNewTableForm();
  typeName(u"T:\\dir");
  s().click(d().Command1);
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u""), Text(u"ﾌｧｲﾙがオープンできません。ﾌｧｲﾙ名を確認してください")));
  EXPECT_TRUE(designOpen());
  EXPECT_FALSE(tableOpen());
  EXPECT_EQ(storage().filePath, u"\\t.txt");
  s().key("Esc");  // the table that was open comes back
  EXPECT_FALSE(designOpen());
  EXPECT_TRUE(tableOpen());
}

TEST_F(DesignFormTest, ADataFileThatCannotBeOpenedAtTheCancelLeavesTheForm) {
  writeTable("t", {"     1"});
  begin(u"t.txt");
  openNewTableForm();
  std::filesystem::remove(host("t.txt"));
  std::filesystem::create_directories(host("t.txt"));
  s().key("Esc");
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u""), Text(u"ﾌｧｲﾙがオープンできません。ﾌｧｲﾙ名を確認してください")));
  EXPECT_TRUE(designOpen());
  EXPECT_FALSE(tableOpen());
}

TEST_F(DesignFormTest, ANewTableNamedLikeAnExistingOneOpensItsRecordsUnderTheNewDesign) {
  writeTable("t", {"     1山田"});
  begin(u"");
  openNewTableForm();
  typeName(u"T:\\t");
  s().click(d().Command1);
  EXPECT_FALSE(designOpen());
  EXPECT_EQ(readHost("t.txt"), record("     1山田"));
  EXPECT_EQ(storage().itemName[1], u"item. 1");
  EXPECT_EQ(getWorkItem1(storage(), 0), u"     1");
}

}  // namespace
}  // namespace zob
