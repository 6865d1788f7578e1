// The distribution's picture saved from a run without windows: the bitmap is drawn by the window
// host's renderer and read back with Qt's image reader, at one pixel per 15 twips of the
// picture's inner size, with its bars where the chart puts them.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <fstream>

#include "host_qt/painting.h"
#include "platform/host/session.h"
#include "qt_sample_table.h"
#include "sheet/sheet_state.h"
#include "shell/start_up.h"
#include "speech/speech.h"
#include "stats_groups/frm_bmp.h"
#include "stats_groups/frm_dist.h"
#include "storage/storage_state.h"

namespace zob_test {
namespace {

// Items ID (R 4) and A (R 8); A holds 0, 50 and 100: one value in classes 1, 8 and 15 of 15.
void writeTable(const std::filesystem::path& folder) {
  std::ofstream(folder / "Kdist.txt", std::ios::binary)
      << "100  ' 0,memo,, 1\r\n1000 'ID,R\r\n1001 'A,R\r\n2000 ' 4\r\n2001 ' 8\r\n";
  std::ofstream data(folder / "dist.txt", std::ios::binary);
  for (const char* value : {"       0", "      50", "     100"})
    data << "   1" << value << std::string(242, ' ') << "\r\n";
}

bool dark(QRgb pixel) {
  return qRed(pixel) < 64 && qGreen(pixel) < 64 && qBlue(pixel) < 64;
}

TEST(QtDistributionBitmap, TheSavedBitmapHasThePicturesSizeAndItsBars) {
  SampleTableFolder folder;
  writeTable(folder.path());
  platform::host::Session s({.pictureWriter = [](const platform::ui::Picture& picture,
                                                 const std::filesystem::path& path) {
    platform::host::savePicture(picture, path);
  }});
  s.start([] { zob::startSystem(u"dist.txt"); });
  s.call([] {
    zob::speech().speechMode = 0;
    zob::storage().currentItem = 1;
    zob::frmDIST().Show();
  });
  s.click(zob::frmDIST().Command7);
  s.call([] { zob::frmBMP().Text1.setText(u"T:\\chart"); });
  s.click(zob::frmBMP().Command1);
  s.end();

  QImageReader reader(QString::fromStdString((folder.path() / "chart.bmp").string()));
  EXPECT_EQ(reader.format(), "bmp");
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(image.width(), (6615 - 60) / 15);
  EXPECT_EQ(image.height(), (5055 - 60) / 15);
  // Bars 320 twips wide, centred 320 twips apart from x 1320, a third high: down to y 4000.
  const int barRow = 4250 / 15;
  for (int cls : {1, 8, 15}) {
    EXPECT_TRUE(dark(image.pixel((1000 + 320 * cls) / 15, barRow))) << "class " << cls;
  }
  for (int cls : {2, 7, 14}) {
    EXPECT_FALSE(dark(image.pixel((1000 + 320 * cls) / 15, barRow))) << "class " << cls;
  }
  EXPECT_FALSE(dark(image.pixel((1000 + 320) / 15, 3900 / 15)));  // above the first bar
}

}  // namespace
}  // namespace zob_test
