/*
 * Prints small documents and compares the pages the printer kept: each run's text, position in
 * twips and font. Printing puts a run at the current position, then moves along the line or down
 * to the next one; a line that would pass the bottom goes to a new page first. endDoc moves the
 * open document into documents() and puts the position back to 0, while the font stays. Each test
 * makes its own printer, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/error.h"
#include "platform/ui/printer.h"

namespace platform::ui {
namespace {

// Sizes are in points of 20 twips: 9.6 points make a line of 192 twips, a full-width character 192
// wide and a half-width one 96.
const Font kMincho96{u"標準明朝", 9.6};
const Font kGothic15{u"ＭＳ ゴシック", 15};

Printer mincho96() {
  Printer printer;
  printer.setFontName(kMincho96.name);
  printer.setFontSize(kMincho96.size);
  return printer;
}

TEST(Printer, PageIsA4PortraitLessTheMargins) {
  Printer printer;
  // A4 is about 11906 by 16838 twips, so 480 twips are taken off each dimension.
  EXPECT_EQ(printer.scaleWidth(), 11426);
  EXPECT_EQ(printer.scaleHeight(), 16358);
}

TEST(Printer, DocumentWithAnExplicitAndAnAutomaticNewPage) {
  Printer printer = mincho96();  // 96 twips a column, 192 a line
  printer.print(u"[ファイル名] C:\\A.TXT");
  printer.print(u"|   1:", PrintEnd::kSameLine);
  printer.print(u"国語");
  printer.newPage();
  printer.setFontName(kGothic15.name);
  printer.setFontSize(kGothic15.size);
  printer.setCurrentX(5953.5);
  printer.setCurrentY(255.15);
  printer.print(u"〒  100-0001", PrintEnd::kSameLine);
  printer.setFontName(kMincho96.name);
  printer.setFontSize(kMincho96.size);
  printer.setCurrentX(0);
  // The line starts at 16166 and ends at 16358, exactly the page height, so it stays. The next
  // would start at 16358 and end at 16550, which forces the third page.
  printer.setCurrentY(printer.scaleHeight() - 192);
  printer.print(u"fits exactly");
  printer.print(u"passes the bottom", PrintEnd::kSameLine);
  ASSERT_NE(printer.openDocument(), nullptr);
  printer.endDoc();

  EXPECT_EQ(printer.openDocument(), nullptr);
  ASSERT_EQ(printer.documents().size(), 1u);
  const auto& pages = printer.documents()[0].pages;
  ASSERT_EQ(pages.size(), 3u);
  // The second line holds two runs: six half-width columns of 96 twips put the second one at 576.
  EXPECT_EQ(pages[0].runs, (std::vector<TextRun>{{u"[ファイル名] C:\\A.TXT", {0, 0}, kMincho96},
                                                 {u"|   1:", {0, 192}, kMincho96},
                                                 {u"国語", {576, 192}, kMincho96}}));
  EXPECT_EQ(pages[1].runs, (std::vector<TextRun>{{u"〒  100-0001", {5953.5, 255.15}, kGothic15},
                                                 {u"fits exactly", {0, 16358 - 192}, kMincho96}}));
  EXPECT_EQ(pages[2].runs, (std::vector<TextRun>{{u"passes the bottom", {0, 0}, kMincho96}}));
  EXPECT_EQ(printer.currentX(), 0) << "EndDoc puts the position back";
  EXPECT_EQ(printer.currentY(), 0);
}

TEST(Printer, AutomaticNewPageKeepsTheColumnOfAContinuedLine) {
  Printer printer = mincho96();
  // 16300 + 192 is past 16358, so the page breaks before the text is placed. Only the vertical
  // position goes back to 0; x stays 480 and three columns bring it to 768.
  printer.setCurrentY(16300);
  printer.setCurrentX(480);
  printer.print(u"abc", PrintEnd::kSameLine);
  EXPECT_EQ(printer.currentX(), 768);
  EXPECT_EQ(printer.currentY(), 0);
  printer.print(u"d");
  printer.endDoc();
  const auto& pages = printer.documents()[0].pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(pages[0].runs.empty()) << "nothing had been printed on the first page";
  EXPECT_EQ(pages[1].runs[0].at, (Point{480, 0}));
  EXPECT_EQ(pages[1].runs[1].at, (Point{768, 0}));
}

TEST(Printer, ATextTallerThanThePageStaysAtTheTop) {
  Printer printer;
  // The first text is too tall for any page, but at the top a new page would gain no room, so it
  // is printed there. The second one finds the position below the bottom and moves on.
  printer.setFontSize(1000);  // 20000 twips high
  printer.print(u"big");
  printer.print(u"big");
  printer.endDoc();
  const auto& pages = printer.documents()[0].pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].runs.size(), 1u);
  EXPECT_EQ(pages[1].runs[0].at, (Point{0, 0}));
}

TEST(Printer, EndDocKeepsNoEmptyPageAndNoEmptyDocument) {
  struct Case {
    const char* what;
    std::function<void(Printer&)> print;
    std::vector<size_t> runsPerPage;  // empty: no document kept
  } cases[] = {
      {"NewPage right before EndDoc",
       [](Printer& p) {
         p.print(u"a");
         p.newPage();
       },
       {1}},
      {"a blank page between two pages",
       [](Printer& p) {
         p.print(u"a");
         p.newPage();
         // The second call leaves a page without runs in the middle. It is kept because a printed
         // page follows it; only an empty page at the end is dropped.
         p.newPage();
         p.print(u"b");
       },
       {1, 0, 1}},
      {"nothing printed", [](Printer&) {}, {}},
      {"only line ends",
       [](Printer& p) {
         p.print(u"");
         p.print(u"");
       },
       {}},
      {"only a new page", [](Printer& p) { p.newPage(); }, {}},
  };
  for (const Case& c : cases) {
    Printer printer;
    c.print(printer);
    printer.endDoc();
    // Counts from all kept documents go into one list, so an empty list stands for no kept pages
    // at all.
    std::vector<size_t> runsPerPage;
    for (const auto& doc : printer.documents())
      for (const auto& page : doc.pages) runsPerPage.push_back(page.runs.size());
    EXPECT_EQ(runsPerPage, c.runsPerPage) << c.what;
  }
}

TEST(Printer, EachEndDocClosesADocumentOfItsOwn) {
  Printer printer = mincho96();
  printer.print(u"sheet 1");
  printer.endDoc();
  printer.print(u"sheet 2");
  printer.endDoc();
  ASSERT_EQ(printer.documents().size(), 2u);
  EXPECT_EQ(printer.documents()[1].pages[0].runs[0].text, u"sheet 2");
  EXPECT_EQ(printer.font(), kMincho96) << "the font outlives the document";
}

TEST(Printer, FailingPrinterRaisesPrinterErrorAndChangesNothing) {
  Printer printer = mincho96();
  printer.print(u"before");
  printer.setFailing(true);
  std::function<void()> operations[] = {[&] { printer.print(u"x"); }, [&] { printer.newPage(); },
                                        [&] { printer.endDoc(); }};
  for (const auto& operation : operations) {
    try {
      operation();
      // Without this an operation that raised nothing would pass unnoticed.
      ADD_FAILURE() << "a failing printer accepted an operation";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kPrinterError);
    }
  }
  EXPECT_EQ(printer.textWidth(u"ab"), 192) << "measuring still works";
  // Still the line after "before": the refused print, newPage and endDoc moved nothing.
  EXPECT_EQ(printer.currentY(), 192);
  ASSERT_NE(printer.openDocument(), nullptr);
  EXPECT_EQ(printer.openDocument()->pages.size(), 1u);
  EXPECT_EQ(printer.openDocument()->pages[0].runs.size(), 1u);
  EXPECT_TRUE(printer.documents().empty());

  // The document left open by the failures can still be finished once the printer works again.
  printer.setFailing(false);
  printer.endDoc();
  EXPECT_EQ(printer.documents().size(), 1u);
}

TEST(Printer, TextIsMeasuredInThePrintersFont) {
  Printer printer = mincho96();
  EXPECT_DOUBLE_EQ(printer.textWidth(u"Textsumple"), 960);
  EXPECT_DOUBLE_EQ(printer.textHeight(u"Textsumple"), 192);
  // 6.6 points are 132 twips, so two full-width characters measure 264.
  printer.setFontSize(6.6);
  EXPECT_DOUBLE_EQ(printer.textWidth(u"記録"), 264);
  EXPECT_THROW(printer.setFontSize(0), RuntimeError);
}

}  // namespace
}  // namespace platform::ui
