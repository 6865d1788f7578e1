// The results viewer and its folder picker over an open table: load, save and print with their
// failures, the picker's path into the viewer, the speech of the controls and the keys.

#include "viewers/frm_kekka.h"

#include <filesystem>

#include "../shell/shell_test_fixture.h"
#include "platform/ui/devices.h"
#include "speech/frm_ok.h"
#include "support/printed_lines.h"
#include "support/said.h"
#include "support/scenario_runs.h"
#include "viewers/frm_kekf.h"

namespace zob {
namespace {

using platform::toBytes;

// Drives the viewer and its folder picker as a user would: a test puts files in the host folder
// behind drive T:, opens the viewer, sends clicks and keys through the session, then looks at the
// controls, the speech, the printed documents or the bytes on the disk. SetUp opens a one-row
// table first, so the viewer stands over a sheet already begun. viewer() and picker() go through
// the forms' slots and are used once show(), the menu or a button has opened the form. show()
// fills the viewer directly without loading a file and leaves the focus in the text box, which is
// where the tests' Tab presses count from.
class ResultsViewer : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::create_directories(host("DATA"));
    writeTable("t", {"1     山田"});
    begin(u"t.txt");
    s().wait(1);
  }
  FrmKEKKA& viewer() { return frmKEKKASlot().object(); }
  FrmKEKF& picker() { return frmKEKFSlot().object(); }
  // The viewer shown with the path, its box holding the text.
  void show(const Text& path, const Text& text) {
    s().call([&] {
      FrmKEKKA& kekka = frmKEKKA();
      kekka.Show();
      kekka.Text1.setText(path);
      kekka.RichTextBox1.setText(text);
      kekka.RichTextBox1.SetFocus();
    });
    s().wait(1);
  }
  platform::ui::Control* focused() { return s().runtime().activeForm()->ActiveControl(); }
};

// The file on the host ends in .TXT while the viewer asks for .txt, so the text arrives only if
// the lookup ignores case. The path box keeps the viewer's own spelling, not the one on the disk.
// No load button is pressed: the menu alone fills the box.
TEST_F(ResultsViewer, TheMenuFindsKekkaOfTheStartFolderWhateverTheCaseOfItsName) {
  writeHost("KEKKA.TXT", toBytes(u"平均\r\n標準偏差\r\n"));
  s().menu(mainWindow().mnuKEKKA);
  ASSERT_TRUE(viewer().Visible());
  EXPECT_EQ(viewer().Text1.Text(), u"T:\\KEKKA.txt");
  EXPECT_EQ(viewer().RichTextBox1.Text(), u"平均\r\n標準偏差\r\n");
  EXPECT_EQ(focused(), &viewer().RichTextBox1);
}

TEST_F(ResultsViewer, LoadingReplacesTheTextAndAPathThatNamesNoFileOpensThePicker) {
  writeHost("DATA/KEKKA.TXT", toBytes(u"新しい\r\n"));
  show(u"T:\\DATA\\KEKKA.TXT", u"old text\r\n");
  s().click(viewer().Command9);
  EXPECT_EQ(viewer().RichTextBox1.Text(), u"新しい\r\n");
  // An empty path, a folder and a missing file must be told alike. The message puts the path in
  // front of its fixed words, so for the empty path it begins straight at が. The text of the good
  // load before the loop has to survive all three rounds.
  for (const Text path : {u"", u"T:\\DATA", u"T:\\DATA\\NONE.TXT"}) {
    SCOPED_TRACE(platform::toBytes(path));
    s().call([&] { viewer().Text1.setText(path); });
    s().click(viewer().Command9);
    ASSERT_TRUE(frmOKSlot().isLoaded());
    EXPECT_EQ(frmOK().Caption(), u"KEKKAファイルなし");
    EXPECT_EQ(frmOK().Label1.Caption(), path + u"が開けません。ファイルがあるか確かめてください");
    s().key("Enter");
    EXPECT_TRUE(picker().Visible());
    EXPECT_EQ(viewer().RichTextBox1.Text(), u"新しい\r\n");
    // Esc closes only the picker; the viewer stays for the next path, and the next round's check
    // finds a picker opened anew.
    s().key("Esc");
    EXPECT_FALSE(frmKEKFSlot().isLoaded());
  }
}

TEST_F(ResultsViewer, SavingWritesPlainCp932WithCrLfThroughAWorkFile) {
  writeHost("KEKKA.TXT", "old\r\n");
  show(u"T:\\KEKKA.TXT", u"度数\r\n合計 12\r\n");
  s().click(viewer().Command2);
  // Compared byte for byte, so rich-text markup in the file, another encoding or a changed line
  // end would fail here.
  EXPECT_EQ(readHost("KEKKA.TXT"), toBytes(u"度数\r\n合計 12\r\n"));
  EXPECT_TRUE(told.empty());
  // Counts the names beginning with KEKKA in the drive's root. The saved file alone gives 1; a
  // work file left under such a name would give 2.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(host(""))) {
    if (entry.path().filename().string().starts_with("KEKKA")) ++entries;
  }
  EXPECT_EQ(entries, 1) << "no work file left beside it";
}

TEST_F(ResultsViewer, ASaveThatFailsIsToldAndTheWindowKeepsItsText) {
  show(u"T:\\GONE\\KEKKA.TXT", u"kept\r\n");
  s().click(viewer().Command2);
  ASSERT_TRUE(frmOKSlot().isLoaded());
  EXPECT_EQ(frmOK().Caption(), u"保存ｴﾗｰ");
  EXPECT_TRUE(
      frmOK().Label1.Caption().starts_with(u"T:\\GONE\\KEKKA.TXT に保存できませんでした。"));
  s().key("Enter");
  EXPECT_TRUE(viewer().Visible());
  EXPECT_EQ(viewer().RichTextBox1.Text(), u"kept\r\n");
  // The folder GONE is never made by the test, which is why the save fails; the save must not make
  // it either.
  EXPECT_FALSE(std::filesystem::exists(host("GONE")));
}

TEST_F(ResultsViewer, PrintsTheSelectionOrTheWholeTextAndTellsAFailingPrinter) {
  show(u"T:\\KEKKA.TXT", u"東京都\r\n大阪府\r\n");
  s().call([&] {
    // 東京都 and its CR LF take 3 + 2 = 5 units, so the selection starts at 大阪府 and covers its 3
    // characters without the line end.
    viewer().RichTextBox1.setSelStart(5);
    viewer().RichTextBox1.setSelLength(3);
  });
  s().click(viewer().Command3);
  // The caret stays at 5 with nothing selected, and the whole text must still be printed, not just
  // the part after the caret.
  s().call([&] { viewer().RichTextBox1.setSelLength(0); });
  s().click(viewer().Command3);
  const auto& documents = platform::ui::printer().documents();
  ASSERT_EQ(documents.size(), 2u);
  EXPECT_EQ(printedLines(documents[0]), (std::vector<Text>{u"大阪府"}));
  EXPECT_EQ(printedLines(documents[1]), (std::vector<Text>{u"東京都", u"大阪府"}));
  platform::ui::printer().setFailing(true);
  s().click(viewer().Command3);
  ASSERT_EQ(s().runtime().modalForm(), &frmOKSlot().object());
  EXPECT_EQ(frmOK().Caption(), u"印刷ｴﾗｰ");
  s().key("Enter");
  EXPECT_TRUE(viewer().Visible());
  EXPECT_EQ(viewer().RichTextBox1.Text(), u"東京都\r\n大阪府\r\n");
}

TEST_F(ResultsViewer, EscClosesWithoutAskingFromAnyControl) {
  for (int tabs = 0; tabs <= 2; ++tabs) {
    // Esc unloaded the viewer in the round before, so it is shown again with the focus back in the
    // box. The rounds press Esc in the box, on Command9 and on Command2.
    show(u"T:\\KEKKA.TXT", u"edited\r\n");
    for (int i = 0; i < tabs; ++i) s().key("Tab");
    s().key("Esc");
    EXPECT_FALSE(frmKEKKASlot().isLoaded()) << tabs << " tabs from the box";
    EXPECT_FALSE(frmOKSlot().isLoaded());
  }
}

TEST_F(ResultsViewer, TheBoxFollowsTheWindowOnlyWhileThereIsRoom) {
  show(u"T:\\KEKKA.TXT", u"");
  platform::ui::RichTextBox& box = viewer().RichTextBox1;
  s().call([&] { viewer().Move(0, 0, 8000, 6000); });
  // The box is 100 twips narrower than the window: 8000 - 100 = 7900. Its height leaves 300 twips
  // below it.
  EXPECT_EQ(box.Width(), 7900);
  EXPECT_EQ(box.Height(), 6000 - box.Top() - 300);
  s().call([&] { viewer().Move(0, 0, 590, 6000); });
  EXPECT_EQ(box.Width(), 7900) << "under 600 twips wide the box keeps its width";
}

TEST_F(ResultsViewer, ControlsSayTheirNamesOnFocusAndOnTheRepeatKeys) {
  show(u"T:\\KEKKA.TXT", u"abc\r\n");
  // The rows stand in Tab order starting from the text box, so moving a control in that order
  // means moving its row. The two texts are kept apart because a control may word its repeat
  // differently, as Command9 does with 読み込み and 読み込.
  struct Case {
    platform::ui::Control& control;
    Text atFocus, onRepeat;
  } cases[] = {
      {viewer().Command9, u"読み込みコマンドボタン", u"読み込コマンドボタン"},
      {viewer().Command2, u"保存コマンドボタン", u"保存コマンドボタン"},
      {viewer().Command3, u"印刷コマンドボタン　選択範囲がある場合は選択範囲を印刷",
       u"印刷コマンドボタン　選択範囲がある場合は選択範囲を印刷"},
      {viewer().Command1, u"KEKKAのフォルダコマンドボタン", u"KEKKAのフォルダコマンドボタン"},
      {viewer().Command6, u"終了(esc)コマンドボタン", u"終了(esc)コマンドボタン"},
  };
  for (const Case& c : cases) {
    s().key("Tab");
    EXPECT_EQ(focused(), &c.control);
    EXPECT_EQ(lastSaid(), c.atFocus + kEndMark);
    s().wait(1);
    s().key("Shift+PageDown");
    EXPECT_EQ(lastSaid(), c.onRepeat + kEndMark);
    s().wait(1);
  }
  s().key("Tab");
  EXPECT_EQ(focused(), &viewer().Text1);
  // The path box says its content first and its name after it, unlike the buttons, which say only
  // a name.
  EXPECT_EQ(lastSaid(), u"T:\\KEKKA.TXT､読み込みファイル(KEKKA.txt)　テクストボックス" + kEndMark);
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(lastSaid(), u"KEKKA閲覧編集リッチテキストボックス" + kEndMark);
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_TRUE(lastSaid().starts_with(
      u"KEKKA表示・編集。リッチテキストボックスに、KEKKA.txtファイルを読み込み閲覧、編集する"));
}

TEST_F(ResultsViewer, ThePickerWritesTheFoldersResultsPathIntoThePathBoxAndCloses) {
  show(u"T:\\KEKKA.TXT", u"kept\r\n");
  s().call([&] { viewer().Command1.SetFocus(); });
  s().wait(1);
  s().key("Enter");
  ASSERT_TRUE(picker().Visible());
  EXPECT_EQ(lastSaid(),
            u"KEKKAフォルダの指定。KEKKAファイルのあるフォルダを指定するフォームが開かれました。"
            u"フォルダを指定して、指定ボタンを押してください" +
                kEndMark);
  s().wait(1);
  s().click(picker().Command1);  // the current folder, the drive's root
  EXPECT_FALSE(frmKEKFSlot().isLoaded());
  // The root already ends in a backslash, so the file name is joined without a second one.
  EXPECT_EQ(viewer().Text1.Text(), u"T:\\KEKKA.TXT");
  s().click(viewer().Command1);
  s().call([&] { picker().Dir1.setPath(u"T:\\DATA"); });
  s().call([&] { picker().Command1.SetFocus(); });
  s().wait(1);
  s().key("Enter");
  EXPECT_EQ(viewer().Text1.Text(), u"T:\\DATA\\KEKKA.TXT");
  EXPECT_EQ(lastSaid(),
            u"T:\\DATA\\KEKKA.TXT､読み込みファイル(KEKKA.txt)　テクストボックス" + kEndMark)
      << "the path box's change speech";
  EXPECT_EQ(viewer().RichTextBox1.Text(), u"kept\r\n") << "nothing loaded until 読み込";
  // Opened again and left with Esc, the picker must not touch the path chosen before.
  s().click(viewer().Command1);
  s().key("Esc");
  EXPECT_FALSE(frmKEKFSlot().isLoaded());
  EXPECT_EQ(viewer().Text1.Text(), u"T:\\DATA\\KEKKA.TXT");
}

TEST_F(ResultsViewer, ThePickerListsTextFilesAndATypedLetterInThemGoesToTheFolders) {
  // Only a.txt may be listed: b.csv has another extension, and .txt has nothing before its dot.
  writeHost("DATA/a.txt", "");
  writeHost("DATA/b.csv", "");
  writeHost("DATA/.txt", "");
  show(u"T:\\KEKKA.TXT", u"");
  s().click(viewer().Command1);
  s().call([&] { picker().Dir1.setPath(u"T:\\DATA"); });
  ASSERT_EQ(picker().File1.ListCount(), 1);
  EXPECT_EQ(picker().File1.List(0), u"a.txt");
  s().call([&] { picker().File1.SetFocus(); });
  s().wait(1);
  // DATA has no subfolders, so the letter matches no folder: the focus moves to the folder list
  // while its path stays the same.
  s().key("X");
  EXPECT_EQ(focused(), &picker().Dir1);
  EXPECT_EQ(picker().Dir1.Path(), u"T:\\DATA");
}

TEST_F(ResultsViewer, ThePickersButtonsAndKeys) {
  show(u"T:\\KEKKA.TXT", u"");
  s().click(viewer().Command1);
  s().wait(1);
  s().call([&] { picker().Command1.SetFocus(); });
  EXPECT_EQ(lastSaid(), u"指定ｺﾏﾝﾄﾞﾎﾞﾀﾝ" + kEndMark);
  // The button's back colour marks the focus; it changes as soon as Tab moves on, which the second
  // colour check shows.
  EXPECT_EQ(picker().Command1.BackColor(), 0xFFFF);
  s().key("Tab");
  EXPECT_EQ(lastSaid(), u"ｷｬﾝｾﾙｺﾏﾝﾄﾞﾎﾞﾀﾝ" + kEndMark) << "said at once, not paced";
  EXPECT_EQ(picker().Command1.BackColor(), 0xFFFFFF);
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(lastSaid(), u"フォルダ作成コマンドボタン(&F)" + kEndMark);
  s().wait(1);
  s().key("Ctrl+Shift+S");
  EXPECT_EQ(lastSaid(), u"フォルダの作成(&F)ｺﾏﾝﾄﾞﾎﾞﾀﾝ" + kEndMark);
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_TRUE(lastSaid().starts_with(u"KEKKAフォルダの指定。KEKKAファイルのあるフォルダを"));
}

// As the user meets it: a line added and saved, another folder's results file picked and loaded,
// a path that names no file told and the picker left with Esc.
TEST(ResultsViewerScenario, EditSavePickAndLoad) {
  // A plain TEST, so nothing of the fixture's SetUp applies: the run takes its drive, C: here and
  // not T:, and its table from these arguments. The doubled backslash keeps \t from becoming a
  // tab.
  zob_test::expectGoldenRun("results_viewer_edit_and_pick", "--drive C=. 'C:\\t.txt'");
}

}  // namespace
}  // namespace zob
