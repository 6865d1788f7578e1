// A ruled data listing with Japanese item names, printed through the program's printer and
// rendered by the window host to a PDF, reads back (pdftotext, of poppler-utils) line for line:
// the staircase of names, the rules and the records between their bars.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "host_qt/painting.h"
#include "platform/ui/printer.h"
#include "scoring/data_listing.h"
#include "storage/records.h"

namespace zob_test {
namespace {

using platform::Text;

// The PDF's lines as pdftotext lays them out, trailing blanks and empty lines left out.
std::vector<Text> pdfLines(const std::string& pdf) {
  QProcess reader;
  reader.start("pdftotext", {"-layout", "-enc", "UTF-8", QString::fromStdString(pdf), "-"});
  EXPECT_TRUE(reader.waitForFinished(10000)) << "pdftotext (poppler-utils) did not run";
  std::vector<Text> lines;
  for (QString line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n')) {
    line.remove('\f');
    while (line.endsWith(' ')) line.chop(1);
    if (!line.isEmpty()) lines.push_back(Text(reinterpret_cast<const char16_t*>(line.utf16())));
  }
  return lines;
}

// Blanks of a line removed, so that a reading's spacing does not count, only what stands where.
Text withoutBlanks(Text line) {
  std::erase(line, u' ');
  return line;
}

TEST(QtListingPdf, ARuledListingWithJapaneseNamesReadsBackLineForLine) {
  zob::StorageState st;
  st.itemCount = 2;
  const Text names[] = {u"番号", u"氏名", u"住所"};
  const int widths[] = {4, 10, 12};
  for (int i = 0; i <= 2; ++i) {
    st.itemName[i] = names[i];
    st.itemWidth[i] = widths[i];
    st.itemAlign[i] = u"L";
  }
  zob::computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
  const zob::ListedItems items{0, 2, true};
  std::vector<Text> expected = zob::listingStaircase(st, items);
  expected.push_back(zob::outerRuleLine(st, items));
  const Text records[] = {u"0001山田太郎  東京都港区  ", u"0002佐藤花子  大阪府大阪市"};
  for (const Text& record : records) {
    expected.push_back(platform::toText(zob::ruledRecordLine(st, items, platform::toBytes(record))));
    if (&record != &records[1]) expected.push_back(zob::innerRuleLine(st, items));
  }
  expected.push_back(zob::outerRuleLine(st, items));

  platform::ui::Printer printer;
  printer.setFontName(u"標準明朝");
  printer.setFontSize(zob::listingFontSize(st, false));
  for (const Text& line : expected) printer.print(line);
  printer.endDoc();
  QTemporaryDir folder;
  const std::string pdf = folder.filePath("listing.pdf").toStdString();
  platform::host::renderPdf(printer.documents().back(), pdf);

  const std::vector<Text> read = pdfLines(pdf);
  ASSERT_EQ(read.size(), expected.size());
  for (size_t k = 0; k < read.size(); ++k)
    EXPECT_EQ(withoutBlanks(read[k]), withoutBlanks(expected[k])) << k;
  // The bars of the staircase and of the records stand in one column of the fixed-pitch page.
  EXPECT_EQ(read[1].find(u'|'), read[2].find(u'|'));
}

}  // namespace
}  // namespace zob_test
