// Reading a CSV file into a new table, as the user does it: the open dialog's CSV button sends
// the user to design the table, the design's commit or cancel hands back to the dialog, and the
// second press reads the chosen file, line by line, into the table.

#include "files/csv_import.h"

#include <string>
#include <vector>

#include "../design/design_fixture.h"
#include "files/frm_disk.h"
#include "sheet/sheet_state.h"
#include "speech/frm_doe.h"
#include "speech/speech_state.h"
#include "storage/item_file.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "support/file_size_limit.h"

namespace zob {
namespace {

// Item 0 left-aligned in 6 bytes, item 1 right-aligned in 4, item 2 left-aligned in 16.
Bytes importedRecord(const Bytes& id, const Bytes& code, const Bytes& name) {
  Bytes data = id + Bytes(6 - id.size(), ' ') + Bytes(4 - code.size(), ' ') + code + name +
               Bytes(16 - name.size(), ' ');
  return data + Bytes(254 - data.size(), ' ') + "\r\n";
}

class CsvImport : public DesignFormTest {
 protected:
  FrmDISK& disk() { return frmDISKSlot().object(); }
  // The table t (ID left in 6 bytes, CODE right in 4, NAME left in 16) holding `records`, open.
  void openImportTable(const std::vector<Bytes>& records = {}) {
    writeItems("t", {{u"ID", u"L", 6}, {u"CODE", u"R", 4}, {u"NAME", u"L", 16}}, records);
    begin(u"t.txt");
    s().wait(1);
  }
  // `csv` written as in.csv and imported into the open table.
  void importCsv(const Bytes& csv) {
    writeHost("in.csv", csv);
    s().call([] { readCsvIntoTable(u"T:\\in.csv"); });
    s().settle();
  }
  // The open dialog from the start screen, the table a listed in T:.
  void startInOpenDialog() {
    writeItems("a", {{u"ID", u"L", 4}}, {"1"});
    begin(u"");
    s().wait(1);
    s().key("N");
    s().wait(1);
  }
  // From the start screen, in the open dialog: the CSV button's first press, then the design of
  // items 0 .. 2 (the second right-aligned in 4 bytes) as the table T:\imp.
  void designTable() {
    startInOpenDialog();
    designAgain();
  }
  // The CSV button's first press in the open dialog and the design committed.
  void designAgain() {
    s().click(disk().Command2);
    ASSERT_TRUE(designOpen());
    s().click(d().Text1);
    typeName(u"2");
    s().key("Tab");
    at(2, 2);
    put(u"R");
    put(u"4");
    s().click(d().Text3);
    typeName(u"T:\\imp");
    s().click(d().Command1);
    s().settle();
  }
  // The CSV file chosen in the dialog's listing and the second press: returns at the reading's
  // first yield.
  void pressToRead(const Text& file) {
    s().call([this, file] {
      for (int i = 0; i < disk().File1.ListCount(); ++i)
        if (disk().File1.List(i) == file) disk().File1.setListIndex(i);
    });
    s().click(disk().Command2);
  }
};

TEST_F(CsvImport, TheDesignedTableReceivesOneRecordPerLine) {
  writeHost("in.csv", "12, \"ab,c\" ,x,y\r\n\r\nonly\r \"  sp \" ,\"\"\"\",7");
  designTable();
  // The design committed: the dialog waits for the file, the new table open and empty.
  EXPECT_FALSE(designOpen());
  EXPECT_TRUE(speech().csvAwaitsFile);
  EXPECT_FALSE(disk().Command1.Visible());
  EXPECT_FALSE(disk().cmdNOTPIM.Visible());
  EXPECT_TRUE(disk().Command2.Enabled());
  EXPECT_TRUE(disk().Command3.Enabled());
  EXPECT_EQ(disk().File1.Pattern(), u"*.csv");
  EXPECT_EQ(focused(), &disk().File1);
  EXPECT_EQ(readHost("imp.txt"), "");

  pressToRead(u"in.csv");
  ASSERT_TRUE(frmDOESlot().isLoaded());
  FrmDOE& progress = frmDOESlot().object();
  EXPECT_EQ(progress.Label1.Caption(), u"CSVﾌｧｲﾙ変換、読み込み中");
  EXPECT_FALSE(frmDISKSlot().isLoaded());
  s().call([] {});                                   // line 1 read, at the next yield
  EXPECT_EQ(progress.Label2.Caption(), u" 0%完了");  // a file shorter than 128 bytes
  s().settle();
  EXPECT_FALSE(frmDOESlot().isLoaded());
  EXPECT_EQ(readHost("imp.txt"), importedRecord("12", "ab,c", "x") + importedRecord("", "", "") +
                                     importedRecord("only", "", "") +
                                     importedRecord("  sp", "\"", "7"));
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_FALSE(speech().csvAwaitsFile);
  EXPECT_TRUE(f().Enabled());
  EXPECT_EQ(focused(), &f().txtinputbox);

  // The first edit writes its record only: the page shows the imported records.
  s().type(u"99");
  s().key("Enter");
  s().key("Down");
  EXPECT_EQ(readHost("imp.txt"), importedRecord("99", "ab,c", "x") + importedRecord("", "", "") +
                                     importedRecord("only", "", "") +
                                     importedRecord("  sp", "\"", "7"));
}

TEST_F(CsvImport, AStopKeepsTheLinesReadSoFar) {
  writeHost("in.csv", "1\r\n2\r\n3\r\n4\r\n");
  designTable();
  pressToRead(u"in.csv");
  s().call([] {});  // line 1 read, at the next yield
  s().call([] {});  // line 2
  s().click(frmDOESlot().object().Command1);
  s().settle();
  EXPECT_FALSE(frmDOESlot().isLoaded());
  EXPECT_EQ(readHost("imp.txt"), importedRecord("1", "", "") + importedRecord("2", "", ""));
  EXPECT_FALSE(speech().stopRequested);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(recordCount(storage(), kTableFile), 2);
  EXPECT_EQ(focused(), &f().txtinputbox);
}

// Lines of 127 bytes and CR LF: the share counts the 128-byte blocks begun, as the runtime counts
// a text file's place, of the file's three whole blocks.
TEST_F(CsvImport, TheProgressCountsTheBlocksBegunBeforeEachLine) {
  const Bytes line = "1,2," + Bytes(123, 'x') + "\r\n";
  writeHost("in.csv", line + line + line);
  designTable();
  pressToRead(u"in.csv");
  FrmDOE& progress = frmDOESlot().object();
  for (const char16_t* shown : {u" 0%完了", u" 67%完了", u" 100%完了"}) {
    s().call([] {});
    EXPECT_EQ(progress.Label2.Caption(), shown);
  }
  s().settle();
  EXPECT_EQ(recordCount(storage(), kTableFile), 3);
}

TEST_F(CsvImport, WithoutAChosenFileTheSecondPressBeepsAndTheNextDesignsAgain) {
  designTable();
  ASSERT_EQ(disk().File1.ListCount(), 0);
  const int before = beepsNow();
  s().click(disk().Command2);
  EXPECT_EQ(beepsNow(), before + 1);
  EXPECT_FALSE(speech().csvAwaitsFile);
  EXPECT_TRUE(frmDISKSlot().isLoaded());
  s().click(disk().Command2);
  EXPECT_TRUE(designOpen());
}

TEST_F(CsvImport, CancellingTheDesignBringsTheDialogBackToItsFirstStep) {
  startInOpenDialog();
  s().click(disk().Command2);
  ASSERT_TRUE(designOpen());
  s().key("Esc");
  EXPECT_FALSE(designOpen());
  EXPECT_EQ(disk().File1.Pattern(), u"k?*.txt");
  for (platform::ui::CommandButton* b :
       {&disk().Command1, &disk().Command2, &disk().Command3, &disk().cmdNOTPIM})
    EXPECT_TRUE(b->Enabled()) << b->name();
  EXPECT_FALSE(speech().csvAwaitsFile);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(focused(), &disk().Command3);
}

// A CSV file read into the name of an existing table overwrites it: none of the old records stay
// behind the new ones, whether the reading ends or is stopped.
TEST_F(CsvImport, TheImportReplacesEveryRecordOfATableOfTheSameName) {
  std::vector<Bytes> old;
  for (int n = 1; n <= 10; ++n) old.push_back("old" + std::to_string(n));
  openImportTable(old);
  importCsv("a,b,c\r\nd,e,f");
  EXPECT_EQ(readHost("t.txt"), importedRecord("a", "b", "c") + importedRecord("d", "e", "f"));
  EXPECT_EQ(recordCount(storage(), kTableFile), 2);
  EXPECT_TRUE(tableOpen());

  writeHost("more.csv", "1\r\n2\r\n3\r\n");
  s().call([] { readCsvIntoTable(u"T:\\more.csv"); });
  s().click(frmDOESlot().object().Command1);
  s().settle();
  EXPECT_EQ(readHost("t.txt"), "");
}

// A CSV file read into the name of an existing table: the design's commit leaves both of the
// table's files as they are, and ending there shows the table as its files hold it.
TEST_F(CsvImport, EndingAfterTheDesignKeepsAnExistingTableWhole) {
  writeItems("imp", {{u"OLD", u"R", 20}}, {"old1", "old2"});
  const std::string oldRecords = readHost("imp.txt"), oldDesign = readHost("Kimp.txt");
  designTable();
  EXPECT_EQ(readHost("imp.txt"), oldRecords);
  EXPECT_EQ(readHost("Kimp.txt"), oldDesign);
  s().click(disk().Command3);
  EXPECT_EQ(readHost("imp.txt"), oldRecords);
  EXPECT_EQ(readHost("Kimp.txt"), oldDesign);
  EXPECT_EQ(storage().itemCount, 0);
  EXPECT_EQ(storage().itemName[0], u"OLD");
  EXPECT_EQ(storage().itemWidth[0], 20);
}

// The import then replaces the existing table's records and design together.
TEST_F(CsvImport, TheImportReplacesAnExistingTablesDesignWithItsRecords) {
  writeItems("imp", {{u"OLD", u"R", 20}}, {"old1", "old2"});
  const std::string oldDesign = readHost("Kimp.txt");
  writeHost("in.csv", "1,2,x\r\n");
  designTable();
  pressToRead(u"in.csv");
  s().settle();
  EXPECT_EQ(readHost("imp.txt"), importedRecord("1", "2", "x"));
  EXPECT_NE(readHost("Kimp.txt"), oldDesign);
  EXPECT_EQ(hostNames(),
            (std::vector<std::string>{"Ka.txt", "Kimp.txt", "a.txt", "imp.txt", "in.csv"}));
  s().call([] { readItemFile(storage(), u"\\imp.txt", u"T"); });
  EXPECT_EQ(storage().itemCount, 2);
  EXPECT_EQ(storage().itemAlign[1], u"R");
  EXPECT_EQ(storage().itemWidth[1], 4);
}

// An import that cannot write its records (a full disk) is told as a full disk and leaves the
// table's two files as they were, with no work file beside them.
TEST_F(CsvImport, AnImportOnAFullDiskIsToldAndLeavesTheTable) {
  openImportTable({"old1", "old2"});
  const std::string oldRecords = readHost("t.txt"), oldDesign = readHost("Kt.txt");
  writeHost("in.csv", "1,2,x\r\n3,4,y\r\n");
  {
    zob_test::FileSizeLimit fullAfterOneRecord(kRecordDataBytes + 2);
    s().call([] { readCsvIntoTable(u"T:\\in.csv"); });
    s().settle();
  }
  const auto [title, message] = closeMessage();
  EXPECT_EQ(title, u"実行時エラー");
  EXPECT_NE(message.find(u"ディスクの空きがありません"), Text::npos) << platform::toUtf8(message);
  EXPECT_EQ(readHost("t.txt"), oldRecords);
  EXPECT_EQ(readHost("Kt.txt"), oldDesign);
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"Kt.txt", "in.csv", "t.txt"}));
}

// A line longer than a line may be stops the import, told with its number, and leaves the table's
// two files as they were, with no work file beside them; a line of exactly that length is read.
TEST_F(CsvImport, ALineTooLongIsToldAndLeavesTheTable) {
  const size_t longest = 4 * 1024 * 1024;
  openImportTable({"old1", "old2"});
  const std::string oldRecords = readHost("t.txt"), oldDesign = readHost("Kt.txt");
  importCsv("1,2,x\n3,4," + Bytes(longest - 4, 'y') + "\r\n5,6," + Bytes(longest - 3, 'z'));
  EXPECT_EQ(closeMessage().second, u"3行目が4194304ﾊﾞｲﾄを超えるため、CSVﾌｧｲﾙを読み込めません");
  EXPECT_EQ(readHost("t.txt"), oldRecords);
  EXPECT_EQ(readHost("Kt.txt"), oldDesign);
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"Kt.txt", "in.csv", "t.txt"}));
  importCsv("1,2,x\n3,4," + Bytes(longest - 4, 'y'));
  EXPECT_EQ(readHost("t.txt"),
            importedRecord("1", "2", "x") + importedRecord("3", "4", "yyyyyyyyyyyyyyyy"));
}

// An import refused into the table its design made leaves nothing of that table: the user is
// back in the open dialog with no table, as before the import.
TEST_F(CsvImport, ARefusedImportIntoANewTableLeavesNoTable) {
  writeHost("in.csv", "1,2,x\n3,4," + Bytes(4 * 1024 * 1024, 'y') + "\r\n");
  designTable();
  ASSERT_EQ(readHost("imp.txt"), "");
  pressToRead(u"in.csv");
  s().settle();
  EXPECT_EQ(closeMessage().second, u"2行目が4194304ﾊﾞｲﾄを超えるため、CSVﾌｧｲﾙを読み込めません");
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"Ka.txt", "a.txt", "in.csv"}));
  EXPECT_FALSE(tableOpen());
  EXPECT_TRUE(storage().filePath.empty());
  ASSERT_TRUE(frmDISKSlot().isLoaded());
  EXPECT_TRUE(disk().Visible());
  EXPECT_TRUE(disk().Command1.Visible());
}

// Files as spreadsheets and this system's host write them: quoted fields, lines ending in LF
// alone, UTF-8 after a byte order mark.
TEST_F(CsvImport, FilesAsSpreadsheetsWriteThem) {
  const Bytes name = platform::toBytes(u"田中");
  struct Case {
    const char* what;
    Bytes csv;
    Bytes records;
  };
  const Case cases[] = {
      {"CR LF", "1,2,x\r\n3,4,y", importedRecord("1", "2", "x") + importedRecord("3", "4", "y")},
      {"LF alone", "1,2,x\n3,4,y\n", importedRecord("1", "2", "x") + importedRecord("3", "4", "y")},
      {"LF alone, an empty line", "1\n\n3\n",
       importedRecord("1", "", "") + importedRecord("", "", "") + importedRecord("3", "", "")},
      {"quoted comma and quote", "\"1,2\",\"a\"\"b\",\"Tanaka, Taro\"\r\n",
       importedRecord("1,2", "a\"b", "Tanaka, Taro")},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + platform::toUtf8(u"7,1,田中\n8,2,ｱ"),
       importedRecord("7", "1", name) + importedRecord("8", "2", platform::toBytes(u"ｱ"))},
      {"CP932 after the UTF-8 mark, as an editor may save it",
       "\xEF\xBB\xBF"
       "7,1," +
           name + "\r\n8,2," + platform::toBytes(u"ｱ"),
       importedRecord("7", "1", name) + importedRecord("8", "2", platform::toBytes(u"ｱ"))},
      {"a mark only at the start", "1,2," + name + "\r\n\xEF\xBB\xBF",
       importedRecord("1", "2", name) + importedRecord("\xEF\xBB\xBF", "", "")},
  };
  openImportTable();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    importCsv(c.csv);
    EXPECT_EQ(readHost("t.txt"), c.records);
  }
}

// A file of lines ending in LF alone, longer than a batch of lines: every line lands in its own
// record, in order, across the batches cut from one line as Line Input reads it.
TEST_F(CsvImport, LinesEndingInLineFeedsLandInOrderAcrossBatches) {
  Bytes csv;
  Bytes expected;
  for (int n = 0; n < 20000; ++n) {
    csv += std::to_string(n) + "," + std::to_string(n % 7) + "\n";
    expected += importedRecord(std::to_string(n), std::to_string(n % 7), "");
  }
  openImportTable();
  importCsv(csv);
  EXPECT_TRUE(readHost("t.txt") == expected);  // too long to be shown when they differ
  EXPECT_EQ(recordCount(storage(), kTableFile), 20000);
}

// Lines over several blocks of the file, the records of each block's lines made together: every
// line lands in its own record, in order.
TEST_F(CsvImport, ManyLinesLandInOrderAcrossTheFilesBlocks) {
  Bytes csv;
  Bytes expected;
  for (int n = 0; n < 30000; ++n) {
    const Bytes id = std::to_string(n);
    const Bytes name = Bytes(1 + n % 13, static_cast<char>('a' + n % 26));
    csv += id + "," + std::to_string(n % 97) + "," + name + Bytes(n % 50, ' ') + "\r\n";
    expected += importedRecord(id, std::to_string(n % 97), name);
  }
  csv += Bytes(2 * 1024 * 1024 - csv.size() % (1024 * 1024), 'z');  // a last line past a block
  expected += importedRecord("zzzzzz", "", "");
  openImportTable();
  importCsv(csv);
  EXPECT_TRUE(readHost("t.txt") == expected);  // too long to be shown when they differ
  EXPECT_EQ(recordCount(storage(), kTableFile), 30001);
}

}  // namespace
}  // namespace zob
