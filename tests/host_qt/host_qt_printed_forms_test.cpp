// Windows printed by their form printing in a run without windows, rendered by the window host to
// a PDF and turned into pixels by pdftoppm (poppler-utils): the window's face comes out light, a
// label's text dark on it, the trend window's thumbnails stand where its image controls are, and
// its drawing stays inside its picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>

#include "host_qt/painting.h"
#include "platform/host/session.h"
#include "platform/ui/devices.h"
#include "platform/ui/printer.h"
#include "qt_sample_table.h"
#include "sheet/form1.h"
#include "shell/start_up.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "stats_groups/frm_cdmes.h"
#include "stats_groups/frm_dist.h"
#include "stats_groups/frm_line.h"
#include "stats_groups/trend_chart.h"
#include "storage/storage_state.h"

namespace zob_test {
namespace {

constexpr int kTwipsPerDot = 20;  // the page rendered at 72 dots an inch

// The first page of the last printed document, in pixels.
QImage printedPage() {
  const std::vector<platform::ui::PrintedDocument>& documents = platform::ui::printer().documents();
  EXPECT_FALSE(documents.empty());
  if (documents.empty()) return {};
  QTemporaryDir folder;
  const std::string pdf = folder.filePath("form.pdf").toStdString();
  platform::host::renderPdf(documents.back(), pdf);
  QProcess render;
  render.start("pdftoppm", {"-r", "72", "-png", "-singlefile", QString::fromStdString(pdf),
                            folder.filePath("page")});
  EXPECT_TRUE(render.waitForFinished(60000)) << "pdftoppm (poppler-utils) did not run";
  return QImage(folder.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
}

// Where a rectangle of the form (twips from its top left) lies on the page: inside the paper's
// margin, reduced as the page is.
QRect onPage(int left, int top, int width, int height) {
  using platform::host::kPaperMargin, platform::host::kPrintScale;
  auto dots = [](double twips) { return static_cast<int>(twips / kTwipsPerDot); };
  return {dots(kPaperMargin + left * kPrintScale), dots(kPaperMargin + top * kPrintScale),
          dots(width * kPrintScale), dots(height * kPrintScale)};
}

int pixelsWhere(const QImage& page, const QRect& area, const std::function<bool(QRgb)>& holds) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += holds(page.pixel(x, y)) ? 1 : 0;
  return count;
}

bool light(QRgb pixel) {
  return qGray(pixel) > 200;
}
bool dark(QRgb pixel) {
  return qGray(pixel) < 100;
}

// A label's area: mostly light, with dark text on it.
void expectDarkTextOnLight(const QImage& page, const QRect& label) {
  EXPECT_GT(pixelsWhere(page, label, light), label.width() * label.height() / 2);
  EXPECT_GT(pixelsWhere(page, label, dark), 0);
}

TEST(QtPrintedForms, TheDistributionWindowPrintsLightWithDarkLabels) {
  SampleTableFolder folder;
  std::ofstream(folder.path() / "Kdist.txt", std::ios::binary)
      << "100  ' 0,memo,, 1\r\n1000 'ID,R\r\n1001 'A,R\r\n2000 ' 4\r\n2001 ' 8\r\n";
  {
    std::ofstream data(folder.path() / "dist.txt", std::ios::binary);
    for (const char* value : {"       0", "      50", "     100"})
      data << "   1" << value << std::string(242, ' ') << "\r\n";
  }
  platform::host::Session s;
  s.start([] { zob::startSystem(u"dist.txt"); });
  s.call([] {
    zob::speech().speechMode = 0;
    zob::storage().currentItem = 1;
    zob::frmDIST().Show();
  });
  s.click(zob::frmDIST().Command4);
  const QImage page = printedPage();
  s.end();

  ASSERT_FALSE(page.isNull());
  const QRect face = onPage(9000, 240, 600, 450);
  EXPECT_EQ(pixelsWhere(page, face, light), face.width() * face.height());
  expectDarkTextOnLight(page, onPage(6840, 2040, 900, 255));  // 平均値=
  // The button ﾌｫｰﾑ印刷 prints its caption in its middle, clear of its edges.
  const QRect button = onPage(6840, 5520, 960, 375);
  const QRect inside = button.adjusted(2, 2, -2, -2);
  QRect ink;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (dark(page.pixel(x, y))) ink |= QRect(x, y, 1, 1);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_LE(std::abs(ink.center().x() - button.center().x()), 2) << ink.x() << " " << ink.width();
  EXPECT_LE(std::abs(ink.center().y() - button.center().y()), 2) << ink.y() << " " << ink.height();
}

// The trend window opened by the trend command on that table, with speech off.
void openTrendWindow(platform::host::Session& s) {
  s.start([] { zob::startSystem(u"line.txt"); });
  s.call([] { zob::speech().speechMode = 0; });
  s.menu(zob::form1Slot().object().mnuSUII);
  s.click(zob::frmCDMES().Command3);
  s.settle();
  ASSERT_TRUE(zob::frmLINESlot().isLoaded());
}

void printTrendWindow(platform::host::Session& s) {
  s.menu(zob::frmLINE().mnuPRINT);
  s.click(zob::frmOKCANSlot().object().Command1);
}

// The smallest rectangle holding every pixel of `area` that holds.
QRect inkIn(const QImage& page, const QRect& area, const std::function<bool(QRgb)>& holds) {
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (holds(page.pixel(x, y))) ink |= QRect(x, y, 1, 1);
  return ink;
}

TEST(QtPrintedForms, TheTrendWindowPrintsItsFaceLabelsAndThumbnails) {
  SampleTableFolder folder;
  writeTrendTable(folder.path());
  platform::host::Session s;
  openTrendWindow(s);
  printTrendWindow(s);
  const QImage page = printedPage();
  s.end();

  ASSERT_FALSE(page.isNull());
  const QRect face = onPage(10200, 6300, 600, 450);
  EXPECT_EQ(pixelsWhere(page, face, light), face.width() * face.height());
  expectDarkTextOnLight(page, onPage(7560, 6960, 1215, 255));  // 選択表示:A
  // The first thumbnail holds the chart: its green background, in the image control's place.
  const QRect thumbnail = onPage(6120, 6240, 1335, 615);
  EXPECT_GT(pixelsWhere(page, thumbnail,
                        [](QRgb pixel) {
                          return qGreen(pixel) > 230 && qRed(pixel) < 215 && qBlue(pixel) < 215;
                        }),
            thumbnail.width() * thumbnail.height() / 2);
}

// Enlarged five times, the lines of the larger values run far above the picture's top edge: on
// the page they stop at the picture, and nothing is drawn outside the form. The vertical title
// prints inside its box, a character a line.
TEST(QtPrintedForms, TheTrendWindowsPrintoutKeepsItsLinesInThePictureAndItsTitleInItsBox) {
  SampleTableFolder folder;
  writeTrendTable(folder.path());
  platform::host::Session s;
  openTrendWindow(s);
  s.call([] { zob::graphSettings().yScale *= 5; });
  s.menu(zob::frmLINE().mnuTK);  // redraws at 1.1 times that
  const double formWidth = zob::frmLINE().Width(), formHeight = zob::frmLINE().Height();
  printTrendWindow(s);
  const QImage page = printedPage();
  s.end();

  ASSERT_FALSE(page.isNull());
  // The form's edge may fall inside a dot, which is then partly its face.
  const QRect form =
      onPage(0, 0, static_cast<int>(formWidth), static_cast<int>(formHeight)).adjusted(0, 0, 1, 1);
  int outside = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      outside += !form.contains(x, y) && page.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_EQ(outside, 0);
  // Left of the picture, beside it, the window's bare face.
  EXPECT_EQ(pixelsWhere(page, onPage(0, 0, 100, 6000), dark), 0);
  // Text2 from (240, 360) inside the picture's border, 372 x 3972, opaque over the value labels:
  // three characters of about 12 points (12 dots) one under another, none cut at its sides.
  const QRect title = onPage(120 + 30 + 240, 30 + 360, 372, 3972);
  const QRect ink = inkIn(page, title, dark);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.height(), 3 * 10) << ink.height();
  EXPECT_LE(ink.width(), 13) << ink.width();
  EXPECT_GT(ink.left(), title.left());
  EXPECT_LT(ink.right(), title.right());
}

}  // namespace
}  // namespace zob_test
