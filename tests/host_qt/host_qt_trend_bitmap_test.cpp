// The trend window's picture saved from a run without windows by its ピクチャー保存: the bitmap is
// drawn by the window host's renderer and read back with Qt's image reader, at one pixel per 15
// twips of the picture's inner size, holding the drawing without the axis title boxes that lie
// over the picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <fstream>

#include "host_qt/painting.h"
#include "platform/host/session.h"
#include "qt_sample_table.h"
#include "sheet/form1.h"
#include "shell/start_up.h"
#include "speech/speech_state.h"
#include "stats_groups/frm_bmp.h"
#include "stats_groups/frm_cdmes.h"
#include "stats_groups/frm_line.h"

namespace zob_test {
namespace {

TEST(QtTrendBitmap, TheSavedBitmapHasThePicturesSizeWithoutTheTitleBoxes) {
  SampleTableFolder folder;
  writeTrendTable(folder.path());
  platform::host::Session s({.pictureWriter = [](const platform::ui::Picture& picture,
                                                 const std::filesystem::path& path) {
    platform::host::savePicture(picture, path);
  }});
  s.start([] { zob::startSystem(u"line.txt"); });
  s.call([] { zob::speech().speechMode = 0; });
  s.menu(zob::form1Slot().object().mnuSUII);
  s.click(zob::frmCDMES().Command3);
  s.settle();
  ASSERT_TRUE(zob::frmLINESlot().isLoaded());
  s.menu(zob::frmLINE().mnuPSAVE);
  s.call([] { zob::frmBMP().Text1.setText(u"T:\\trend"); });
  s.click(zob::frmBMP().Command1);
  s.end();

  QImageReader reader(QString::fromStdString((folder.path() / "trend.bmp").string()));
  EXPECT_EQ(reader.format(), "bmp");
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(image.width(), (10650 - 60) / 15);
  EXPECT_EQ(image.height(), std::lround((6012 - 60) / 15.0));
  // Where the x-axis title box (from 2280, 5685) and the y-axis title box (from 240, 360) lie,
  // the picture's own green background.
  const QRgb background = qRgb(192, 255, 192);
  EXPECT_EQ(image.pixel(2400 / 15, 5850 / 15), background);
  EXPECT_EQ(image.pixel(400 / 15, 2000 / 15), background);
  bool inked = false;
  for (int y = 0; y < image.height() && !inked; ++y)
    for (int x = 0; x < image.width() && !inked; ++x)
      inked = qRed(image.pixel(x, y)) < 64 && qGreen(image.pixel(x, y)) < 64;
  EXPECT_TRUE(inked);  // the axes and lines in black
}

}  // namespace
}  // namespace zob_test
