// Start-up from the command line: the program-wide defaults, the speech settings file, the
// forms of the argument, and the table opened onto its first record.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/files/work_file.h"
#include "sheet/frm_sheet.h"
#include "sheet/open_sequence.h"
#include "sheet/sheet_state.h"
#include "shell/frm_lunch.h"
#include "shell_test_fixture.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/record_cache.h"
#include "storage/shell_state.h"
#include "storage/storage_state.h"
#include "support/another_user.h"
#include "support/item_file_messages.h"
#include "support/lagging_clock.h"

namespace zob {
namespace {

using StartUp = ShellTest;

TEST_F(StartUp, OpensTheCommandLineTableOntoItsFirstRecord) {
  writeTable("t", {"     1山田", "     2", "     3"});
  begin(u"t.txt");
  const StorageState& st = storage();
  EXPECT_EQ(st.fileDrive, u"T");
  EXPECT_EQ(st.filePath, u"\\t.txt");
  EXPECT_EQ(st.currentRecord, 1);
  EXPECT_EQ(st.currentItem, 0);
  EXPECT_EQ(st.pageTop, 1);
  EXPECT_EQ(st.itemStart[2], 17);
  EXPECT_EQ(st.recordCache[1], record("     1山田"));
  EXPECT_EQ(st.recordCache[2], record("     1山田"));
  EXPECT_EQ(st.recordCache[4], record("     3"));
  for (int slot = 5; slot <= 21; ++slot) EXPECT_EQ(st.recordCache[slot], st.slashRecord) << slot;
  EXPECT_EQ(sheet().cellText, u"     1");

  Form1& main = mainWindow();
  EXPECT_TRUE(main.Visible());
  EXPECT_EQ(main.Caption(), u"zobペルナ (T:\\t.txt/記録数: 3)");
  EXPECT_EQ(main.Label8.Caption(), u"字数制限:項目幅");
  EXPECT_EQ(main.Label11.Caption(), u"全項目(0～ 2)");
  EXPECT_EQ(s().runtime().focusedControl(), &main.txtinputbox);
  EXPECT_TRUE(frmSHEETSlot().object().Visible());
  EXPECT_FALSE(frmSHEETSlot().object().Picture1.entries().empty());  // the page is drawn
  EXPECT_EQ(frmSHEETSlot().object().Top(), main.Height());
  EXPECT_FALSE(frmLunchSlot().isLoaded());
  EXPECT_EQ(s().host().beepCount(), 0);
}

// What jobs killed in the start folder left, or someone planted there: a journal of a swap cut
// short, another that would put a file over the user's notes, and work files of several files.
// The start with no table touches none of it: what a journal may do is decided for the table it
// belongs to, when that table is opened.
TEST_F(StartUp, TheStartWithNoTableTouchesNothingInTheStartFolder) {
  const std::vector<std::pair<std::string, std::string>> files = {
      {"out.txt", "old data"},
      {"kout.txt", "old items"},
      {"out.txt.~zw0", "new data"},
      {"kout.txt.~zw1", "new items"},
      {"out.txt.~zj0",
       "zob table swap\nout.txt.~zw0\n8\nout.txt\nkout.txt.~zw1\n9\nkout.txt\nend\n"},
      {"junk.txt", "junk"},
      {"notes.txt", "the user's"},
      {"x.~zj1", "zob table swap\njunk.txt\n4\nnotes.txt\nend\n"},
      {"copy.txt.~zw0", "left by a killed job"},
      {"pimTalk.~zw0", "left by a killed job"},
  };
  for (const auto& [name, bytes] : files) writeHost(name, bytes);
  begin(u"");
  for (const auto& [name, bytes] : files) EXPECT_EQ(readHost(name), bytes) << name;
}

// A journal beside the table that this program did not write for it: the table opens as it is,
// the journal and the files it names stay untouched, and the user is told what was found, where.
TEST_F(StartUp, AJournalNotWrittenForTheTableIsLeftAndTold) {
  writeTable("t", {"     1"});
  writeHost("junk.txt", "junk\n");
  writeHost("notes.txt", "the user's");
  writeHost("x.~zj1", "zob table swap\njunk.txt\n5\nnotes.txt\nend\n");
  begin(u"t.txt");
  ASSERT_EQ(s().runtime().modalForm(), &frmOKSlot().object());
  EXPECT_EQ(frmOK().Label1.Caption(),
            u"T:\\x.~zj1は開いたﾌｧｲﾙの作業の記録として使えないため、手を付けずに残しました");
  s().key("Enter");
  EXPECT_TRUE(tableOpen());
  EXPECT_EQ(readHost("notes.txt"), "the user's");
  EXPECT_EQ(readHost("junk.txt"), "junk\n");
  EXPECT_EQ(readHost("x.~zj1"), "zob table swap\njunk.txt\n5\nnotes.txt\nend\n");
}

TEST_F(StartUp, SetsTheProgramWideDefaults) {
  writeTable("t", {});
  begin(u"t.txt", u"mine");
  const SpeechState& sp = speech();
  EXPECT_EQ(sp.speechEndMark, u"。｡.");
  EXPECT_EQ(sp.savedClipText, u"mine");
  EXPECT_EQ(sp.talkPause, u"。");
  EXPECT_EQ(sp.talkComma, u"､");
  EXPECT_EQ(sp.talkInterval, 0.2);
  EXPECT_EQ(shell().startFolder, u"T:\\");
  const SheetState& sh = sheet();
  EXPECT_EQ(sh.allItemsInput, 1);
  EXPECT_EQ(sh.alwaysShownItem, -1);
  EXPECT_EQ(sh.charWidthUnit, 90);  // a half-width character of the 9-point sheet font
  EXPECT_EQ(sh.lineHeight, 180);
  EXPECT_EQ(sh.inputCharWidth, 136);
  EXPECT_EQ(storage().recordLength, 256);
  EXPECT_EQ(storage().pageSize, 37);  // the sheet window's 6000 twips: 33 rows and 4 more
}

TEST_F(StartUp, AnEmptyTableOpensOnOneBlankLineThatIsNotWrittenBack) {
  writeTable("e", {});
  begin(u"e.txt");
  const StorageState& st = storage();
  EXPECT_EQ(st.recordCache[2], st.blankRecord);
  EXPECT_EQ(st.recordCache[3], st.slashRecord);
  EXPECT_EQ(sheet().cellText, u"");
  EXPECT_EQ(mainWindow().Caption(), u"zobペルナ (T:\\e.txt/記録数: 0)");
  s().close(mainWindow());
  EXPECT_TRUE(s().ended());
  EXPECT_EQ(readHost("e.txt"), "");
}

TEST_F(StartUp, TheBlankLineBecomesTheFirstRecordOnlyOnceItHoldsSomething) {
  writeTable("e", {});
  begin(u"e.txt");
  auto flush = [] {
    if (flushRecord(storage())) setMainCaption();
  };
  s().call(flush);
  EXPECT_EQ(readHost("e.txt"), "");
  s().call([&] {
    storeTextInCell(storage(), u"7");
    flush();
  });
  EXPECT_EQ(readHost("e.txt"), record("     7"));
  EXPECT_EQ(mainWindow().Caption(), u"zobペルナ (T:\\e.txt/記録数: 1)");
}

TEST_F(StartUp, ReadsTheReadingModeAndMarksTheMenu) {
  struct Row {
    const char* what;
    std::optional<std::string> file;
    int mode;
    bool dataOnly, withNumbers, off;
  };
  writeTable("t", {});
  for (const Row& r : std::vector<Row>{
           {"data only", " 1 \r\n", 1, true, false, false},
           {"off", " 0 \r\n", 0, false, false, true},
           {"with numbers", " 2 \r\n", 2, false, true, false},
           {"another number", " 7 \r\n", 7, false, true, false},
           {"the first number only", "1,2\r\n", 1, true, false, false},
           {"missing", std::nullopt, 2, false, true, false},
           {"empty", "", 2, false, true, false},
           {"letters only", "abc\r\n", 2, false, true, false},
           {"a line end only", "\r\n", 2, false, true, false},
           {"blanks only", "   \r\n", 2, false, true, false},
           {"a comma first", ",1\r\n", 2, false, true, false},
           {"no number on the first line", "\r\n 1 \r\n", 2, false, true, false},
           {"a sign and a point", "-.5E1\r\n", -5, false, true, false},
       }) {
    std::filesystem::remove(host("pimTalk"));
    if (r.file) writeHost("pimTalk", *r.file);
    for (Text argument : {Text(u"t.txt"), Text()}) {
      begin(argument);
      Form1& main = mainWindow();
      EXPECT_EQ(speech().speechMode, r.mode) << r.what;
      EXPECT_EQ(main.mnuDTKN.Checked(), r.dataOnly) << r.what;
      EXPECT_EQ(main.mnuDTKEX.Checked(), r.withNumbers) << r.what;
      EXPECT_EQ(main.mnuDTKOFF.Checked(), r.off) << r.what;
      EXPECT_EQ(main.mnuJY.Enabled(), !r.off) << r.what;
      EXPECT_EQ(main.lblSpeek.Visible(), !r.off) << r.what;
      EXPECT_EQ(frmLunchSlot().object().Check2.Value(), r.off ? 0 : 1) << r.what;
    }
  }
}

// The main window comes up with the input box announced, and the sheet shown after it passes the
// focus straight back to the box: the box is announced once, however long the sheet took to come
// up. The user's own switch to the sheet's window and back (each handed over by the window host
// as the form's Show, in an event of its own) says where the keyboard is again.
TEST_F(StartUp, TheInputBoxIsAnnouncedOnceAtTheStartHoweverLongTheSheetTakes) {
  writeTable("t", {"     1山田"});
  // The sheet's window takes half a second to come up: the first reading of the clock once the
  // sheet is shown finds it that much later.
  auto sheetComingUp = [cameUp = false]() mutable {
    if (cameUp || !frmSHEETSlot().isLoaded() || !frmSHEETSlot().object().Visible()) return false;
    cameUp = true;
    return true;
  };
  begin(u"t.txt", std::nullopt, [sheetComingUp] {
    platform::setCurrentClock(std::make_shared<zob_test::LaggingClock>(0.5, sheetComingUp));
  });
  const Text words = Text(u"データ入力ﾃｷｽﾄﾎﾞｯｸｽ") + kSpeechEndMark;
  EXPECT_EQ(s().journal(), std::vector<Text>{words});
  s().wait(1);
  s().call([] { frmSHEETSlot().object().Show(); });
  s().call([] { form1().Show(); });
  EXPECT_EQ(s().journal(), (std::vector<Text>{words, words}));
}

TEST_F(StartUp, WithoutAnArgumentTheStartScreenWaitsWithNoTable) {
  begin(u"");
  EXPECT_TRUE(frmLunchSlot().object().Visible());
  EXPECT_FALSE(mainWindow().Visible());
  EXPECT_EQ(mainWindow().Caption(), u"zobペルナ");
  EXPECT_FALSE(tableOpen());
  EXPECT_EQ(speech().speechMode, 2);
}

// A table named on the command line that does not open leaves the main window with no table.
TEST_F(StartUp, WithNoTableOpenTheInputBoxThatHasTheFocusCanBeSeen) {
  begin(u"nope.txt");
  s().key("Enter");  // the message that it is not a table
  EXPECT_FALSE(tableOpen());
  // The input box that is said to have the focus can be seen, though no item gives it a width.
  EXPECT_EQ(mainWindow().ActiveControl(), &mainWindow().txtinputbox);
  EXPECT_GT(mainWindow().txtinputbox.Width(), 0);
}

TEST_F(StartUp, TakesTheArgumentAsADrivePathOrANameInTheStartFolder) {
  writeTable("t", {"     1"});
  writeHost("data/Kt.txt", definitionBytes(threeItemLines()));
  writeHost("data/t.txt", record("     9"));
  struct Case {
    Text argument, drive, path;
  };
  for (const Case& c : std::vector<Case>{
           {u"T:\\data\\t.txt", u"T", u"\\data\\t.txt"},
           {u"t.txt", u"T", u"\\t.txt"},
           {u"\\t.txt", u"T", u"\\t.txt"},
           {u"\\\\t.txt", u"T", u"\\t.txt"},
           {u"  t.txt  ", u"T", u"\\t.txt"},
       }) {
    begin(c.argument);
    EXPECT_EQ(storage().fileDrive, c.drive) << platform::toUtf8(c.argument);
    EXPECT_EQ(storage().filePath, c.path) << platform::toUtf8(c.argument);
    EXPECT_TRUE(tableOpen()) << platform::toUtf8(c.argument);
    EXPECT_EQ(s().runtime().modalForm(), nullptr) << platform::toUtf8(c.argument);
  }
}

TEST_F(StartUp, ANameThatIsNotATableLeavesTheMainWindowWithNoTable) {
  writeTable("t", {"     1"});
  writeHost("Kdir.txt", definitionBytes(threeItemLines()));
  std::filesystem::create_directory(host("dir.txt"));
  // Pipes are refused rather than waited on for a writer that never comes.
  ASSERT_EQ(::mkfifo(host("Kfifo.txt").c_str(), 0644), 0);
  writeHost("fifo.txt", record("     1"));
  writeHost("Kpipe.txt", definitionBytes(threeItemLines()));
  ASSERT_EQ(::mkfifo(host("pipe.txt").c_str(), 0644), 0);
  writeTable("locked", {"     1"});
  std::filesystem::permissions(host("locked.txt"), std::filesystem::perms::owner_write);
  writeTable("readonly", {"     1"});
  std::filesystem::permissions(host("readonly.txt"), std::filesystem::perms::owner_read);
  writeHost("Kzero.txt", definitionBytes(threeItemLines()));
  std::filesystem::create_symlink("/dev/zero", host("zero.txt"));
  struct Case {
    Text argument, message, title;
  };
  for (const Case& c : std::vector<Case>{
           {u"nope.txt", kNotOurFile, u"項目挿入不可能"},
           {u"   ", kNotOurFile, u"項目挿入不可能"},
           {u"\"t.txt\"", u"不適切なﾌｧｲﾙを指定しました。ﾌｧｲﾙ名として正しくありません",
            u"項目ﾌｧｲﾙ読込エラー"},
           {u"dir.txt", u"\\dir.txtはﾌｧｲﾙではないため開けません", u""},
           {u"fifo.txt", kNotOurFile, u"項目挿入不可能"},
           {u"pipe.txt", u"\\pipe.txtはﾌｧｲﾙではないため開けません", u""},
           {u"zero.txt", u"\\zero.txtはﾌｧｲﾙではないため開けません", u""},
           {u"readonly.txt", u"\\readonly.txtは読み取り専用のため開けません", u""},
           {u"locked.txt", u"\\locked.txtは読み取りが許されていないため読み込めません", u""},
       }) {
    std::string what = platform::toUtf8(c.argument);
    begin(c.argument);
    ASSERT_EQ(s().runtime().modalForm(), &frmOKSlot().object()) << what;
    EXPECT_EQ(frmOK().Label1.Caption(), c.message) << what;
    EXPECT_EQ(frmOK().Caption(), c.title) << what;
    s().key("Enter");
    EXPECT_TRUE(mainWindow().Visible()) << what;
    EXPECT_FALSE(tableOpen()) << what;
    // The user's speech mode stays, so the failure does not silence the program.
    EXPECT_EQ(speech().speechMode, 2) << what;
    EXPECT_TRUE(mainWindow().mnuDTKEX.Checked()) << what;
    // No table is named as the current one, so none is read out or opened again.
    EXPECT_EQ(storage().filePath, u"") << what;
    EXPECT_EQ(storage().fileDrive, u"") << what;
  }
}

// A table of another user's that this user may read but not write is told so, not taken for a
// file of another kind; one whose own bits make it read-only is told as read-only; one that this
// user may write opens.
TEST_F(StartUp, AnotherUsersTableIsToldByWhatThisUserMayNotDo) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make another user's table";
  std::filesystem::permissions(root_, std::filesystem::perms::owner_all |
                                          std::filesystem::perms::group_exec |
                                          std::filesystem::perms::others_exec);
  struct Case {
    mode_t mode;
    Text told;
  };
  for (const Case& c : {Case{0644, u"\\t.txtは書き込みが許されていないため開けません"},
                        Case{0444, u"\\t.txtは読み取り専用のため開けません"}, Case{0666, u""}}) {
    SCOPED_TRACE(std::to_string(c.mode));
    writeTable("t", {"     1"});
    ::chmod(host("t.txt").c_str(), c.mode);
    EXPECT_EQ(zob_test::runAsNobody([&] {
                try {
                  openTableModel(storage(), u"\\t.txt", u"T");
                  return c.told.empty() ? 0 : 1;
                } catch (const platform::RuntimeError& failure) {
                  return dataFileRefusal(u"\\t.txt", failure) == c.told ? 0 : 2;
                }
              }),
              0);
  }
}

// Files of lines that are not 256-byte records: refused, and the keys that move the cursor and
// read the record afterwards change none of their bytes.
TEST_F(StartUp, AFileOfOtherLinesIsRefusedAndKeptByteForByte) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  for (const Case& c : std::vector<Case>{
           {"lf", std::string(254, 'a') + "\n" + std::string(254, 'b') + "\n"},
           {"cr", std::string(254, 'a') + "\r" + std::string(254, 'b') + "\r"},
           {"none", std::string(700, 'c')},
       }) {
    const std::string file = std::string(c.name) + ".txt";
    writeHost("K" + file, definitionBytes(threeItemLines()));
    writeHost(file, c.bytes);
    begin(platform::toText(file));
    EXPECT_EQ(frmOK().Label1.Caption(),
              u"\\" + platform::toText(file) + u"はzobﾍﾟﾙﾅﾌｧｲﾙではありません")
        << c.name;
    s().key("Enter");
    for (const char* key : {"Alt+M", "Down", "Alt+M", "Ctrl+End", "Alt+M"}) s().key(key);
    EXPECT_FALSE(tableOpen()) << c.name;
    s().close(mainWindow());
    EXPECT_EQ(readHost(file), c.bytes) << c.name;
  }
}

TEST_F(StartUp, AnArgumentWithoutADriveBeforeItsColonEndsTheProcess) {
  begin(u" :t.txt");
  EXPECT_EQ(frmOK().Label1.Caption(), u"コマンドラインが異常です");
  EXPECT_EQ(frmOK().Caption(), u":t.txt");
  s().key("Enter");
  EXPECT_TRUE(s().ended());
  EXPECT_FALSE(std::filesystem::exists(host("pimTalk")));
}

TEST_F(StartUp, RefusesABadDefinitionFileWithItsMessageAndABeep) {
  using Lines = std::vector<Text>;
  const Text lengthMessage = u" 256文字ﾌｧｲﾙでありません.";
  struct Case {
    const char* what;
    Lines lines;
    Text message, title;
  };
  for (const Case& c : std::vector<Case>{
           {"truncated",
            {u"100  ' 0,test,, 2", u"1000 'ID,R", u"1001 '氏名,L"},
            kNotOurFile,
            u"項目挿入不可能"},
           {"letters in a width",
            {u"100  ' 0,test,, 1", u"1000 'ID,R", u"1001 '氏名,L", u"2000 ' 6", u"2001 ' 1O"},
            kNotOurFile,
            u"項目挿入不可能"},
           {"more items counted than listed",
            {u"100  ' 0,test,, 3", u"1000 'ID,R", u"1001 '氏名,L", u"1002 '点数,R", u"2000 ' 6",
             u"2001 ' 10", u"2002 ' 20"},
            kNotOurFile,
            u"項目挿入不可能"},
           {"fewer items counted than listed",
            {u"100  ' 0,test,, 1", u"1000 'ID,R", u"1001 '氏名,L", u"1002 '点数,R", u"2000 ' 6",
             u"2001 ' 10", u"2002 ' 20"},
            kNotOurFile,
            u"項目挿入不可能"},
           {"count 255",
            {u"100  ' 0,test,, 255", u"1000 'ID,R"},
            kNotOurFile,
            u"項目ﾌｧｲﾙ読込エラー"},
           {"apostrophe in column 5",
            {u"100 ' 0,test,, 0", u"1000 'ID,R", u"2000 ' 6"},
            kNotOurFile,
            u"項目ﾌｧｲﾙ読込エラー"},
           {"widths past the record",
            {u"100  ' 0,test,, 1", u"1000 'ID,R", u"1001 '氏名,L", u"2000 ' 6", u"2001 ' 251"},
            lengthMessage,
            u"ﾌｧｲﾙ長エラー"},
       }) {
    writeHost("Kbad.txt", definitionBytes(c.lines));
    writeHost("bad.txt", "");
    begin(u"bad.txt");
    ASSERT_EQ(s().runtime().modalForm(), &frmOKSlot().object()) << c.what;
    EXPECT_EQ(frmOK().Label1.Caption(), c.message) << c.what;
    EXPECT_EQ(frmOK().Caption(), c.title) << c.what;
    EXPECT_EQ(s().host().beepCount(), 1) << c.what;
    s().key("Enter");
    EXPECT_FALSE(tableOpen()) << c.what;
  }
}

}  // namespace
}  // namespace zob
