// The data printing window as the user meets it from the print menu command (F9): its range
// choices, a ruled listing with the item header line for line, plain lines of an item range,
// the rewriting of the range bounds by "すべて印字", the stop at a yield, cancel, and a printer
// that fails.

#include "scoring/frm_print.h"

#include <filesystem>
#include <memory>

#include "../shell/menu_fixture.h"
#include "../support/printed_lines.h"
#include "../support/scenario_runs.h"
#include "platform/clock/clock.h"
#include "platform/ui/devices.h"
#include "platform/ui/printer.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "storage/storage_state.h"
#include "support/said.h"

namespace zob {
namespace {

using platform::ui::printer;

class DataPrinting : public MenuTest {
 protected:
  FrmPRINT& form() { return frmPRINTSlot().object(); }
  // The print window opened on the table, boxes ticked as given.
  void openWindow(bool header, bool ruled, bool tenInch = false) {
    s().key("F9");
    ASSERT_TRUE(frmPRINTSlot().isLoaded());
    s().call([&] {
      form().Check1.setValue(header ? 1 : 0);
      form().Check2.setValue(ruled ? 1 : 0);
      form().Check3.setValue(tenInch ? 1 : 0);
    });
  }
  // Execute from the keyboard, the print run to its end.
  void execute() {
    s().key("Enter");
    s().settle();
  }
  std::vector<std::vector<Text>> lastPages() {
    std::vector<std::vector<Text>> pages;
    s().call([&] {
      if (printer().documents().empty()) return;
      for (const auto& page : printer().documents().back().pages)
        pages.push_back(platform::ui::pageLines(page));
    });
    return pages;
  }
  size_t documents() {
    size_t n = 0;
    s().call([&] { n = printer().documents().size(); });
    return n;
  }
  static Text ruledRecord(int k) {
    const Text d(1, u'0' + k % 10);
    Text line = u"|" + Text(4 - platform::CStr(k).size(), u' ') + platform::CStr(k) + u"|";
    for (char16_t c = u'a'; c <= u'i'; ++c) line += Text(1, c) + d + u"|";
    return line;
  }
};

TEST_F(DataPrinting, WithoutARangeOnlyTheWholeTableCanBeChosen) {
  open();
  s().key("F9");
  EXPECT_FALSE(form().Option1.Enabled());
  EXPECT_TRUE(form().Option2.Value());
  EXPECT_FALSE(form().Option3.Enabled());
  EXPECT_EQ(sheet().job, Job::kPrint);
  s().key("Esc");
  EXPECT_FALSE(frmPRINTSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);

  s().call([] { setRange(1, 2, 3, 1, 2); });
  s().key("F9");
  EXPECT_TRUE(form().Option1.Enabled());
  EXPECT_TRUE(form().Option1.Value());
  EXPECT_FALSE(form().Option2.Value());
  s().close(form());  // closed by its frame, it leaves no job word behind either
  EXPECT_EQ(sheet().job, Job::kNone);
}

TEST_F(DataPrinting, ARuledListingWithTheItemHeaderLineForLine) {
  open(3);
  openWindow(true, true);
  execute();
  const std::vector<std::vector<Text>> pages = lastPages();
  ASSERT_EQ(pages.size(), 2u);
  std::vector<Text> first = {
      u"[ファイル名] " + storage().fileDrive + u":" + storage().filePath + u"   記録数; 3 ",
      u"項目 0.ID", u"    幅 4/右詰め"};  // the empty line shows no text
  for (char16_t c = u'A'; c <= u'I'; ++c) {
    first.push_back(u"項目 " + platform::CStr(c - u'A' + 1) + u"." + Text(1, c));
    first.push_back(u"    幅 2/左詰め　");
  }
  EXPECT_EQ(pages[0], first);
  const std::vector<Text>& second = pages[1];
  ASSERT_EQ(second.size(), 10u + 7u);
  EXPECT_EQ(second[0], u" 0.ID");
  EXPECT_EQ(second[1], u" |    1.A");
  EXPECT_EQ(second[9], u" |    |  |  |  |  |  |  |  |  9.I");
  const Text inner = u"|----+--+--+--+--+--+--+--+--+--|";
  const std::vector<Text> records = {
      u"+" + Text(31, u'-') + u"+", ruledRecord(1), inner, ruledRecord(2), inner, ruledRecord(3),
      u"+" + Text(31, u'-') + u"+"};
  EXPECT_EQ(std::vector<Text>(second.begin() + 10, second.end()), records);
  for (const Text& line : records) EXPECT_EQ(line.size(), inner.size());
  // All printed in 9.6 points: the table ends at column 22.
  s().call([] {
    for (const auto& page : printer().documents().back().pages)
      for (const auto& run : page.runs) EXPECT_EQ(run.font.size, 9.6);
  });
  EXPECT_FALSE(frmPRINTSlot().isLoaded());
  EXPECT_FALSE(frmDOESlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(lastSaid(), said(u"データ入力ﾃｷｽﾄﾎﾞｯｸｽ")) << "the cell box says the print is over";
}

// A listing no print queue takes is kept as a file: the user is told its name, and the progress
// window's words have had their time before anything else is said.
TEST_F(DataPrinting, AListingKeptAsAFileIsToldByNameAfterThePrintingWords) {
  class KeptSpool : public platform::ui::PrintSpool {
   public:
    void addPage(const platform::ui::PrintedPage&) override {}
    void finish() override {}
    std::optional<std::filesystem::path> keptFile() const override {
      return "/home/u/printout-20240305-090000.pdf";
    }
  };
  open(3);
  s().host().setSpooler([] { return std::make_unique<KeptSpool>(); });
  openWindow(false, false);
  s().wait(1);
  const size_t before = session->journal().size();
  float pressedAt = 0;
  s().call([&pressedAt] { pressedAt = platform::Timer(); });
  s().key("Enter");
  s().settle();
  ASSERT_TRUE(frmOKSlot().isLoaded());
  const Text told =
      u"印刷ｷｭｰがないため、印刷内容をﾌｧｲﾙ printout-20240305-090000.pdf "
      u"として起動時のﾌｫﾙﾀﾞに保存しました";
  EXPECT_EQ(frmOK().Label1.Caption(), told);
  std::vector<Text> words(session->journal().begin() + before, session->journal().end());
  ASSERT_FALSE(words.empty());
  EXPECT_NE(words.front().find(u"印刷中です－－"), Text::npos) << platform::toUtf8(words.front());
  EXPECT_NE(words.back().find(told), Text::npos) << platform::toUtf8(words.back());
  float toldAt = 0;
  s().call([&toldAt] { toldAt = platform::Timer(); });
  EXPECT_GE(toldAt - pressedAt, 1.5f);
  s().key("Enter");

  // Printed by a queue: nothing to tell.
  s().host().setSpooler(nullptr);
  openWindow(false, false);
  execute();
  EXPECT_FALSE(frmOKSlot().isLoaded());
}

TEST_F(DataPrinting, TheWholeTableRewritesTheRangeBoundsButNotItsKind) {
  open(5);
  s().call([] { setRange(1, 2, 3, 1, 2); });
  openWindow(false, false);
  s().call([this] { form().Option2.setValue(true); });
  execute();
  const SheetState& sh = sheet();
  EXPECT_EQ(sh.rangeKind, 1);
  EXPECT_EQ(sh.rangeFirstRecord, 1);
  EXPECT_EQ(sh.rangeLastRecord, 5);
  EXPECT_EQ(sh.rangeFirstItem, 0);
  EXPECT_EQ(sh.rangeLastItem, 9);
  ASSERT_EQ(lastPages().size(), 1u);
  EXPECT_EQ(lastPages()[0].back(), platform::toText(row(5)));
}

TEST_F(DataPrinting, PlainLinesOfAnItemRangeHoldOnlyThoseItemsBytes) {
  open(6);
  s().call([] { setRange(1, 4, 2, 3, 2); });  // designated upwards and leftwards
  openWindow(false, false);
  execute();
  EXPECT_EQ(lastPages(), (std::vector<std::vector<Text>>{{u"b2c2", u"b3c3", u"b4c4"}}));
  EXPECT_EQ(sheet().rangeKind, 1);
  EXPECT_EQ(sheet().rangeFirstRecord, 4);
}

TEST_F(DataPrinting, AnEmptyTablePrintsTheHeaderAndTheTwoOuterRules) {
  open(0);
  openWindow(true, true);
  execute();
  const std::vector<std::vector<Text>> pages = lastPages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0][0].substr(pages[0][0].size() - 7), u"記録数; 0 ");
  const Text rule = u"+" + Text(31, u'-') + u"+";
  EXPECT_EQ(std::vector<Text>(pages[1].end() - 2, pages[1].end()), (std::vector<Text>{rule, rule}));
}

TEST_F(DataPrinting, TenInchPaperPrintsInTheSmallestFontWhateverTheWidth) {
  open(1);
  openWindow(false, false, true);
  execute();
  s().call([] { EXPECT_EQ(printer().documents().back().pages[0].runs[0].font.size, 6.6); });
  s().call([] { EXPECT_EQ(printer().documents().back().pages[0].runs[0].font.name, u"標準明朝"); });
}

// The stop of the progress dialog at a yield: what was printed stays printed, no bottom rule,
// the range kept; the window's own buttons did nothing meanwhile.
TEST_F(DataPrinting, AStopAtAYieldEndsTheDocumentWithoutTheBottomRule) {
  open(8);
  s().call([] { setRange(2, 1, 8, 0, 9); });
  openWindow(false, true);
  s().key("Enter");  // returns at the first yield
  s().host().resume();
  s().host().resume();
  s().click(form().Command1);  // Execute again: nothing
  s().click(form().Command2);  // Cancel: nothing
  s().close(form());           // the close box: nothing
  EXPECT_TRUE(frmPRINTSlot().isLoaded());
  s().click(frmDOE().Command1);
  const std::vector<std::vector<Text>> pages = lastPages();
  ASSERT_EQ(pages.size(), 1u);
  // Two yields resumed and one for each click and the close: five records were printed.
  const Text inner = u"|----+--+--+--+--+--+--+--+--+--|";
  std::vector<Text> expected = {u"+" + Text(31, u'-') + u"+"};
  for (int k = 1; k <= 5; ++k) expected.insert(expected.end(), {ruledRecord(k), inner});
  EXPECT_EQ(pages[0], expected);
  EXPECT_EQ(documents(), 1u);
  EXPECT_FALSE(frmPRINTSlot().isLoaded());
  EXPECT_FALSE(frmDOESlot().isLoaded());
  EXPECT_EQ(sheet().rangeKind, 2);
  EXPECT_EQ(sheet().job, Job::kNone);
}

TEST_F(DataPrinting, APrinterFaultIsToldAndEndsTheJobKeepingTheRange) {
  open(3);
  s().call([] { setRange(2, 1, 3, 0, 9); });
  openWindow(true, true);
  s().call([] { printer().setFailing(true); });
  s().key("Enter");
  ASSERT_TRUE(frmOKSlot().isLoaded());
  EXPECT_EQ(frmOK().Caption(), u"印刷エラー");
  s().key("Enter");
  s().call([] {
    EXPECT_EQ(printer().openDocument(), nullptr);
    printer().setFailing(false);
  });
  EXPECT_EQ(documents(), 0u);
  EXPECT_FALSE(frmPRINTSlot().isLoaded());
  EXPECT_FALSE(frmDOESlot().isLoaded());
  EXPECT_EQ(sheet().rangeKind, 2);
  EXPECT_EQ(sheet().job, Job::kNone);
}

TEST_F(DataPrinting, CancelClosesTheWindowAndKeepsTheRange) {
  open(3);
  s().call([] { setRange(2, 1, 3, 0, 9); });
  openWindow(true, true);
  s().click(form().Command2);
  EXPECT_FALSE(frmPRINTSlot().isLoaded());
  EXPECT_EQ(sheet().rangeKind, 2);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(documents(), 0u);
}

TEST_F(DataPrinting, ItsControlsSpeakAsTheyGetTheFocus) {
  open(3);
  s().call([] { setRange(2, 1, 3, 0, 9); });
  s().key("F9");
  s().wait(1);
  EXPECT_EQ(lastSaid(), u"指定範囲印字指定､ｵﾌﾟｼｮﾝﾎﾞﾀﾝ。｡.");
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(lastSaid(), u"すべて印字指定､ｵﾌﾟｼｮﾝﾎﾞﾀﾝ。｡.");
  s().wait(1);
  s().key("Tab");
  s().wait(1);
  EXPECT_EQ(lastSaid(), u"ノーチェック､項目名なし/付きﾁｪｯｸﾎﾞｯｸｽ。｡.");
  s().key("Enter");  // ticks the box rather than printing
  EXPECT_EQ(form().Check1.Value(), 1);
  EXPECT_EQ(lastSaid(), u"チェック､項目名なし/付きﾁｪｯｸﾎﾞｯｸｽ。｡.");
  EXPECT_EQ(documents(), 0u);
}

// The whole table printed ruled with the item header as a key script ticks the boxes, the
// printer log holding the document page by page; the table stays as it was.
TEST(DataPrintingScenario, ARuledListingWithItsHeaderFromTheKeyboard) {
  zob_test::expectGoldenRun("ruled_listing_printed",
                            "--printer-log printed --drive D=. 'D:\\t.txt'");
}

}  // namespace
}  // namespace zob
