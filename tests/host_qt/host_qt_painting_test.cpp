// Real fonts: text metrics, pictures saved as BMP, printed documents as PDF and where they go.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QImageReader>
#include <QPainter>
#include <fstream>
#include <numeric>
#include <sstream>

#include "host_qt/painting.h"
#include "platform/error.h"
#include "platform/ui/printer.h"
#include "qt_test_forms.h"
#include "qt_test_support.h"

namespace zob_test {
namespace {

using platform::host::QtTextMetrics;

// Binary mode keeps the bytes as stored, so offsets into a BMP and searches in a PDF hold. A file
// that can't be opened gives an empty string, which the size and count checks of the callers then
// turn into a failure.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The search resumes one character after the last hit, so overlapping matches count too.
int countOf(const std::string& haystack, const std::string& needle) {
  int n = 0;
  for (size_t at = haystack.find(needle); at != std::string::npos;
       at = haystack.find(needle, at + 1)) {
    ++n;
  }
  return n;
}

// "/Type /Page" objects, not the "/Type /Pages" tree.
int pdfPages(const std::string& pdf) {
  // The shorter string also matches inside "/Type /Pages", so those hits are taken off again: two
  // page objects and one tree node give 3 - 1 = 2.
  return countOf(pdf, "/Type /Page") - countOf(pdf, "/Type /Pages");
}

TEST(QtPainting, FormFontNamesMapToTheInstalledJapaneseFaces) {
  // The last pair covers a name with no Japanese face of its own: Arial has to come out as
  // IPAGothic.
  const std::pair<const char16_t*, const char*> faces[] = {
      {u"ＭＳ ゴシック", "IPAGothic"}, {u"ＭＳ 明朝", "IPAMincho"},
      {u"標準明朝", "IPAMincho"},      {u"ＭＳ Ｐゴシック", "IPAPGothic"},
      {u"ＭＳ Ｐ明朝", "IPAPMincho"},  {u"Arial", "IPAGothic"},
  };
  for (auto [name, family] : faces) {
    // QFontInfo reports the font Qt really matched, not the family that was asked for, so this
    // fails when a face is not installed.
    EXPECT_EQ(QFontInfo(platform::host::qtFont({name, 10})).family(), family) << toUtf8(name);
  }
}

TEST(QtPainting, MeasuresTheRealFontInTwips) {
  QtTextMetrics metrics;
  ui::Font gothic{u"ＭＳ ゴシック", 9};
  double half = metrics.width(u"a", gothic);
  // A point is 20 twips, so 9 points are 180 twips and a half-width letter takes 90.
  EXPECT_NEAR(half, 90, 2);  // half an em of 9 points
  EXPECT_NEAR(metrics.width(u"山田", gothic), 4 * half, 2);
  // Text of several lines is as wide as its widest line, and the line break itself adds no width.
  EXPECT_DOUBLE_EQ(metrics.width(u"ab\r\nabcd", gothic), metrics.width(u"abcd", gothic));
  // A lone carriage return breaks the line as well, and empty text still has the height of one
  // line.
  EXPECT_DOUBLE_EQ(metrics.height(u"a\rb", gothic), 2 * metrics.height(u"", gothic));
  EXPECT_GT(metrics.width(u"山", {u"ＭＳ ゴシック", 18}), metrics.width(u"山", gothic));
}

TEST(QtPainting, FormsMeasureTextWithTheHostsFonts) {
  FrmTalk form;
  QTemporaryDir folder;
  WindowRun run(folder.path().toStdString());
  // Stays 0 if the form never gets to measure, which the comparison after the run would catch.
  double width = 0;
  run.run(
      [&] {
        form.Show();
        width = form.TextWidth(u"山田 太郎");
        form.Unload();
      },
      {});
  // The test sets no font on the form, so this also fixes the expected default: the proportional
  // gothic at 9 points.
  EXPECT_DOUBLE_EQ(width, QtTextMetrics().width(u"山田 太郎", {u"ＭＳ Ｐゴシック", 9}));
}

TEST(QtPainting, SavesAPictureAsABmpOfItsSizeWithLinesAndJapaneseText) {
  QtTextMetrics metrics;
  ui::DisplayList box(metrics);
  box.setSize(3060, 1560);  // 3000 x 1500 inside the border: 200 x 100 pixels
  box.setAutoRedraw(true);
  box.setBackColor(0xFFFFFF);
  box.cls();
  // Colours hold red in the lowest byte, so 0x0000FF is red. At 15 twips a pixel, y = 300 is pixel
  // row 20, sampled below.
  box.line({0, 300}, {3000, 300}, 0x0000FF);
  box.line({1500, 600}, {2700, 1350}, 0x00FF00, ui::BoxStyle::kFilledBox);
  box.setFontName(u"ＭＳ 明朝");
  box.setFontSize(14);
  box.setCurrentX(150);
  box.setCurrentY(600);
  box.print(u"山田");
  QTemporaryDir folder;
  std::filesystem::path bmp = folder.filePath("graph.bmp").toStdString();
  platform::host::savePicture(box.image(), bmp);

  QImageReader reader(QString::fromStdString(bmp.string()));
  EXPECT_EQ(reader.format(), "bmp");
  const std::string bytes = fileText(bmp);
  // Guards the index into the header on the next line.
  ASSERT_GT(bytes.size(), 30u);
  // The 14-byte file header comes first, so offset 28 is byte 14 of the info header, where BMP
  // keeps its bit count.
  EXPECT_EQ(bytes[28], 24) << "bits a pixel, as the bitmaps this program wrote always had";
  QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(image.size(), QSize(200, 100));
  EXPECT_EQ(image.pixelColor(100, 20), QColor(255, 0, 0));
  // Pixel (150, 80) is (2250, 1200) in twips, well inside the filled box.
  EXPECT_EQ(image.pixelColor(150, 80), QColor(0, 255, 0));
  EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 255, 255));
  int inked = 0;
  // The text starts at twips (150, 600), which is pixel (10, 40). Two characters of 14 points are
  // about 37 pixels wide, so the scan ends before the green box at column 100.
  for (int y = 40; y < 60; ++y) {
    for (int x = 10; x < 50; ++x) inked += image.pixelColor(x, y).lightness() < 128;
  }
  EXPECT_GT(inked, 40);  // two characters of 14 points
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path().toStdString()),
                          std::filesystem::directory_iterator()),
            1);  // no work file left
}

TEST(QtPainting, SavingIntoAMissingFolderRaisesPathFileAccess) {
  ui::Picture picture{300, 300, 0xFFFFFF, nullptr, {}};
  try {
    platform::host::savePicture(picture, "/nonexistent-folder/x.bmp");
    // Reached only when no exception came, so a silent failure to save fails the test too.
    FAIL() << "saved";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.number(), platform::err::kPathFileAccess);
  }
}

// An entry of the shape from `from` to `to` in `color`, otherwise as drawn by default.
ui::DrawEntry entryOf(ui::Shape shape, ui::Point from, ui::Point to, ui::Color color) {
  ui::DrawEntry entry;
  entry.shape = shape;
  entry.from = from;
  entry.to = to;
  entry.color = color;
  // Set for every shape, though only the text entry has characters to draw.
  entry.font = {u"ＭＳ ゴシック", 9};
  return entry;
}

// A drawing of every shape: polylines in a few pens (dashed and wide ones among them), lines
// across a filled box and a text, and more lines than one call of the painter takes.
ui::DrawEntries mixedDrawing() {
  ui::DrawEntries entries;
  auto line = [&](double x1, double y1, double x2, double y2, ui::Color color, int width = 1,
                  ui::DrawStyle style = ui::DrawStyle::kSolid) {
    ui::DrawEntry entry = entryOf(ui::Shape::kLine, {x1, y1}, {x2, y2}, color);
    entry.drawWidth = width;
    entry.drawStyle = style;
    entries.push_back(entry);
  };
  // The colour changes every one or two lines, and every fifth line is horizontal. Some lines run
  // past the 3000 x 1500 twips of the image, so clipping is covered too.
  for (int k = 0; k < 1500; ++k) {
    const double x = 15.0 * (k % 200), y = 45.0 * (k % 37);
    line(x, y, x + 600, y + 300 * (k % 5), k % 3 == 0 ? 0x0000FF : 0x000000);
  }
  line(0, 100, 2900, 1400, 0x00FF00, 1, ui::DrawStyle::kDash);
  line(0, 1400, 2900, 100, 0x00FF00, 1, ui::DrawStyle::kDash);
  line(100, 700, 2800, 800, 0xFF00FF, 3);
  entries.push_back(entryOf(ui::Shape::kFilledBox, {300, 300}, {1200, 900}, 0x00FFFF));
  entries.push_back(entryOf(ui::Shape::kBox, {1500, 150}, {2400, 1200}, 0xFF0000));
  ui::DrawEntry circle = entryOf(ui::Shape::kCircle, {2000, 700}, {}, 0x008000);
  circle.radius = 300;
  entries.push_back(circle);
  entries.push_back(entryOf(ui::Shape::kDot, {2950, 50}, {}, 0xFF0000));
  ui::DrawEntry text = entryOf(ui::Shape::kText, {450, 450}, {}, 0x000080);
  text.text = u"山田";
  entries.push_back(text);
  // These two lines must land on top of the box and the text. Painting entries out of order, say
  // grouped by pen, would change the pixels.
  line(300, 300, 1200, 900, 0x000000);
  line(450, 450, 750, 600, 0xFFFFFF, 2);
  for (int k = 0; k < 200; ++k) line(15.0 * k, 1450, 15.0 * k + 30, 1200, 0x808080);
  return entries;
}

// Each value in callEnds is the exclusive end of one call, and the next call starts there. The
// last value must be entries.size(), or the tail stays unpainted.
QImage painted(const ui::DrawEntries& entries, const std::vector<size_t>& callEnds) {
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(1 / platform::host::kTwipsPerPixel, 1 / platform::host::kTwipsPerPixel);
  size_t first = 0;
  for (size_t end : callEnds) {
    platform::host::paintEntries(painter, entries, first, end);
    first = end;
  }
  return image;
}

TEST(QtPainting, EntriesPaintedTogetherLookAsPaintedOneByOne) {
  const ui::DrawEntries entries = mixedDrawing();
  std::vector<size_t> oneByOne(entries.size());
  // Fills in 1, 2, 3 and so on, so that each call paints exactly one entry.
  std::iota(oneByOne.begin(), oneByOne.end(), size_t{1});
  const QImage expected = painted(entries, oneByOne);
  EXPECT_EQ(painted(entries, {entries.size()}), expected);
  // The cut at 700 falls among the thin lines, and the one at 1501 between the two dashed lines,
  // which share a pen.
  EXPECT_EQ(painted(entries, {700, 1501, entries.size()}), expected) << "in batches";
}

ui::PrintedDocument twoPages() {
  QtTextMetrics metrics;
  ui::Printer printer(metrics);
  printer.setFontName(u"ＭＳ 明朝");
  printer.setFontSize(10.5);
  printer.print(u"住所録　一頁目");
  printer.print(u"東京都千代田区");
  printer.newPage();
  printer.print(u"二頁目");
  printer.endDoc();
  // The document is there only after endDoc; at() throws if none was recorded.
  return printer.documents().at(0);
}

TEST(QtPainting, RendersARecordedDocumentAsAPdfPageByPage) {
  QTemporaryDir folder;
  std::filesystem::path pdf = folder.filePath("doc.pdf").toStdString();
  platform::host::renderPdf(twoPages(), pdf);
  std::string bytes = fileText(pdf);
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_EQ(pdfPages(bytes), 2);
  EXPECT_NE(bytes.find("IPAMincho"), std::string::npos);  // the Japanese face is embedded
}

// Fake print commands: `lpstat -d` names a queue, `lp` copies what it is given.
// The fake lpstat answers in Japanese unless it runs in the C locale, as CUPS does.
class QtPrinting : public testing::Test {
 protected:
  std::string script(const char* name, const std::string& body) {
    QString path = tools.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("#!/bin/sh\n" + body).c_str());
    // Closed before use, so the whole script is on disk and no longer open for writing when it is
    // run.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path.toStdString();
  }
  // A program on the window host prints the two pages.
  std::string print(platform::host::PrintSpooler spooler) {
    FrmTalk form;
    WindowRun run(start.path().toStdString(), std::move(spooler));
    run.run(
        [&] {
          form.Show();
          // The returned document is ignored here: what matters is that it ends while the window
          // host is running.
          twoPages();
          form.Unload();
        },
        {});
    // Either the path of the PDF that was kept or the name of the queue that took it.
    return run.host.lastPrintout();
  }
  std::vector<std::string> startFolderFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(start.path().toStdString())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // Kept apart from the tools folder, so that scripts and their output don't count as files left
  // by printing.
  QTemporaryDir start;
  QTemporaryDir tools;
};

TEST_F(QtPrinting, WithoutAPrintQueueThePdfStaysInTheStartFolder) {
  // No script of this name is created, so asking for the default queue fails.
  std::string kept = print({tools.filePath("no-lpstat").toStdString(), "no-lp"});
  std::vector<std::string> files = startFolderFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(std::filesystem::path(kept).filename(), files[0]);
  EXPECT_TRUE(files[0].starts_with("printout-") && files[0].ends_with(".pdf")) << files[0];
  EXPECT_EQ(pdfPages(fileText(kept)), 2);
}

TEST_F(QtPrinting, TheDefaultQueueGetsThePdfAsAnArgument) {
  std::string lpstat = script("lpstat",
                              "if [ \"$LC_ALL\" = C ]; then\n"
                              "  echo 'system default destination: office'\n"
                              "else\n"
                              "  echo 'システムのデフォルトの宛先: office'\n"
                              "fi\n");
  std::string copy = tools.filePath("spooled.pdf").toStdString();
  std::string args = tools.filePath("args").toStdString();
  // Writes its arguments one a line, then copies the second, the PDF after "--". The copy is
  // needed because the spooled file is gone by the time the test looks.
  std::string lp =
      script("lp", "printf '%s\\n' \"$@\" > '" + args + "'\ncp \"$2\" '" + copy + "'\n");
  EXPECT_EQ(print({lpstat, lp}), "office");
  EXPECT_TRUE(startFolderFiles().empty());
  EXPECT_EQ(pdfPages(fileText(copy)), 2);
  std::string given = fileText(args);
  ASSERT_TRUE(given.starts_with("--\n")) << given;
  // Drops the three characters of "--" and its newline, and the final newline: of 10 characters, 6
  // remain as the path.
  std::filesystem::path spooled = given.substr(3, given.size() - 4);
  EXPECT_EQ(spooled.extension(), ".pdf");
  EXPECT_FALSE(std::filesystem::exists(spooled));  // the spooled copy is removed
}

TEST_F(QtPrinting, AQueueThatRefusesTheJobLeavesThePdfInTheStartFolder) {
  std::string lpstat = script("lpstat", "echo 'system default destination: office'\n");
  std::string lp = script("lp", "exit 1\n");
  std::string kept = print({lpstat, lp});
  EXPECT_EQ(startFolderFiles().size(), 1u);
  // The result must be a path again, although a default queue was named.
  EXPECT_TRUE(std::filesystem::exists(kept));
}

}  // namespace
}  // namespace zob_test
