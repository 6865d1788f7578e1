// The cross tabulation run from the correlation window opened through the menu: the results file
// byte for byte, the viewer and the speech while it runs, its end, a stop between pairs, the
// designated range of any kind and the results path of Label4.

#include "stats_correlation/cross_tabulation_job.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "../sheet/sheet_test_fixture.h"
#include "report_body.h"
#include "sheet/sheet_state.h"
#include "speech/speech_state.h"
#include "stats_correlation/frm_rp.h"
#include "storage/storage_state.h"
#include "support/said.h"
#include "viewers/frm_help.h"
#include "viewers/frm_outf.h"

namespace zob {
namespace {

const Text kHeaderTitle = u"クロス集計";

// The second item's cells in turn: categories 1 to 3, blanks, halves rounded to even, text and
// a value below 0, which count in category 0.
const char* const kThirdCells[] = {"  1", "  2", "  3", "   ", "2.5", "3.5", "  x", " -1"};

// Items 0 ID, 1 A, 2 B, 3 C (each R 3 but the ID, R 4). A and B cross as 10 (1, 1), 20 (2, 1),
// 30 (1, 2) and 40 (2, 2) in this record order; C takes kThirdCells in turn.
std::vector<Bytes> hundredRecords() {
  std::vector<Bytes> records;
  const struct {
    int count;
    const char* a;
    const char* b;
  } blocks[] = {{10, "  1", "  1"}, {20, "  2", "  1"}, {30, "  1", "  2"}, {40, "  2", "  2"}};
  for (const auto& block : blocks) {
    for (int k = 0; k < block.count; ++k) {
      const size_t n = records.size() + 1;
      char id[8];
      std::snprintf(id, sizeof id, "%4zu", n);
      records.push_back(Bytes(id) + block.a + block.b + kThirdCells[n % std::size(kThirdCells)]);
    }
  }
  return records;
}

class CrossTabulationWindow : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    writeItems("t", {{u"ID", u"R", 4}, {u"A", u"R", 3}, {u"B", u"R", 3}, {u"C", u"R", 3}},
               hundredRecords());
    begin(u"t.txt");
    s().wait(1);
    s().menu(f().mnuCROS);
    s().wait(1);
  }
  FrmRP& form() { return frmRPSlot().object(); }
  FrmHelp& viewer() { return frmHelpSlot().object(); }
  void mark(std::initializer_list<int> items, const char16_t* mark) {
    s().call([&] {
      for (int item : items) form().Grid1.setRow(item), form().Grid1.setText(mark);
    });
  }
  std::string kekka() { return readHost("KEKKA.TXT"); }
  std::string reportBody() { return reportAfterHeader(kekka()); }
  static Bytes toBytes(const Text& text) { return platform::toBytes(text); }
  // Whether `said` was said, with the end mark, since the journal had `from` entries.
  bool saidSince(size_t from, const Text& said) {
    const auto& journal = s().journal();
    return std::find(journal.begin() + from, journal.end(), said + kEndMark) != journal.end();
  }
  // The lines of the results file that begin a pair's report.
  std::vector<Bytes> pairLines() {
    std::vector<Bytes> lines;
    std::istringstream in(kekka());
    for (std::string line; std::getline(in, line);)
      if (line.starts_with(toBytes(u"■"))) lines.push_back(line.substr(0, line.size() - 1));
    return lines;
  }
};

TEST_F(CrossTabulationWindow,
       EveryPairOfGroupOneIntoTheResultsFileThenTheWindowsCloseKeepingTheRange) {
  writeHost("KEKKA.TXT", "earlier\r\n");
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 2;
    sh.rangeFirstRecord = 1;
    sh.rangeLastRecord = 100;
  });
  mark({1, 2, 3}, u"1");
  s().click(form().Command1);
  s().settle();
  const std::string all = kekka();
  ASSERT_TRUE(all.starts_with("earlier\r\n" + toBytes(u"クロス集計\r\nﾌｧｲﾙ名:\\t.txt\r\n")));
  const size_t dateAt = all.find("\\t.txt\r\n") + 8;
  EXPECT_EQ(all.substr(dateAt + 10, 4), "    ") << "the time in the next print zone";
  const std::string body = all.substr(all.find("\r\n", dateAt) + 2);
  EXPECT_EQ(body, expectedReport("cross_three_items.expected"));
  EXPECT_FALSE(frmRPSlot().isLoaded());
  EXPECT_FALSE(frmOUTFSlot().isLoaded());
  EXPECT_FALSE(frmHelpSlot().isLoaded()) << "the report is not shown";
  EXPECT_FALSE(fs_->isOpen(2));
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(sheet().rangeKind, 2);
  EXPECT_EQ(storage().otherPath, u"") << "the results file is not the viewer's";
}

TEST_F(CrossTabulationWindow, TheViewerShowsTheHeaderAndOnePairAndThePairsAreSpoken) {
  const size_t from = s().journal().size();
  mark({1, 2}, u"1");
  mark({3}, u"2");
  s().call([] { frmRP().Check1.setValue(1); });
  s().click(form().Command1);  // returns at the yield before the pairs of item 1
  ASSERT_TRUE(viewer().Visible());
  EXPECT_EQ(viewer().Caption(), u"クロス集計結果");
  EXPECT_FALSE(viewer().Command1.Enabled());
  const Text viewerText = viewer().RichTextBox1.Text();
  ASSERT_TRUE(viewerText.starts_with(u"クロス集計\r\nﾌｧｲﾙ名:\\t.txt\r\n"));
  const Text header = viewerText;
  EXPECT_EQ(header.substr(header.size() - 11, 1), u" ") << "the date, a blank and the time";
  EXPECT_EQ(header.substr(header.size() - 8, 1), u":");
  s().wait(1);
  s().call([] {});  // the first pair crossed
  EXPECT_EQ(viewer().RichTextBox1.Text(), header + u"■ 1:A× 3:C\r\n");
  EXPECT_TRUE(saidSince(from, u"ｺｳﾓｸ 1と 3のｸﾛｽ実行中"));
  s().wait(1);
  s().settle();
  EXPECT_TRUE(saidSince(from, u"ｺｳﾓｸ 1と 3のｸﾛｽ終了"));
  EXPECT_EQ(pairLines(), (std::vector<Bytes>{toBytes(u"■ 1:A× 3:C"), toBytes(u"■ 2:B× 3:C")}));
}

TEST_F(CrossTabulationWindow, AStopDuringTheThirdPairEndsTheFileWithItsReport) {
  mark({1, 2, 3}, u"1");
  s().click(form().Command1);  // at the yield before the pairs of item 1
  s().call([] {});             // after (1, 2)
  s().call([] {});             // after (1, 3)
  s().call([] {});             // before the pairs of item 2
  s().call([] {});             // after (2, 3): the stop pressed while it ran is taken here
  s().click(form().Command2);
  s().settle();
  EXPECT_EQ(pairLines(), (std::vector<Bytes>{toBytes(u"■ 1:A× 2:B"), toBytes(u"■ 1:A× 3:C"),
                                             toBytes(u"■ 2:B× 3:C")}));
  const std::string body = reportBody();
  EXPECT_TRUE(body.ends_with("------+------+------+\r\n" + toBytes(u"強制終了!!") + "\r\n"))
      << "the third pair's last block whole, then the stop";
  EXPECT_FALSE(frmHelpSlot().isLoaded());
  EXPECT_FALSE(frmRPSlot().isLoaded());
  EXPECT_FALSE(fs_->isOpen(2));
  EXPECT_EQ(sheet().job, Job::kNone);
}

// Any designated range gives the run its records: a cell block over records 1 to 30 leaves A
// and B one row of category 1 with nothing to test.
TEST_F(CrossTabulationWindow, ARangeOfAnyKindGivesTheRecordsAndLabel4TheFile) {
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 1;
    sh.rangeFirstRecord = 1;
    sh.rangeLastRecord = 30;
    sh.rangeFirstItem = 1;
    sh.rangeLastItem = 1;
    frmRP().Label4.setCaption(u"  T:\\sub\\KEKKA.TXT ");
  });
  std::filesystem::create_directory(host("sub"));
  mark({1, 2}, u"1");
  s().click(form().Command1);
  s().settle();
  const std::string report = readHost("sub/KEKKA.TXT");
  EXPECT_NE(report.find(toBytes(u"計  |  10|  20|  30|\r\n")), std::string::npos) << report;
  EXPECT_NE(report.find("--------------------\r\n\r\n\r\n" + toBytes(u"横合計")), std::string::npos)
      << "an empty test line";
  EXPECT_FALSE(std::filesystem::exists(host("KEKKA.TXT")));
  EXPECT_EQ(sheet().rangeKind, 1);
}

}  // namespace
}  // namespace zob
