// Printed lists and cards on paper: a data listing as wide as its font size allows and a run of
// cards, printed by the program and rendered by the window host to a PDF, turned into pixels by
// pdftoppm and read back by pdftotext (poppler-utils): no ink within 10 mm of the paper's edges,
// every page of the printer's document a page of the PDF, every line and column read back.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host_qt/painting.h"
#include "platform/host/session.h"
#include "platform/ui/devices.h"
#include "platform/ui/printer.h"
#include "qt_sample_table.h"
#include "scoring/frm_print.h"
#include "sheet/print_cards.h"
#include "shell/start_up.h"
#include "speech/speech_state.h"

namespace zob_test {
namespace {

using platform::Text;

constexpr int kDotsPerInch = 72;
// 10 mm at 72 dots an inch is 28.3 dots; a glyph may rise a fraction of a point above its line.
constexpr int kClearDots = 27;

// A table whose records end at column 120, the widest one the listing prints at its larger size:
// the ID and five items of full-width text filling their widths, each record's cells told apart.
void writeWideTable(const std::filesystem::path& folder, int records) {
  std::ofstream(folder / "kwide.txt", std::ios::binary)
      << "100  ' 0,memo,, 5\r\n1000 'ID,R\r\n1001 'A,L\r\n1002 'B,L\r\n1003 'C,L\r\n"
         "1004 'D,L\r\n1005 'E,L\r\n2000 ' 4\r\n2001 ' 20\r\n2002 ' 20\r\n2003 ' 20\r\n"
         "2004 ' 20\r\n2005 ' 36\r\n";
  std::ofstream data(folder / "wide.txt", std::ios::binary);
  const Text digits = u"０１２３４５６７８９";
  for (int r = 1; r <= records; ++r) {
    Text record = platform::Text(4 - std::to_string(r).size(), u' ');
    for (char c : std::to_string(r)) record += static_cast<char16_t>(c);
    for (int item = 1; item <= 5; ++item) {
      const int characters = item == 5 ? 18 : 10;
      for (int k = 0; k < characters; ++k) record += digits[(r + item + k) % 10];
      record.back() = u"甲乙丙丁戊"[item - 1];
    }
    const platform::Bytes bytes = platform::toBytes(record);
    data << bytes << std::string(254 - bytes.size(), ' ') << "\r\n";
  }
}

std::vector<Text> linesOf(const QString& text) {
  std::vector<Text> lines;
  for (QString line : text.split('\n')) {
    line.remove('\f');
    line.remove(' ');
    line.remove(QChar(0x3000));
    if (!line.isEmpty()) lines.push_back(Text(reinterpret_cast<const char16_t*>(line.utf16())));
  }
  return lines;
}

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString() << " (poppler-utils)";
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The last printed document as a PDF: its pages against the printer's, its ink against the
// paper's edges, its text against the printer's lines.
void expectOnPaperWhole(const QString& what) {
  SCOPED_TRACE(what.toStdString());
  ASSERT_FALSE(platform::ui::printer().documents().empty());
  const platform::ui::PrintedDocument& document = platform::ui::printer().documents().back();
  QTemporaryDir folder;
  const QString pdf = folder.filePath("printout.pdf");
  platform::host::renderPdf(document, pdf.toStdString());

  const int pages = static_cast<int>(document.pages.size());
  EXPECT_GT(pages, 1);
  EXPECT_TRUE(run("pdfinfo", {pdf})
                  .contains(QRegularExpression("Pages: +" + QString::number(pages) + "\n")));
  run("pdftoppm", {"-r", QString::number(kDotsPerInch), "-png", pdf, folder.filePath("page")});
  for (int page = 1; page <= pages; ++page) {
    const QImage image =
        QImage(
            folder.filePath(QString("page-%1.png").arg(page, pages < 10 ? 1 : 2, 10, QChar('0'))))
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull()) << page;
    const QRect clear = image.rect().adjusted(kClearDots, kClearDots, -kClearDots, -kClearDots);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    EXPECT_TRUE(clear.contains(ink))
        << "page " << page << ": ink from " << ink.left() << "," << ink.top() << " to "
        << ink.right() << "," << ink.bottom() << " on " << image.width() << "×" << image.height();
  }

  std::vector<Text> printed;
  for (const platform::ui::PrintedPage& page : document.pages)
    for (const Text& line : platform::ui::pageLines(page))
      for (const Text& kept : linesOf(QString::fromStdU16String(line))) printed.push_back(kept);
  EXPECT_EQ(linesOf(run("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"})), printed);
}

TEST(QtPaperMargins, AWideListingAndCardsPrintTenMillimetresInsideThePaperWhole) {
  SampleTableFolder folder;
  writeWideTable(folder.path(), 150);
  platform::host::Session s;
  s.start([] { zob::startSystem(u"wide.txt"); });
  s.call([] {
    zob::speech().speechMode = 0;
    zob::frmPRINT().Show();
    zob::frmPRINT().Check1.setValue(1);  // with the item header
  });
  s.click(zob::frmPRINT().Command1);
  s.settle();
  expectOnPaperWhole("the listing, all records with the item header");
  s.call([] { zob::printCards(1, 40, 20, 36); });
  expectOnPaperWhole("cards of 40 records");
  s.end();
}

}  // namespace
}  // namespace zob_test
