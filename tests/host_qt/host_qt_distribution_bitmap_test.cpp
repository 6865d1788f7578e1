// The pictures of the distribution window and of a group distribution window saved from a run
// without windows: each bitmap is drawn by the window host's renderer and read back with Qt's
// image reader, at one pixel per 15 twips of the picture's inner size, with its bars where the
// chart puts them.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <fstream>
#include <memory>

#include "host_qt/painting.h"
#include "platform/host/session.h"
#include "qt_sample_table.h"
#include "sheet/sheet_state.h"
#include "shell/start_up.h"
#include "speech/speech.h"
#include "stats_groups/frm_bmp.h"
#include "stats_groups/frm_dist.h"
#include "stats_groups/frm_mdist.h"
#include "stats_groups/group_stats_state.h"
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

bool darkBar(QRgb pixel) {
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
    EXPECT_TRUE(darkBar(image.pixel((1000 + 320 * cls) / 15, barRow))) << "class " << cls;
  }
  for (int cls : {2, 7, 14}) {
    EXPECT_FALSE(darkBar(image.pixel((1000 + 320 * cls) / 15, barRow))) << "class " << cls;
  }
  EXPECT_FALSE(darkBar(image.pixel((1000 + 320) / 15, 3900 / 15)));  // above the first bar
}

// Group 1 holds 1 and 1, group 2 holds 9: all of group 1 in the first of 15 classes over 1..9.
TEST(QtDistributionBitmap, AGroupWindowSavesItsPicture) {
  SampleTableFolder folder;
  std::ofstream(folder.path() / "Kgrp.txt", std::ios::binary)
      << "100  ' 0,memo,, 2\r\n1000 'ID,R\r\n1001 'G,R\r\n1002 'A,R\r\n"
         "2000 ' 4\r\n2001 ' 2\r\n2002 ' 4\r\n";
  {
    std::ofstream data(folder.path() / "grp.txt", std::ios::binary);
    for (const char* cells : {"   1 1   1", "   2 1   1", "   3 2   9"})
      data << cells << std::string(244, ' ') << "\r\n";
  }
  platform::host::Session s({.pictureWriter = [](const platform::ui::Picture& picture,
                                                 const std::filesystem::path& path) {
    platform::host::savePicture(picture, path);
  }});
  s.start([] { zob::startSystem(u"grp.txt"); });
  auto window = std::make_unique<zob::FrmMDIST>();
  s.call([&window] {
    zob::speech().speechMode = 0;
    zob::groupStats().groupSummary = {2, 9, 1, 1, 15, 1.0, 2, 1, 3};
    zob::groupStats().groupResult[2][1] = 2;
    window->Show();
    window->setCaption(u"群 1の分布");
  });
  s.menu(window->mnuML);  // 1.2 pixels a per cent
  s.menu(window->mnuBSAVE);
  s.call([] { zob::frmBMP().Text1.setText(u"T:\\group"); });
  s.click(zob::frmBMP().Command1);
  s.call([&window] { window->Unload(); });
  window.reset();
  s.end();

  QImageReader reader(QString::fromStdString((folder.path() / "group.bmp").string()));
  EXPECT_EQ(reader.format(), "bmp");
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(image.width(), (6300 - 60) / 15);
  EXPECT_EQ(image.height(), (3300 - 60) / 15);
  // The baseline at pixel row 172; the first bar 120 pixels tall, 320 twips wide at X 1160.
  const int barRow = 172 - 60;
  EXPECT_TRUE(darkBar(image.pixel(1320 / 15, barRow)));
  EXPECT_FALSE(darkBar(image.pixel((1000 + 320 * 8) / 15, barRow)));
  EXPECT_FALSE(darkBar(image.pixel(1320 / 15, 172 - 125)));  // above the bar
}

}  // namespace
}  // namespace zob_test
