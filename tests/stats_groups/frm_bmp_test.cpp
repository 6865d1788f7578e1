// The bitmap dialog: the name box following the folder, drive and file lists, Execute moving
// into a highlighted folder first, the ".bmp" ending, the picture each opener hands saved or the
// name handed back, cancel, and a save that fails.

#include "stats_groups/frm_bmp.h"

#include <filesystem>

#include "../sheet/sheet_test_fixture.h"
#include "platform/error.h"
#include "sheet/sheet_state.h"
#include "speech/speech.h"
#include "stats_groups/frm_dist.h"
#include "stats_groups/frm_line.h"
#include "storage/records.h"

namespace zob {
namespace {

using platform::toBytes;

// Runs the dialog over a small folder tree on T: with the distribution window open, since that
// window's Command7 is the usual way in.
class BitmapDialog : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    // The folder with a dot in its name is there for the rule on the ending, and the one without
    // files for the name box.
    for (const char* folder : {"pics", "empty", "dot.folder"})
      std::filesystem::create_directory(host(folder));
    // b.bmp is written before a.bmp, so a list that starts with a.bmp is sorted by name. The text
    // file must not be listed at all.
    writeHost("pics/b.bmp", "x");
    writeHost("pics/a.bmp", "x");
    writeHost("pics/c.txt", "x");
    writeItems("t", {{u"ID", u"R", 4}, {u"A", u"R", 8}},
               {fitToItem(toBytes(u"1"), 4, true) + fitToItem(toBytes(u"3"), 8, true),
                fitToItem(toBytes(u"2"), 4, true) + fitToItem(toBytes(u"9"), 8, true)});
    begin(u"t.txt");
    s().wait(1);
    moveTo(1, 1);
    s().call([] {
      speech().speechMode = 0;
      frmDIST().Show();
    });
  }
  // Fetched from the slot at each use instead of being kept, because a save or Esc unloads the
  // dialog and a test may open it again.
  FrmBMP& dialog() { return frmBMPSlot().object(); }
  // The job is set before the click, so the dialog opens with it in place. A failed ASSERT here
  // leaves only this helper, not the test that called it.
  void openDialog(Job job = Job::kNone) {
    s().call([job] { sheet().job = job; });
    s().click(frmDIST().Command7);
    ASSERT_TRUE(frmBMPSlot().isLoaded());
  }
  void toFolder(const Text& folder) {
    s().call([this, folder] { dialog().Dir1.setPath(folder); });
  }
  // Pictures written so far, the newest last. The list grows through a whole test, and a write
  // that throws adds nothing to it.
  const std::vector<platform::host::HeadlessHost::SavedPicture>& saved() {
    return s().host().savedPictures();
  }
};

TEST_F(BitmapDialog, TheNameBoxFollowsTheFolderAndTheFileChosen) {
  openDialog();
  EXPECT_EQ(dialog().Caption(), u"BMPﾌｧｲﾙ保存");
  EXPECT_EQ(dialog().Text1.Text(), u"T:\\");
  toFolder(u"T:\\pics");
  // Only the two bitmaps count, and the first of them goes straight into the name box. In the
  // root, which has no bitmap, the box held just the folder, its backslash not doubled.
  EXPECT_EQ(dialog().File1.ListCount(), 2);
  EXPECT_EQ(dialog().Text1.Text(), u"T:\\pics\\a.bmp");
  s().call([this] { dialog().File1.setListIndex(1); });
  EXPECT_EQ(dialog().Text1.Text(), u"T:\\pics\\b.bmp");
  toFolder(u"T:\\empty");
  EXPECT_EQ(dialog().Text1.Text(), u"T:\\empty\\");
  EXPECT_EQ(focused(), &dialog().Text1);
}

// Another drive: the lists go to its current folder and the box to its first bitmap, or empty
// when it has none.
TEST_F(BitmapDialog, TheNameBoxFollowsTheDriveChosen) {
  std::filesystem::create_directory(host("u"));
  std::filesystem::create_directory(host("v"));
  writeHost("u/z.bmp", "x");
  fs_->mapDrive(u'U', host("u"));
  fs_->mapDrive(u'V', host("v"));
  openDialog();
  s().call([this] { dialog().Drive1.setDrive(u"u:"); });
  EXPECT_EQ(dialog().Dir1.Path(), u"U:\\");
  EXPECT_EQ(dialog().Text1.Text(), u"U:\\z.bmp");
  // A drive without bitmaps empties the box, whereas an empty folder chosen in the folder list
  // leaves its path there.
  s().call([this] { dialog().Drive1.setDrive(u"v:"); });
  EXPECT_EQ(dialog().Dir1.Path(), u"V:\\");
  EXPECT_EQ(dialog().Text1.Text(), u"");
}

TEST_F(BitmapDialog, ExecuteFirstEntersTheHighlightedFolderThenSaves) {
  openDialog();
  // The typed name and the highlighted folder disagree on purpose. The first click enters the
  // folder, replaces the typed name with that folder's first bitmap and saves nothing; the second
  // finds no other folder highlighted and saves.
  s().call([this] {
    dialog().Text1.setText(u"T:\\mine");
    dialog().Dir1.setListIndex(2);  // T:\pics, after T:\dot.folder and T:\empty
  });
  s().click(dialog().Command1);
  EXPECT_EQ(dialog().Dir1.Path(), u"T:\\pics");
  EXPECT_EQ(dialog().Text1.Text(), u"T:\\pics\\a.bmp");
  EXPECT_TRUE(saved().empty());
  s().call([this] { dialog().Text1.setText(u"T:\\pics\\chart"); });
  s().click(dialog().Command1);
  ASSERT_EQ(saved().size(), 1u);
  EXPECT_EQ(saved()[0].path, host("pics/chart.bmp"));
  EXPECT_FALSE(frmBMPSlot().isLoaded());
}

// A dot anywhere in the path counts, even in a folder's name, so "chart" in dot.folder is saved
// without an ending.
TEST_F(BitmapDialog, TheNameGetsItsEndingOnlyWithoutAnyDot) {
  const std::pair<Text, std::string> cases[] = {
      {u"T:\\pics\\chart", "pics/chart.bmp"},     {u"T:\\pics\\", "pics/.bmp"},
      {u"T:\\pics\\chart.pic", "pics/chart.pic"}, {u"T:\\dot.folder\\chart", "dot.folder/chart"},
      {u"  T:\\pics\\x  ", "pics/x  .bmp"},  // the ending goes on before the blanks are cut
  };
  for (const auto& [typed, file] : cases) {
    // Each save closes the dialog, so every name needs a fresh one.
    openDialog();
    s().call([this, typed] { dialog().Text1.setText(typed); });
    s().click(dialog().Command1);
    ASSERT_FALSE(saved().empty());
    EXPECT_EQ(saved().back().path, host(file)) << platform::toUtf8(typed);
  }
}

TEST_F(BitmapDialog, EachOpenerHandsThePictureOrTakesTheNameBack) {
  // The two windows get different drawings, so that a picture saved from the wrong one shows in
  // the comparison below.
  s().call([] {
    frmLINE().Picture1.Line({0, 0}, {100, 100});
    frmDIST().Picture1.Cls();
    frmDIST().Picture1.Line({10, 10}, {20, 20});
  });
  // Each opener's picture is saved, whatever job the sheet has.
  struct Case {
    Job job;
    platform::ui::PictureBox* picture;
  };
  // The first two rows differ only in the job and the last two only in the picture, which shows
  // that the opener decides what is saved and the job does not.
  const Case cases[] = {{Job::kNone, &frmDIST().Picture1},
                        {Job::kTrendChart, &frmDIST().Picture1},
                        {Job::kTrendChart, &frmLINE().Picture1}};
  for (const Case& c : cases) {
    if (c.picture == &frmDIST().Picture1) {
      openDialog(c.job);
    } else {
      // The line chart's picture is handed to the dialog directly, without going through a button
      // of its window.
      s().call([&c] {
        sheet().job = c.job;
        bitmapDialogFor(*c.picture).Show();
      });
    }
    s().call([this] { dialog().Text1.setText(u"T:\\pics\\g"); });
    s().click(dialog().Command1);
    ASSERT_FALSE(saved().empty());
    EXPECT_EQ(saved().back().picture.width, c.picture->Image().width);
    EXPECT_EQ(saved().back().picture.entries, c.picture->Image().entries);
  }
  // The group window takes the name back and saves its own picture; Esc hands none.
  const size_t count = saved().size();
  std::optional<Text> name;
  // The call waits inside for the dialog while the test goes on to type and click, so name gets
  // its value only once the dialog closes. It is captured by reference and has to outlive that
  // wait.
  s().call([&name] { name = askBitmapName(); });
  s().call([this] { dialog().Text1.setText(u"T:\\pics\\group"); });
  s().click(dialog().Command1);
  EXPECT_EQ(saved().size(), count);
  EXPECT_EQ(name, u"T:\\pics\\group.bmp");
  // name still holds the group's file from before, so the nullopt below proves that Esc gave an
  // answer of its own.
  s().call([&name] { name = askBitmapName(); });
  s().key("Esc");
  EXPECT_EQ(name, std::nullopt);
  EXPECT_FALSE(frmBMPSlot().isLoaded());
  EXPECT_EQ(saved().size(), count);
}

TEST_F(BitmapDialog, AFailedSaveIsToldAndTriedOnceMore) {
  // The number of writes still to fail. The writer holds it by reference, so setting it again
  // later makes the same writer fail anew. With 1, the first write throws and the second goes
  // through.
  int failures = 1;
  s().host().setPictureWriter(
      [&failures](const platform::ui::Picture&, const std::filesystem::path&) {
        if (failures-- > 0) throw platform::RuntimeError(75, "Path/File access error");
      });
  openDialog();
  s().call([this] { dialog().Text1.setText(u"T:\\pics\\g"); });
  s().click(dialog().Command1);
  EXPECT_EQ(closeMessage(), (std::pair<Text, Text>{u"ﾃﾞｨｽｸｴﾗｰ", u"ディスクエラーです"}));
  EXPECT_EQ(saved().size(), 1u);  // the second try
  EXPECT_FALSE(frmBMPSlot().isLoaded());

  // Now the first try and the repeat both fail: there are two messages, the count of saved
  // pictures stays at the 1 from before, and the dialog remains open.
  failures = 2;
  openDialog();
  s().call([this] { dialog().Text1.setText(u"T:\\pics\\h"); });
  s().click(dialog().Command1);
  EXPECT_EQ(closeMessage(), (std::pair<Text, Text>{u"ﾃﾞｨｽｸｴﾗｰ", u"ディスクエラーです"}));
  EXPECT_EQ(closeMessage(), (std::pair<Text, Text>{u"ﾃﾞｨｽｸｴﾗｰ", u"ディスクエラーです"}));
  EXPECT_EQ(saved().size(), 1u);
  EXPECT_TRUE(frmBMPSlot().isLoaded());
}

}  // namespace
}  // namespace zob
