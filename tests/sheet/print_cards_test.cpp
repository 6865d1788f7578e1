// Card printing: the card's lines byte for byte, the order of the records, fields cut and padded
// to their widths (never through a double-byte character), and a table without items.

#include "sheet/print_cards.h"

#include "../sheet/sheet_test_fixture.h"
#include "../support/printed_lines.h"
#include "platform/error.h"
#include "platform/ui/devices.h"

namespace zob {
namespace {

class PrintCards : public SheetTest {
 protected:
  // Items ID (6), the two named ones (8 and 6 bytes); records 1 .. count with IDs A001 ...
  void openTable(const Text& name1, const Text& name2, int count) {
    std::vector<Bytes> data;
    for (int r = 1; r <= count; ++r) {
      Bytes id = "A" + std::string(r < 10 ? "00" : "0") + std::to_string(r);
      data.push_back("  " + id + platform::toBytes(u"80      abc   "));
    }
    writeItems("t", {{u"ID", u"L", 6}, {name1, u"L", 8}, {name2, u"L", 6}}, data);
    begin(u"t.txt");
  }
  std::vector<Text> print(long from, long to, int nameWidth, int valueWidth) {
    std::vector<Text> lines;
    s().call([&] {
      printCards(from, to, nameWidth, valueWidth);
      lines = printedLines(platform::ui::printer().documents().back());
    });
    return lines;
  }
};

TEST_F(PrintCards, ACardIsItsHeadingAFrameOneLinePerItemAndTheFrameAgain) {
  openTable(u"国語", u"Name", 12);
  std::vector<Text> expected = {u"記録 12/  ＩＤ：A012", u"+-----" + Text(11, u'-') + u"+",
                                u"|   1:国語  80   |", u"|   2:Name  abc  |",
                                u"+-----" + Text(11, u'-') + u"+"};
  EXPECT_EQ(print(12, 12, 6, 5), expected);
}

TEST_F(PrintCards, RecordsArePrintedInAscendingOrderWhicheverBoundComesFirst) {
  openTable(u"国語", u"Name", 8);
  std::vector<Text> headings;
  for (const Text& line : print(7, 3, 6, 5))
    if (line.starts_with(u"記録")) headings.push_back(line);
  EXPECT_EQ(headings, (std::vector<Text>{u"記録 3/  ＩＤ：A003", u"記録 4/  ＩＤ：A004",
                                         u"記録 5/  ＩＤ：A005", u"記録 6/  ＩＤ：A006",
                                         u"記録 7/  ＩＤ：A007"}));
}

TEST_F(PrintCards, FieldsAreCutToTheirWidthWithoutSplittingACharacter) {
  openTable(u"国語国語国", u"Name12345", 1);
  std::vector<Text> lines = print(1, 1, 5, 3);
  EXPECT_EQ(lines[2], u"|   1:国語 80 |");  // the third 国 would be cut in half
  EXPECT_EQ(lines[3], u"|   2:Name1abc|");  // a value exactly as wide stays whole
  EXPECT_EQ(lines[1], u"+-----" + Text(8, u'-') + u"+");
}

// Address labels leave the printer at 15 points; a card as wide as its page allows at the
// printer's own size must still fit after them.
TEST_F(PrintCards, ACardFitsThePageWhateverFontAJobBeforeLeft) {
  openTable(u"国語", u"Name", 1);
  std::vector<platform::ui::TextRun> runs;
  s().call([&] {
    platform::ui::Printer& printer = platform::ui::printer();
    printer.setFontName(u"ＭＳ ゴシック");
    printer.setFontSize(15);
    printCards(1, 1, 40, 60);
    for (const auto& page : printer.documents().back().pages)
      runs.insert(runs.end(), page.runs.begin(), page.runs.end());
  });
  ASSERT_FALSE(runs.empty());
  for (const platform::ui::TextRun& run : runs) {
    SCOPED_TRACE(platform::toUtf8(run.text));
    EXPECT_LE(run.at.x + platform::ui::headlessMetrics().width(run.text, run.font),
              platform::ui::kPageWidth - 2 * platform::ui::kPrinterMargin);
  }
}

TEST_F(PrintCards, ATableWithoutItemsPrintsTheHeadingBetweenNothingButFrames) {
  writeItems("t", {{u"ID", u"L", 6}}, {"  A001"});
  begin(u"t.txt");
  EXPECT_EQ(print(1, 1, 0, 0), (std::vector<Text>{u"記録 1/  ＩＤ：A001", u"+-----+", u"+-----+"}));
}

TEST_F(PrintCards, APrinterOffLineReachesTheCaller) {
  openTable(u"国語", u"Name", 1);
  bool thrown = false;
  s().call([&thrown] {
    platform::ui::printer().setFailing(true);
    try {
      printCards(1, 1, 6, 5);
    } catch (const platform::RuntimeError& e) {
      thrown = e.number() == platform::ui::kPrinterError;
    }
  });
  EXPECT_TRUE(thrown);
}

}  // namespace
}  // namespace zob
