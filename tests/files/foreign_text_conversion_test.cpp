// Turning a foreign text file into a table, as the user does it: the file menu's conversion, the
// file chosen in the open dialog listing every file, the name the output dialog proposes, and
// what the user finds afterwards, or after a stop, a refusal or a failure.

#include "files/foreign_text_conversion.h"

#include <filesystem>
#include <string>
#include <vector>

#include "../shell/menu_fixture.h"
#include "files/form_hozon.h"
#include "files/frm_disk.h"
#include "speech/frm_doe.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

constexpr char16_t kDone[] =
    u"T:\\report_ZOB.txtというzobﾍﾟﾙﾅﾌｧｲﾙが作成されました｡次にこのﾌｧｲﾙが表示されますが、項目"
    u"区切りは不適切なものです｡ﾌｧｲﾙデザインの変更操作をして､項目の区切り幅などを設定して下さい。";

Bytes recordLine(const Bytes& data) {
  return data + Bytes(254 - data.size(), ' ') + "\r\n";
}

// The range fixture's table t (12 records) open from T:\, beside foreign text files.
class Conversion : public MenuTest {
 protected:
  FormHOZON& output() { return formHOZONSlot().object(); }
  FrmDISK& source() { return frmDISKSlot().object(); }
  // The file menu's conversion confirmed, `file` chosen in the listing of every file and Enter:
  // returns with the output dialog proposing its name.
  void chooseSource(const Text& file) {
    s().menu(f().mnuCPIM);
    s().key("Enter");
    s().settle();
    ASSERT_TRUE(frmDISKSlot().isLoaded());
    s().call([this, file] {
      FrmDISK& d = source();
      for (int i = 0; i < d.File1.ListCount(); ++i)
        if (d.File1.List(i) == file) d.File1.setListIndex(i);
    });
    s().key("Enter");
    s().settle();
  }
  // Execute twice: the name completed, then the conversion run.
  void execute() {
    s().key("Enter");
    s().key("Enter");
    s().settle();
  }
  // Table t still current, its data file open as #1, its records as they were.
  void expectTableTCurrent(const std::string& records) {
    EXPECT_EQ(storage().filePath, u"\\t.txt");
    EXPECT_EQ(storage().itemCount, 9);
    EXPECT_TRUE(tableOpen());
    EXPECT_EQ(readHost("t.txt"), records);
  }
};

TEST_F(Conversion, EveryLineBecomesRecordsOfANewTableThatIsThenCurrent) {
  open();
  // Lines end at CR LF, a lone CR or a lone LF; the last needs no end.
  writeHost("report.csv", "abc\r\n\r\nx\ny\n\nw\n\r" + std::string(600, 'z'));
  chooseSource(u"report.csv");
  EXPECT_EQ(output().RichTextBox1.Text(), u"T:\\report_ZOB");
  EXPECT_EQ(output().Label2.Caption(), u"同名の既存ファイルがある場合上書きされます");
  execute();
  EXPECT_EQ(closeMessage(), (std::pair<Text, Text>(u"作業終了ﾒｯｾ-ｼﾞ", kDone)));
  EXPECT_EQ(readHost("report_ZOB.txt"),
            recordLine("abc") + recordLine("") + recordLine("x") + recordLine("y") +
                recordLine("") + recordLine("w") + recordLine(std::string(253, 'z')) +
                recordLine(std::string(253, 'z')) + recordLine(std::string(94, 'z')));
  EXPECT_EQ(readHost("kreport_ZOB.txt"),
            "100  ' ,  ,\\report_ZOB.txt, 0 \r\n1000 ' 0,  L\r\n2000 ' 254\r\n");
  EXPECT_EQ(readHost("report.csv"), "abc\r\n\r\nx\ny\n\nw\n\r" + std::string(600, 'z'));
  EXPECT_EQ(storage().filePath, u"\\report_ZOB.txt");
  EXPECT_EQ(storage().itemCount, 0);
  EXPECT_EQ(storage().itemWidth[0], 254);
  EXPECT_EQ(recordCount(storage(), kTableFile), 9);
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_FALSE(formHOZONSlot().isLoaded());
  EXPECT_FALSE(frmDISKSlot().isLoaded());
  EXPECT_FALSE(frmDOESlot().isLoaded());
  EXPECT_TRUE(f().Enabled());
}

// The old file is replaced whole: none of its records remain after the new ones.
TEST_F(Conversion, AnOlderTableOfThatNameIsReplacedWhole) {
  open();
  writeHost("report.csv", "one\r\n");
  writeHost("report_ZOB.txt", recordLine("old 1") + recordLine("old 2") + recordLine("old 3"));
  chooseSource(u"report.csv");
  execute();
  closeMessage();
  EXPECT_EQ(readHost("report_ZOB.txt"), recordLine("one"));
  EXPECT_EQ(recordCount(storage(), kTableFile), 1);
}

// A stop in the progress window: no new table, the old one current, the dialog usable.
TEST_F(Conversion, AStopLeavesNoOutputAndTheTableCurrent) {
  open();
  const std::string table = readHost("t.txt");
  writeHost("report.csv", "one\r\ntwo\r\nthree\r\n");
  chooseSource(u"report.csv");
  s().key("Enter");
  s().key("Enter");  // returns at the conversion's first yield
  ASSERT_TRUE(frmDOESlot().isLoaded());
  EXPECT_EQ(frmDOESlot().object().Label1.Caption(), u"ﾍﾟﾙﾅﾌｧｲﾙ変換中");
  EXPECT_EQ(frmDOESlot().object().Label2.Caption(), u" 0%完了");
  s().click(frmDOESlot().object().Command1);
  s().settle();
  EXPECT_FALSE(frmDOESlot().isLoaded());
  EXPECT_FALSE(frmOKSlot().isLoaded());
  std::vector<std::string> names = hostNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Kt.txt", "report.csv", "t.txt"}));
  expectTableTCurrent(table);
  ASSERT_TRUE(formHOZONSlot().isLoaded());
  EXPECT_TRUE(output().Command1.Enabled());
  EXPECT_EQ(sheet().job, Job::kConvertText);
}

// The window's record is the last one of a line after whose yield the share read has moved: the
// share counts the 128-byte blocks begun, of the file's length, and may pass 100.
TEST_F(Conversion, TheWindowShowsTheLastRecordOfALineWhereTheShareMoved) {
  open();
  // 613 bytes: the lines begin at 0, 5, 607 and 610, in blocks 0, 1, 5 and 5.
  writeHost("report.csv", "abc\r\n" + std::string(600, 'x') + "\r\nd\r\ne\r\n");
  chooseSource(u"report.csv");
  s().key("Enter");
  s().key("Enter");  // returns at the conversion's first yield
  FrmDOE& progress = frmDOESlot().object();
  const Text blanks(254, u' ');
  const Text shown[] = {
      u"abc" + blanks.substr(3),           // 21%
      Text(94, u'x') + blanks.substr(94),  // 104%
      u"d" + blanks.substr(1),             // 104% still at the line after it
  };
  for (const Text& record : shown) {
    s().call([] {});
    EXPECT_EQ(progress.Label1.Caption(), record);
    EXPECT_EQ(progress.Label2.Caption(), u" 0%完了");  // none of them a multiple of ten
  }
  s().settle();
  closeMessage();
  EXPECT_EQ(recordCount(storage(), kTableFile), 6);
}

// Refusals and failures: each told (or beeped), nothing written, the table current, the dialog
// there for another name.
TEST_F(Conversion, RefusalsAndFailuresWriteNothingAndKeepTheTable) {
  struct Case {
    const char* what;
    Text name;  // typed over the proposal; empty keeps it
    bool removeSource;
    Text title, message;  // an empty message: a beep only
  };
  const Case cases[] = {
      {"the output is the source", u"T:\\LETTER", false, u"", u""},
      {"the source is gone", u"", true, u"", u"ﾌｧｲﾙがオープンできません。ﾌｧｲﾙ名を確認してください"},
      {"no such folder", u"T:\\nowhere\\out", false, u"出力ﾌｧｲﾙが開けない",
       u"出力ﾌｧｲﾙが開けません。もう一度確認してください"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    const std::string table = readHost("t.txt");
    writeHost("letter.txt", "dear\r\n");
    chooseSource(u"letter.txt");
    if (!c.name.empty()) s().call([this, &c] { output().setNameText(c.name); });
    if (c.removeSource) std::filesystem::remove(host("letter.txt"));
    const int beepsBefore = beeps();
    execute();
    if (c.message.empty()) {
      EXPECT_EQ(beeps(), beepsBefore + 2);  // the name completed, then the refusal
      EXPECT_FALSE(frmOKSlot().isLoaded());
    } else {
      EXPECT_EQ(closeMessage(), (std::pair<Text, Text>(c.title, c.message)));
    }
    EXPECT_FALSE(std::filesystem::exists(host("letter_ZOB.txt")));
    EXPECT_FALSE(std::filesystem::exists(host("kletter_ZOB.txt")));
    if (!c.removeSource) {
      EXPECT_EQ(readHost("letter.txt"), "dear\r\n");
    }
    expectTableTCurrent(table);
    EXPECT_TRUE(formHOZONSlot().isLoaded());
  }
}

// The conversion from the file menu by keys, as the user hears it.
TEST(ConversionScenario, ALetterBecomesATableOfItsLines) {
  zob_test::expectGoldenRun("convert_text_file", "--drive D=. 'D:\\t.txt'");
}

}  // namespace
}  // namespace zob
