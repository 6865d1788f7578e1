// Exporting the open table for other programs, as the user does it from the file menu: the CSV
// window and the trimmed-text window, what they write beside the table, and what Cancel leaves.

#include "files/table_export.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../shell/menu_fixture.h"
#include "files/csv_import.h"
#include "files/frm_csv.h"
#include "files/frm_wpc.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

class Export : public MenuTest {
 protected:
  // The table x: item 0 right-aligned in 5 bytes, item 1 left-aligned in 2.
  void openTable(const std::vector<Bytes>& records) {
    writeItems("x", {{u"ID", u"R", 5}, {u"NAME", u"L", 2}}, records);
    begin(u"x.txt");
    s().wait(1);
  }
  FrmCSV& csv() { return frmCSVSlot().object(); }
  FrmWPC& wpc() { return frmWPCSlot().object(); }
  std::vector<std::string> sortedNames() {
    std::vector<std::string> names = hostNames();
    std::sort(names.begin(), names.end());
    return names;
  }
  void runCsv() {
    s().menu(f().mnuCSV);
    s().click(csv().Command1);
    s().settle();
  }
  void runWpc(int option) {
    s().menu(f().mnuWPF);
    if (option == 1) s().click(wpc().Check1);
    if (option == 2) s().click(wpc().Check2);
    s().click(wpc().Command1);
    s().settle();
  }
};

TEST_F(Export, CsvQuotesEveryCellAsStoredWithACommaAfterEachField) {
  openTable({"   12ab", "  345", "     xy"});
  s().call([] { setRange(2, 2, 2, 0, 1); });  // a record range plays no part
  s().menu(f().mnuCSV);
  EXPECT_EQ(activeForm(), &csv());
  EXPECT_EQ(csv().Caption(), u"CSVファイルの作成");
  s().wait(1);
  s().click(csv().Command1);
  s().settle();
  EXPECT_EQ(readHost("x.csv"), "\"   12\",\"ab\",\r\n\"  345\",\"  \",\r\n\"     \",\"xy\",\r\n");
  const auto& said = s().journal();
  EXPECT_TRUE(std::any_of(said.begin(), said.end(),
                          [](const Text& t) { return t.find(u"作業終了しました") != Text::npos; }));
  EXPECT_FALSE(frmCSVSlot().isLoaded());
  EXPECT_EQ(focused(), &f().txtinputbox);
  EXPECT_EQ(sortedNames(), (std::vector<std::string>{"Kx.txt", "x.csv", "x.txt"}));
}

// Cells holding commas, double quotes and blanks come back as they were when the export is read
// in again.
TEST_F(Export, CsvReadInAgainGivesBackEveryCell) {
  writeItems("x", {{u"ID", u"R", 5}, {u"NAME", u"L", 8}},
             {"1,000\"hi\", x ", "  \"\"\"a,,b    ", "   12" + platform::toBytes(u"全角") + "    ",
              "             ", " \"1\" \" ,\"\"  \""});
  begin(u"x.txt");
  s().wait(1);
  const std::string table = readHost("x.txt");
  runCsv();
  EXPECT_EQ(readHost("x.csv").substr(0, 23), "\"1,000\",\"\"\"hi\"\", x \",\r\n");
  s().call([] { readCsvIntoTable(u"T:\\x.csv"); });
  s().settle();
  EXPECT_EQ(readHost("x.txt"), table);
}

// An export killed on the way left its work file beside the target: the next export removes it.
TEST_F(Export, AnExportRemovesWhatAKilledExportLeft) {
  openTable({"   12ab"});
  writeHost("x.csv.~zw0", std::string(500, 'x'));
  runCsv();
  EXPECT_EQ(readHost("x.csv"), "\"   12\",\"ab\",\r\n");
  EXPECT_EQ(sortedNames(), (std::vector<std::string>{"Kx.txt", "x.csv", "x.txt"}));
}

TEST_F(Export, CsvOfATableWithoutRecordsIsEmpty) {
  openTable({});
  runCsv();
  EXPECT_EQ(readHost("x.csv"), "");
}

// Neither option breaks a line only after a record that ended in two blanks (the data part of
// 7 bytes, trailing blanks cut); the options never or always break.
TEST_F(Export, TrimmedTextBreaksLinesByTheOptions) {
  struct Case {
    int option;  // 0 none, 1 Check1, 2 Check2
    bool range;  // records 2 .. 4 designated (from the higher end)
    std::string text;
  };
  const Case cases[] = {
      {0, false, "ab\r\nabcdefgabcdefhi\r\n\r\n"},
      {1, false, "ababcdefgabcdefhi"},
      {2, false, "ab\r\nabcdefg\r\nabcdef\r\nhi\r\n\r\n"},
      {0, true, "abcdefgabcdefhi\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    writeItems("w", {{u"A", u"L", 3}, {u"B", u"L", 4}}, {"ab", "abcdefg", "abcdef", "hi", ""});
    begin(u"w.txt");
    s().wait(1);
    if (c.range) s().call([] { setRange(2, 4, 2, 0, 1); });
    runWpc(c.option);
    EXPECT_EQ(readHost("w.doc"), c.text);
    EXPECT_FALSE(frmWPCSlot().isLoaded());
    EXPECT_EQ(focused(), &f().txtinputbox);
  }
}

TEST_F(Export, TheTrimmedTextOptionsExcludeEachOtherAndSayTheirState) {
  openTable({"    1ab"});
  s().menu(f().mnuWPF);
  EXPECT_EQ(wpc().Caption(), u"行末スペースカットﾌｧｲﾙ作成");
  s().click(wpc().Check1);
  EXPECT_EQ(lastSaid(), u"チェック､すべて改行復帰はつけないﾁｪｯｸﾎﾞｯｸｽ。｡.");
  s().click(wpc().Check2);
  EXPECT_EQ(wpc().Check1.Value(), 0);
  EXPECT_EQ(wpc().Check2.Value(), 1);
  EXPECT_EQ(lastSaid(), u"チェック､すべて記録末に改行復帰ﾁｪｯｸﾎﾞｯｸｽ。｡.");
  s().call([this] { wpc().Check1.SetFocus(); });
  s().key("Enter");  // Enter ticks a clear box and clears the other
  EXPECT_EQ(wpc().Check1.Value(), 1);
  EXPECT_EQ(wpc().Check2.Value(), 0);
  s().key("Enter");
  EXPECT_EQ(wpc().Check1.Value(), 0);
}

// Cancel before Run touches no file; Cancel while Run writes gives the export up: an earlier
// export of that name stays as it was, and no work file remains.
TEST_F(Export, CancelKeepsAnEarlierExport) {
  struct Case {
    const char* what;
    bool csvWindow;
    bool duringRun;
  };
  const Case cases[] = {
      {"CSV before Run", true, false},
      {"CSV during Run", true, true},
      {"text before Run", false, false},
      {"text during Run", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable({"    1ab", "    2cd"});
    const std::string file = c.csvWindow ? "x.csv" : "x.doc";
    std::filesystem::remove(host("x.csv"));
    std::filesystem::remove(host("x.doc"));
    writeHost(file, "earlier");
    s().menu(c.csvWindow ? f().mnuCSV : f().mnuWPF);
    platform::ui::CommandButton& run = c.csvWindow ? csv().Command1 : wpc().Command1;
    if (c.duringRun) s().click(run);  // returns at Run's first yield
    s().key("Esc");
    s().settle();
    EXPECT_FALSE(frmCSVSlot().isLoaded());
    EXPECT_FALSE(frmWPCSlot().isLoaded());
    EXPECT_EQ(readHost(file), "earlier");
    EXPECT_EQ(sortedNames(), (std::vector<std::string>{"Kx.txt", file, "x.txt"}));
    EXPECT_EQ(focused(), &f().txtinputbox);
  }
}

// More records than the exports take at a time, the last batch short: every line in its place.
TEST_F(Export, ManyRecordsComeOutInOrderAcrossBatches) {
  std::vector<Bytes> records;
  std::string csvText;
  std::string plainText;
  for (int r = 1; r <= 40001; ++r) {  // two whole batches and a short one
    const std::string id = std::to_string(r);
    const std::string name = r % 3 == 0 ? "" : std::string(1, static_cast<char>('a' + r % 26));
    records.push_back(Bytes(5 - id.size(), ' ') + id + name);
    plainText += records.back() + "\r\n";
  }
  for (const Bytes& record : records) {
    const Bytes cells = record + Bytes(7 - record.size(), ' ');
    csvText += "\"" + cells.substr(0, 5) + "\",\"" + cells.substr(5, 2) + "\",\r\n";
  }
  openTable(records);
  runCsv();
  EXPECT_TRUE(readHost("x.csv") == csvText);  // too long to be shown when they differ
  runWpc(2);
  EXPECT_TRUE(readHost("x.doc") == plainText);
}

// While Run writes, the windows show record numbers as Str shows them: the CSV window the record
// written last, the trimmed-text window the one it is about to write out of the records' count.
// The number gains a digit past nine.
TEST_F(Export, TheWindowsShowTheRecordsBeingWritten) {
  std::vector<Bytes> records;
  for (int r = 1; r <= 11; ++r) records.push_back(Bytes(4, ' ') + std::to_string(r % 10) + "ab");
  for (const bool csvWindow : {true, false}) {
    SCOPED_TRACE(csvWindow);
    openTable(records);
    s().menu(csvWindow ? f().mnuCSV : f().mnuWPF);
    const platform::ui::Label& shown = csvWindow ? csv().Label2 : wpc().Label2;
    s().click(csvWindow ? csv().Command1 : wpc().Command1);  // returns at Run's first yield
    for (int r = 1; r <= 11; ++r) {
      if (csvWindow)
        EXPECT_EQ(shown.Caption(), r == 1 ? Text() : platform::Str(r - 1));
      else
        EXPECT_EQ(shown.Caption(), platform::Str(r) + u"/ 11");
      s().call([] {});
    }
    s().settle();
  }
}

TEST(RecordNumberText, CountsAsStrShowsEachNumber) {
  for (const long first : {0L, 1L, 8L, 98L, 999L, 123456789L}) {
    RecordNumberText number(first, u"/ 7");
    for (long n = first; n < first + 13; ++n, number.countUp()) {
      EXPECT_EQ(number.text(), platform::Str(static_cast<double>(n)) + u"/ 7");
    }
  }
}

// Both exports from the file menu by keys, as the user hears them.
TEST(ExportScenario, CsvThenTrimmedTextWithoutLineBreaks) {
  zob_test::expectGoldenRun("export_csv_and_text", "--drive D=. 'D:\\t.txt'");
}

}  // namespace
}  // namespace zob
