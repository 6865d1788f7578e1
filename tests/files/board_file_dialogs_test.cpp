// The scoring board's save and read dialogs, opened as the board's buttons open them: the target
// named after the table, the file list's patterns, the extension preset and kept from the last
// save, the file choice, the name box, the checks of the save and read steps, what the boxes and
// buttons say, and the guides.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shell/shell_test_fixture.h"
#include "files/frm_sbhoz.h"
#include "files/frm_sbread.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "scoring/score_board_files.h"
#include "speech/frm_ok.h"
#include "speech/text_input_dialog.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// The name is cut at its first dot and stripped of blanks, so "a.b.txt" gives "a." and " x .txt"
// gives "x.". The closing dot stays on the target so that an extension can be put straight after
// it. The folder gets a "\" between it and the name unless it ends in one, as "C:\" does.
TEST(BoardFileNames, TheTargetIsTheFolderTheTableNameAndADot) {
  struct Case {
    Text folder, path, target;
  };
  const Case cases[] = {
      {u"C:\\data", u"\\data\\test.txt", u"C:\\data\\test."},
      {u"C:\\", u"\\test.txt", u"C:\\test."},  // no doubled "\" at a root
      {u"T:\\d", u"\\d\\a.b.txt", u"T:\\d\\a."},
      {u"T:\\d", u"\\ x .txt", u"T:\\d\\x."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(boardTargetName(c.folder, c.path), c.target) << platform::toUtf8(c.path);
}

TEST(BoardFileNames, AnEntryGivesItsNameAndTheTextAfterItsFirstDot) {
  struct Case {
    Text entry, namePart;
    // An entry without a dot and one that ends in its dot both come back with no value rather than
    // an empty text. In both cases the name part still gets its dot, so "noext" and "trail."
    // differ from "test.001" in the extension alone.
    std::optional<Text> extension;
  };
  const Case cases[] = {
      {u"test.001", u"T:\\data\\test.", u"001"},
      {u"test.txt", u"T:\\data\\test.", u"txt"},
      {u"a.b.c", u"T:\\data\\a.", u"b.c"},
      {u"noext", u"T:\\data\\noext.", std::nullopt},
      {u"trail.", u"T:\\data\\trail.", std::nullopt},
  };
  for (const Case& c : cases) {
    // The folder is passed without its final "\", and the split adds it: "T:\data" and "a.b.c"
    // give "T:\data\a." and "b.c". The cut is at the first dot, the same rule that boardTargetName
    // follows for the table's name.
    BoardEntry parts = boardEntryParts(u"T:\\data", c.entry);
    EXPECT_EQ(parts.namePart, c.namePart) << platform::toUtf8(c.entry);
    EXPECT_EQ(parts.extension, c.extension) << platform::toUtf8(c.entry);
  }
}

TEST(BoardFileNames, ThePathJoinsTheTrimmedPartsWithTheDotTheNameMayLack) {
  struct Case {
    // Blanks are taken off both parts before they are joined. A dot goes in only where the name
    // ends in neither a dot nor a "\", so "C:\data\score" and "001" become "C:\data\score.001"
    // while "C:\data\" and "000" become "C:\data\000".
    Text namePart, extension, path;
  };
  const Case cases[] = {
      {u"C:\\data\\test.", u"000", u"C:\\data\\test.000"},
      {u" C:\\data\\test. ", u" 0012 ", u"C:\\data\\test.0012"},
      {u"C:\\data\\score", u"001", u"C:\\data\\score.001"},  // typed without its dot
      {u"C:\\data\\", u"000", u"C:\\data\\000"},             // a folder alone gets none
  };
  for (const Case& c : cases)
    EXPECT_EQ(boardFilePath(c.namePart, c.extension), c.path) << platform::toUtf8(c.namePart);
}

TEST(BoardFileNames, AnExtensionIsExactlyThreeDigits) {
  struct Case {
    Text extension;
    // The length is judged before the characters: "123abc" holds letters but is reported as
    // kNotThree, and so is the empty text. kNotDigits is left for texts of exactly three
    // characters, such as "0a1" or "txt".
    BoardExtensionFault fault;
  };
  const Case cases[] = {
      {u"000", BoardExtensionFault::kNone},
      {u"0012", BoardExtensionFault::kNotThree},  // a file of this name could never be read
      {u"123abc", BoardExtensionFault::kNotThree},
      {u"01", BoardExtensionFault::kNotThree},
      {u"", BoardExtensionFault::kNotThree},
      {u"0a1", BoardExtensionFault::kNotDigits},
      {u"txt", BoardExtensionFault::kNotDigits},
      {u"０１２", BoardExtensionFault::kNotDigits},  // full-width digits are no digits
  };
  for (const Case& c : cases)
    EXPECT_EQ(boardExtensionFault(c.extension), c.fault) << platform::toUtf8(c.extension);
}

// The table data\test.txt with the boards test.000, test.001, other.000 and score.000 beside it,
// test.002 empty; the table r.txt in the root with the board r.005.
class BoardDialogs : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    writeHost("data/Ktest.txt", definitionBytes(threeItemLines()));
    writeHost("data/test.txt", record("     1"));
    // The boards other.000 and score.000 lie in the table's own folder under different names, so a
    // listing by the table's name has something to leave out, and a test can type another board's
    // name and find it.
    for (const char* board :
         {"data/test.000", "data/test.001", "data/other.000", "data/score.000", "r.005"})
      writeHost(board, "\"board\",1\r\n");
    // An empty board shows whether a dialog looks into a file when it is merely chosen: it has to
    // be listed and selectable like the others.
    writeHost("data/test.002", "");
    writeTable("r", {"     1"});
  }
  // The dialogs get their file work as three callbacks: write a board, read a board, and what
  // follows a successful read. Here they note the path and touch no file. The failure flags are
  // looked at when a callback runs, so a test can set them after the dialog has opened. The throw
  // comes before the push_back, so a failed call leaves no path behind.
  BoardFileSteps steps() {
    return {[this](const Text& path) {
              if (writeFails) throw platform::RuntimeError(75, "path/file access error");
              written.push_back(path);
            },
            [this](const Text& path) {
              if (readFails) throw platform::RuntimeError(62, "input past end");
              readFrom.push_back(path);
            },
            [this] { ++readsDone; }};
  }
  void start(const Text& table) {
    begin(table);
    s().wait(1);
  }
  void openSave(const Text& table = u"\\data\\test.txt") {
    start(table);
    s().call([this] { openBoardSaveDialog(steps()); });
  }
  void openRead(const Text& table = u"\\data\\test.txt") {
    start(table);
    s().call([this] { openBoardReadDialog(steps()); });
  }
  FrmSBHOZ& save() { return program().frmSBHOZ.object(); }
  FrmSBread& read() { return program().frmSBread.object(); }
  // The control comes from whichever form is active. While a message is open that is not the
  // dialog, so the tests close the message before they ask where the focus went.
  platform::ui::Control* focused() { return s().runtime().activeForm()->ActiveControl(); }
  std::vector<Text> fileList(platform::ui::FileListBox& list) {
    std::vector<Text> names;
    for (int i = 0; i < list.ListCount(); ++i) names.push_back(list.List(i));
    return names;
  }
  // Both texts are copied before Enter is sent, because Enter closes the message they are read
  // from. The check is an EXPECT with an early return, since gtest's ASSERT macros can't be used
  // in a function that returns a value. With no message loaded the pair is empty, and a caller
  // comparing it with real texts fails as well.
  std::pair<Text, Text> closeMessage() {
    EXPECT_TRUE(program().frmOK.isLoaded());
    if (!program().frmOK.isLoaded()) return {};
    std::pair<Text, Text> shown{frmOK().Caption(), frmOK().Label1.Caption()};
    s().key("Enter");
    return shown;
  }

  // The paths in the order in which the callbacks accepted them. An empty list after a press of
  // Save or Read means that a check refused the extension or that the callback threw.
  std::vector<Text> written, readFrom;
  int readsDone = 0;
  bool readFails = false;
  bool writeFails = false;
};

TEST_F(BoardDialogs, TheSaveDialogProposesTheTablesFirstBoardInItsFolder) {
  openSave();
  FrmSBHOZ& d = save();
  EXPECT_EQ(s().runtime().modalForm(), &d);
  EXPECT_EQ(d.Caption(), u"採点盤の保存");
  EXPECT_EQ(d.Dir1.Path(), u"T:\\data");
  EXPECT_EQ(d.Label2.Caption(), u"T:\\data\\test.");
  EXPECT_EQ(d.Text1.Text(), u"000");
  EXPECT_EQ(d.File1.Pattern(), u"test.???");  // the folder change's, after the load's
  EXPECT_EQ(fileList(d.File1),
            (std::vector<Text>{u"test.000", u"test.001", u"test.002", u"test.txt"}));
  // The save button has the focus from the start, so a single Enter saves to the proposed file.
  // That is why the sentence spoken on opening has to name the full path and say that the file
  // will be overwritten.
  EXPECT_EQ(focused(), &d.Command1);
  EXPECT_EQ(lastSaid(),
            u"保存こまんどぼたん。T:\\data\\test.000。もし､目的の採点ﾌｧｲﾙでないばあいは、タブキーで"
            u"フォーカスを移動して、ﾌｧｲﾙを指定する操作を行った上で、「保存」ﾎﾞﾀﾝを押してください。"
            u"この場合上書きされます。。｡.");
  s().key("Enter");
  EXPECT_EQ(written, std::vector<Text>{u"T:\\data\\test.000"});
  EXPECT_FALSE(program().frmSBHOZ.isLoaded());
}

TEST_F(BoardDialogs, TheLastSavedExtensionComesBackUnlessTheFolderChanges) {
  openSave(u"r.txt");  // the table's folder is the start folder: no folder change
  FrmSBHOZ& d = save();
  EXPECT_EQ(d.File1.Pattern(), u"r.0??");  // the load's
  EXPECT_EQ(fileList(d.File1), std::vector<Text>{u"r.005"});
  EXPECT_EQ(d.Label2.Caption(), u"T:\\r.");
  // The blanks around the extension are dropped both from the path written and from the extension
  // kept for the next opening.
  s().call([&] { d.Text1.setText(u" 005 "); });
  s().click(d.Command1);
  EXPECT_EQ(written, std::vector<Text>{u"T:\\r.005"});
  EXPECT_EQ(d.lastBoardExtension, u"005");

  // Opened again without a new begin(), on the same form object. Its lastBoardExtension has
  // outlived the unloading, and with no folder change the box is filled from it: "005" comes back
  // where a first opening proposes "000".
  s().call([this] { openBoardSaveDialog(steps()); });
  EXPECT_EQ(d.Text1.Text(), u"005");
  s().key("Esc");
  EXPECT_FALSE(program().frmSBHOZ.isLoaded());

  s().call([this] {
    // The new table lies in \data, so this opening changes the folder. The folder change runs
    // after the kept "005" has been put in the box and replaces it.
    storage().filePath = u"\\data\\test.txt";
    openBoardSaveDialog(steps());
  });
  EXPECT_EQ(d.Text1.Text(), u"000");  // the folder change sets it again
  EXPECT_EQ(written.size(), 1u);      // Esc wrote nothing
}

TEST_F(BoardDialogs, ChoosingAFileMakesItTheTargetAndTheSaveStepChecksItsExtension) {
  openSave();
  FrmSBHOZ& d = save();
  // From the save button the Tab order runs through the drive list and the folder list to the file
  // list, so three Tabs are needed.
  s().key("Tab");
  s().key("Tab");
  s().key("Tab");  // leaving the folder list chose the first file, silently
  EXPECT_EQ(focused(), &d.File1);
  EXPECT_EQ(d.File1.ListIndex(), 0);
  // The selection moves from entry 0, test.000, to test.001. The choice splits the entry at its
  // dot: the part before it goes into the label with the folder, the part after it into the
  // extension box.
  s().key("Down");
  EXPECT_EQ(d.Label2.Caption(), u"T:\\data\\test.");
  EXPECT_EQ(d.Text1.Text(), u"001");
  s().key("End");  // test.txt
  EXPECT_EQ(d.Text1.Text(), u"txt");
  // "txt" has three characters, so it passes the length check and fails on the digits. The refused
  // save puts the focus in the extension box, where the mistake can be corrected at once.
  s().click(d.Command1);
  EXPECT_EQ(closeMessage(), (std::pair<Text, Text>{u"採点盤ﾌｧｲﾙ名の不正",
                                                   u"数字以外の文字が使われています。001の様に指定"
                                                   u"して下さい"}));
  EXPECT_EQ(focused(), &d.Text1);
  EXPECT_TRUE(d.Visible());
  // The extension is stored before it is checked, so a refused one is kept too: "txt" here and
  // "0012" below. Code that reads lastBoardExtension can't assume three digits.
  EXPECT_EQ(d.lastBoardExtension, u"txt");
  EXPECT_TRUE(written.empty());

  // End followed by Shift+Home selects the whole text, so the typing replaces "txt" instead of
  // adding to it.
  s().key("End");
  s().key("Shift+Home");
  s().type(u"0012");
  s().key("Enter");  // the extension box's Enter goes to the save button
  EXPECT_EQ(focused(), &d.Command1);
  s().key("Enter");
  EXPECT_EQ(closeMessage().second, u"数字以外の文字が使われています。001の様に指定して下さい");
  EXPECT_EQ(d.lastBoardExtension, u"0012");
  EXPECT_TRUE(written.empty());

  // After the message the focus is in the extension box again. Backspace at the end turns "0012"
  // into "001", the first Enter moves to the save button and the second presses it.
  s().key("End");
  s().key("Backspace");
  s().key("Enter");
  s().key("Enter");
  EXPECT_EQ(written, std::vector<Text>{u"T:\\data\\test.001"});
}

TEST_F(BoardDialogs, AFileThatCannotBeWrittenIsToldAndTheDialogStays) {
  openSave();
  // The flag is set with the dialog already open, so the opening is the ordinary one and the first
  // write fails. The dialog must turn the error into one beep and a message with the full path,
  // and stay loaded so that the same save can be tried again once the cause is gone.
  writeFails = true;
  const int beeps = s().host().beepCount();
  s().key("Enter");
  EXPECT_EQ(closeMessage(),
            (std::pair<Text, Text>{u"採点盤保存ｴﾗｰ",
                                   u"T:\\data\\test.000に採点盤を保存できませんでした。ﾌｫﾙﾀﾞやﾌｧ"
                                   u"ｲﾙ名を確かめて下さい"}));
  EXPECT_EQ(s().host().beepCount(), beeps + 1);
  EXPECT_TRUE(program().frmSBHOZ.isLoaded());
  EXPECT_TRUE(written.empty());
  writeFails = false;
  s().click(save().Command1);
  EXPECT_EQ(written, std::vector<Text>{u"T:\\data\\test.000"});
}

TEST_F(BoardDialogs, ADriveChangeTakesTheFirstFileThereAndABadDriveGoesBack) {
  writeHost("u/test.007", "");
  fs_->mapDrive(u'U', host("u"));
  // Q: is mapped to a folder that does not exist, so the drive is offered in the list but can't be
  // opened. The list then reads q:, t:, u:, and the moves below count on that order.
  fs_->mapDrive(u'Q', host("missing"));
  openSave();
  FrmSBHOZ& d = save();
  s().key("Tab");
  EXPECT_EQ(focused(), &d.Drive1);
  s().wait(1);
  s().key("Down");  // t: to u:
  EXPECT_EQ(lastSaid(), u"U:\\にﾌｫﾙﾀﾞが変更されました.test.007等があります､ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ。｡.");
  // The drive change replaces the folder and keeps the name part: "T:\data\test." becomes
  // "U:\test.". That still matches test.007, the file then chosen as the first of the list.
  EXPECT_EQ(d.Label2.Caption(), u"U:\\test.");
  EXPECT_EQ(d.Text1.Text(), u"007");  // the first file, chosen after the folder change's "000"
  s().key("Up");
  s().key("Up");  // q: has no folder behind it
  ASSERT_TRUE(program().frmOK.isLoaded());
  EXPECT_EQ(closeMessage(),
            (std::pair<Text, Text>{u"ﾄﾞﾗｲﾌﾞｴﾗｰ", u"ドライブが 用意されていないのでは ないですか"}));
  EXPECT_EQ(d.Drive1.Drive(), u"t:");  // the drive the list had when it got the focus
  EXPECT_TRUE(d.Visible());
}

TEST_F(BoardDialogs, TheExtensionBoxSaysItsSelectionsAndItsText) {
  openSave();
  FrmSBHOZ& d = save();
  s().call([&] { d.Text1.SetFocus(); });
  s().key("Home");
  struct Step {
    const char* key;
    Text said;
  };
  // The word after this text tells at which end of the selection the caret stands, not which key
  // was pressed. Shift+Left still says "ｵﾜﾘﾆ" when it shrinks a selection made rightwards, as the
  // caret is at the right end. In the last step it selects leftwards from the end of the text and
  // says "ﾊｼﾞﾒﾆ".
  const Text selected = u"。ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.ｶｰｿﾙﾜ ﾖﾐｱｹﾞｹﾞﾝｺｳﾉ ";
  // The steps depend on their order, because each key acts on the text and selection left by the
  // one before. Three Shift+Right select "000" and Shift+Left leaves "00", so Ctrl+Shift+S reads
  // the selected "00" first and then the remaining "0". Delete later shortens the text to "00".
  for (const Step& step : std::vector<Step>{
           {"Shift+Right", u"0" + selected + u" ｵﾜﾘﾆ ｱﾘﾏｽ。｡."},
           {"Shift+Right", u"00" + selected + u" ｵﾜﾘﾆ ｱﾘﾏｽ。｡."},
           {"Shift+Right", u"000" + selected + u" ｵﾜﾘﾆ ｱﾘﾏｽ。｡."},
           {"Shift+Left", u"00" + selected + u" ｵﾜﾘﾆ ｱﾘﾏｽ。｡."},
           {"Ctrl+Shift+S",
            u"00。0､ﾆｭｳﾘｮｸﾎﾞｯｸｽﾅｲｹﾞﾝｺｳｦ ﾖﾐｱｹﾞﾏｼﾀ､ｵﾄｺｺﾞｴﾜ ｾﾝﾀｸｻﾚﾀ ﾃｷｽﾄﾌﾞﾃﾞｽ､"
            u"採点盤ﾌｧｲﾙ拡張子ボックス。｡."},
           {"Left", u"0。｡."},
           {"Shift+PageDown",
            u"000。000や001といった数字３文字のﾃﾞｰﾀを入れてください､採点盤ﾌｧｲﾙ拡張子ボックス。｡."},
           {"Delete", u"00､採点盤ﾌｧｲﾙ拡張子ボックス。｡."},
           {"End", u"00､採点盤ﾌｧｲﾙ拡張子ボックス。｡."},  // said nothing more
           {"Shift+Left", u"0" + selected + u" ﾊｼﾞﾒﾆ ｱﾘﾏｽ。｡."},
       }) {
    s().wait(1);
    s().key(step.key);
    EXPECT_EQ(lastSaid(), step.said) << step.key;
  }
  // An empty box takes another path: the guide first says that there is no text in the box and
  // then gives the advice on the three digits.
  s().call([&] { d.Text1.setText(u""); });
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(),
            u"ｲﾏ ﾆｭｳﾘｮｸﾎﾞｯｸｽﾆﾜ ｹﾞﾝｺｳｶﾞｱﾘﾏｾﾝ。。000や001といった数字３文字のﾃﾞｰﾀを入れてください､"
            u"拡張子を採点盤ﾌｧｲﾙ拡張子ボックス。｡.");
}

TEST_F(BoardDialogs, TheSaveDialogsButtonsAndGuide) {
  openSave();
  FrmSBHOZ& d = save();
  // An act is a function because some steps press a key and others move the focus. Ctrl+Shift+S
  // speaks the control that has the focus, while Ctrl+Shift+A speaks the guide of the whole dialog
  // with the present target in it, whichever button has the focus.
  struct Step {
    std::function<void()> act;
    Text said;
  };
  for (const Step& step : std::vector<Step>{
           {[&] { s().key("Ctrl+Shift+S"); }, u"保存ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
           {[&] { s().call([&] { d.Command3.SetFocus(); }); },
            u"フォルダ作成コマンドボタン(&F)。｡."},
           {[&] { s().key("Ctrl+Shift+A"); },
            u"採点盤の保存。ﾌｧｲﾙ名に000､001､002などの拡張子のついた採点盤ﾌｧｲﾙに､採点項目､正解､配点"
            u"ﾃﾞｰﾀを保存します。ﾄﾞﾗｲﾌﾞ､ﾌｫﾙﾀﾞ､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽですでにある該当採点盤ﾌｧｲﾙを選択するか、"
            u"ﾌｧｲﾙﾒｲ入力ﾎﾞｯｸｽにﾌｧｲﾙﾒｲ､拡張し入力ﾎﾞｯｸｽに､000や001などを入力してﾌｧｲﾙ名を指定した上"
            u"で｡保存ﾎﾞﾀﾝｦ押してください｡なお､現在ﾃﾞﾌｫﾙﾄでT:\\data\\test.000。という採点版ﾌｧｲﾙがﾌｧ"
            u"ﾙ名ﾎﾞｯｸｽと拡張し入力ﾎﾞｯｸｽにｾｯﾄされています。これでよければ保存ﾎﾞﾀﾝｦ押してください。"
            u"保存中止はescキーを。｡."},
       }) {
    s().wait(1);
    step.act();
    EXPECT_EQ(lastSaid(), step.said);
  }
  // Silence is shown by the length of the journal. lastSaid() would still return the guide spoken
  // before and could not tell silence from a repetition.
  const size_t said = s().journal().size();
  s().wait(1);
  s().call([&] { d.Command2.SetFocus(); });
  EXPECT_EQ(s().journal().size(), said);  // the cancel button is silent
  // Alt+F is the access key of the folder button, "(&F)" in its caption, and it works although the
  // cancel button has the focus.
  s().key("Alt+F");
  EXPECT_TRUE(program().frmTin.isLoaded());
  EXPECT_EQ(frmTin().Caption(), u"フォルダの作成");
}

// The folder button speaks again as the question closes; the failure must still be heard.
TEST_F(BoardDialogs, AFolderThatCannotBeMadeIsSaidAfterTheButtonSpeaks) {
  openSave();
  s().wait(1);
  s().key("Alt+F");
  ASSERT_TRUE(program().frmTin.isLoaded());
  // Counted after the question has opened, so that the one further beep can come from nothing but
  // the failed creation.
  const int beeps = s().host().beepCount();
  s().wait(1);
  s().key("Enter");  // the proposed folder, which exists
  EXPECT_EQ(s().host().beepCount(), beeps + 1);
  EXPECT_EQ(lastSaid(), u"T:\\data\\フォルダ作成失敗。｡.");
  EXPECT_TRUE(program().frmSBHOZ.isLoaded());
}

TEST_F(BoardDialogs, WithSpeechOffOnlyTheReadButtonPauses) {
  for (bool reading : {false, true}) {
    SCOPED_TRACE(reading ? "read" : "save");
    start(u"\\data\\test.txt");
    s().call([] { speech().speechMode = 0; });
    const size_t said = s().journal().size();
    // The read dialog opens outside the timed stretch because it starts on the file list. Its
    // button gets the focus by SetFocus below, and that alone is timed. The save dialog gives its
    // button the focus while opening, so there the opening itself is timed.
    if (reading) s().call([&] { openBoardReadDialog(steps()); });
    const float before = platform::Timer();
    s().call([&] {
      if (reading) {
        read().Command1.SetFocus();
      } else {
        openBoardSaveDialog(steps());  // the save button has the focus at once
      }
    });
    const float paused = platform::Timer() - before;
    if (reading) {
      // The bounds are seconds and lie well apart, 0.15 against 0.05, so small variations in the
      // run time don't blur the difference. Neither dialog may add to the journal while speechMode
      // is 0.
      EXPECT_GT(paused, 0.15f);
    } else {
      EXPECT_LT(paused, 0.05f);
    }
    EXPECT_EQ(s().journal().size(), said);
  }
}

TEST_F(BoardDialogs, TheReadDialogStartsOnTheFileList) {
  openRead();
  FrmSBread& d = read();
  EXPECT_EQ(d.Caption(), u"採点盤の読み出し");
  EXPECT_EQ(focused(), &d.File1);
  EXPECT_EQ(d.Text2.Text(), u"T:\\data\\test.");
  EXPECT_EQ(d.Text1.Text(), u"000");  // empty at the load, "000" from the folder change
  EXPECT_EQ(d.File1.Pattern(), u"test.???");
  EXPECT_EQ(d.listUpdating, 0);
  // As the default button, Command1 is pressed by Enter from the file list and from the extension
  // box. The tests of the read step rely on this.
  EXPECT_TRUE(d.Command1.Default());
  EXPECT_EQ(d.Text1.BackColor(), 0x80FF80);
  EXPECT_EQ(d.Text2.BackColor(), 0x80FF80);

  openRead(u"r.txt");  // no folder change: the load's pattern and an empty extension box
  EXPECT_EQ(read().File1.Pattern(), u"*.0??");
  EXPECT_EQ(fileList(read().File1), std::vector<Text>{u"r.005"});
  EXPECT_EQ(read().Text1.Text(), u"");
}

TEST_F(BoardDialogs, ChoosingAFileFillsBothBoxesAndChecksItsExtension) {
  openRead();
  FrmSBread& d = read();
  struct Step {
    const char* key;
    Text extension;
    std::pair<Text, Text> told;  // empty: nothing told
  };
  const std::pair<Text, Text> none;
  // A message over the dialog gives the file list the focus again when it closes, which takes
  // its selection back to the first entry.
  for (const Step& step : std::vector<Step>{
           {"Down", u"000", none},
           {"Down", u"001", none},
           {"Down", u"002", none},  // an empty file: nothing is read before Read
           {"End",
            u"txt",
            {u"採点盤ﾃﾞｰﾀ読み込みｴﾗ-", u"数字以外の文字があります。採点盤ﾌｧｲﾙではないようです"}},
       }) {
    SCOPED_TRACE(step.key + platform::toUtf8(step.extension));
    s().key(step.key);
    EXPECT_EQ(d.Text2.Text(), u"T:\\data\\test.");
    EXPECT_EQ(d.Text1.Text(), step.extension);
    if (step.told.first.empty()) {
      EXPECT_FALSE(program().frmOK.isLoaded());
    } else {
      EXPECT_EQ(closeMessage(), step.told);
      // With the selection back on entry 0 the extension box follows it, so the refused "txt" is
      // gone and "000" stands there again.
      EXPECT_EQ(d.File1.ListIndex(), 0);
      EXPECT_EQ(d.Text1.Text(), u"000");
    }
  }
  EXPECT_TRUE(readFrom.empty());  // choosing reads no board
}

// What follows a picked name's first dot is its extension: a second dot makes it longer than three
// characters, which is told as no board.
TEST_F(BoardDialogs, ChoosingANameWithASecondDotIsToldAsNoBoard) {
  // The entry is split into "r" and "1.005". The extension has five characters, so the length
  // check refuses it although the name ends in three digits.
  writeHost("r.1.005", "\"board\",1\r\n");
  openRead(u"r.txt");
  ASSERT_EQ(fileList(read().File1), (std::vector<Text>{u"r.005", u"r.1.005"}));
  s().key("Down");
  const int beeps = s().host().beepCount();
  s().key("Down");
  EXPECT_EQ(s().host().beepCount(), beeps + 1);
  EXPECT_EQ(closeMessage(),
            (std::pair<Text, Text>{u"採点盤ﾃﾞｰﾀ読み込みｴﾗ-", u"採点盤ﾌｧｲﾙではないようです"}));
  EXPECT_TRUE(readFrom.empty());
}

TEST_F(BoardDialogs, TheReadStepTakesExactlyThreeDigits) {
  openRead();
  FrmSBread& d = read();
  struct Case {
    Text extension;
    std::pair<Text, Text> told;
  };
  // The two refusals have texts of their own: "0012" fails on its length and "0a1" on its
  // characters. Neither gets as far as the read callback.
  const Case cases[] = {
      {u"0012", {u"採点盤ﾃﾞｰﾀ読み込みｴﾗ-)", u"採点盤ﾌｧｲﾙでは無いようです"}},
      {u"0a1",
       {u"採点盤ﾃﾞｰﾀ読み込みｴﾗ-", u"数字以外の文字があります。採点盤ﾌｧｲﾙでは,無いようです"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.extension));
    s().call([&] { d.Text1.setText(c.extension); });
    const int beeps = s().host().beepCount();
    s().key("Enter");  // the default button
    EXPECT_EQ(closeMessage(), c.told);
    EXPECT_EQ(s().host().beepCount(), beeps + 1);
    EXPECT_TRUE(d.Visible());
  }
  // "001" passes both checks, so here the callback itself throws. The dialog tells the error and
  // stays open, and the step that follows a read must not run, which is why readsDone is still 0.
  readFails = true;
  s().call([&] { d.Text1.setText(u"001"); });
  s().key("Enter");
  EXPECT_EQ(closeMessage(),
            (std::pair<Text, Text>{u"採点盤ﾃﾞｰﾀ読み込みｴﾗ-", u"採点盤ではない可能性有り"}));
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(readsDone, 0);

  readFails = false;
  // The extension box still holds "001" after the message, so Enter alone tries the same file
  // again. Now the dialog closes and the following step runs once.
  s().key("Enter");
  EXPECT_EQ(readFrom, std::vector<Text>{u"T:\\data\\test.001"});
  EXPECT_FALSE(program().frmSBread.isLoaded());
  EXPECT_EQ(readsDone, 1);
}

TEST_F(BoardDialogs, TheNameBoxListsTheBoardsOfTheNameTypedAndComesBackWhenEmptied) {
  openRead();
  FrmSBread& d = read();
  s().key("Shift+Tab");
  EXPECT_EQ(focused(), &d.Text2);
  s().key("End");
  s().key("Shift+Home");
  const int beeps = s().host().beepCount();
  s().key("Backspace");
  // Emptying the name box puts the folder back with a beep, so the user doesn't have to type the
  // path again. Of "T:\data\test." the part up to the last "\" remains.
  EXPECT_EQ(d.Text2.Text(), u"T:\\data\\");
  EXPECT_EQ(s().host().beepCount(), beeps + 1);
  // The caret has to go behind the restored folder, so that "score." is added to "T:\data\". The
  // file list's pattern follows the typed name at once.
  s().key("End");
  s().type(u"score.");
  EXPECT_EQ(d.File1.Pattern(), u"score.???");
  EXPECT_EQ(fileList(d.File1), std::vector<Text>{u"score.000"});
  s().wait(1);
  s().type(u" ");
  EXPECT_EQ(lastSaid(), u"T:\\data\\score. ､採点盤ﾌｧｧｲﾙ名テｷストボックス。｡.");
  s().key("Enter");  // a line break is no part of a name: the extension box takes the focus
  EXPECT_EQ(focused(), &d.Text1);
  EXPECT_EQ(d.Text2.Text(), u"T:\\data\\score. ");
  s().key("Enter");
  // The blank typed after the dot stays in the box but not in the path, since the parts are
  // trimmed when they are joined: "T:\data\score. " and "000" give T:\data\score.000. The "000" is
  // the one set by the folder change on opening.
  EXPECT_EQ(readFrom, std::vector<Text>{u"T:\\data\\score.000"});

  openRead(u"r.txt");  // in a root folder the emptied box names the root with a second "\"
  s().key("Shift+Tab");
  s().key("End");
  s().key("Shift+Home");
  s().key("Backspace");
  EXPECT_EQ(read().Text2.Text(), u"T:\\\\");
}

TEST_F(BoardDialogs, TheReadDialogsGuides) {
  openRead();
  FrmSBread& d = read();
  s().key("Down");  // test.000
  // The sentences are put together from shared pieces because the button says them in two orders.
  // When it gets the focus its name comes first and the target after it; on Ctrl+Shift+S the
  // target comes first and the name last.
  const Text target = u"T:\\data\\test.000。が採点盤ﾌｧｲﾙとしてﾌｧｲﾙ入力ﾎﾞｯｸｽにｾｯﾄされています。";
  const Text other =
      u"「読み込み」ﾎﾞﾀﾝを押してください｡もし､目的の採点ﾌｧｲﾙでないばあいは、タブキーでフォーカス"
      u"を移動して、ﾌｧｲﾙを指定する操作を行った上で、「読み込み」ﾎﾞﾀﾝを押してください。";
  struct Step {
    std::function<void()> act;
    Text said;
  };
  for (const Step& step : std::vector<Step>{
           {[&] { s().key("Ctrl+Shift+A"); },
            u"採点盤の読み出し。ﾌｧｲﾙ名に000､001､002などの拡張子のついた採点盤ﾌｧｲﾙから､採点項目､"
            u"正解､配点ﾃﾞｰﾀを読み込みます。ﾄﾞﾗｲﾌﾞ､ﾌｫﾙﾀﾞ､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽで該当採点盤ﾌｧｲﾙを選択するか"
            u"､ﾌｧｲﾙﾒｲ入力ﾎﾞｯｸｽにﾌｧｲﾙﾒｲ､拡張し入力ﾎﾞｯｸｽに､000や001などを入力し｡読み込みﾎﾞﾀﾝｦ押して"
            u"ください｡なお､現在ﾃﾞﾌｫﾙﾄでT:\\data\\test.000。という採点版ﾌｧｲﾙが選択されています。。"
            u"｡."},
           {[&] { s().call([&] { d.Command1.SetFocus(); }); },
            u"読み込みこまんどぼたん。" + target + u"もしこれでよければ、いま、ﾌｫｰｶｽのある" +
                other + u"。｡."},
           {[&] { s().key("Ctrl+Shift+S"); },
            target + u"もしこれでよければ、現在ﾌｫｰｶｽのある" + other + u"､読み込みコマンドﾎﾞﾀﾝ。｡."},
           {[&] { s().call([&] { d.Command2.SetFocus(); }); }, u"ｷｬﾝｾﾙ(esc)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
           {[&] { s().call([&] { d.Text2.SetFocus(); }); }, u"T:\\data\\test.､ﾌｧｲﾙﾒｲﾃｷｽﾄﾎﾞｯｸｽ。｡."},
           {[&] { s().key("Shift+PageDown"); },
            u"T:\\data\\test.採点盤ﾌｧｲﾙ名を拡張し無し、で入れてください。なお、今、編集中のﾌｧｲﾙ名に"
            u"000や001などの拡張子をつけた形式が標準的な採点盤ﾌｧｲﾙです。､採点盤ﾌｧｲﾙﾒｲ入力ボックス"
            u"。｡."},
       }) {
    s().wait(1);
    step.act();
    EXPECT_EQ(lastSaid(), step.said);
  }
  // Esc closes the dialog through the cancel button's role, and no board is read although a valid
  // one was chosen.
  s().key("Esc");
  EXPECT_FALSE(program().frmSBread.isLoaded());
  EXPECT_TRUE(readFrom.empty());
}

}  // namespace
}  // namespace zob
