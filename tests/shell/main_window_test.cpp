// The main window's life cycle: the guide on Ctrl+Shift+A, the clipboard keys that keep the
// user's copy apart from the speech, and the end of the run with the reading mode saved.

#include <sys/stat.h>

#include "platform/ui/runtime.h"
#include "shell_test_fixture.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using MainWindowLife = ShellTest;

TEST_F(MainWindowLife, ClosingSaysGoodbyePutsTheUsersTextBackAndSavesTheMode) {
  writeTable("t", {"     1"});
  begin(u"t.txt", u"mine");
  double before = platform::Timer();
  s().close(mainWindow());
  EXPECT_TRUE(s().ended());
  EXPECT_GE(platform::Timer() - before, 0.2 + 2.5);
  const auto& journal = s().journal();
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[journal.size() - 2], u"ｿﾞﾌﾞﾍﾟﾙﾅ ｼｭｳﾘｮｳ。｡.");
  EXPECT_EQ(journal.back(), u"mine");
  EXPECT_EQ(readHost("pimTalk"), " 2 \r\n");
  EXPECT_FALSE(tableOpen());
}

TEST_F(MainWindowLife, ClosingTheWindowKeepsAnEditNotYetWrittenBack) {
  writeTable("t", {"     1"});
  begin(u"t.txt");
  s().key("Right");
  s().type(u"yamada");
  s().key("Enter");  // stored in the page; the cursor has not left the record
  s().close(mainWindow());
  EXPECT_TRUE(s().ended());
  EXPECT_EQ(readHost("t.txt").substr(0, 12), "     1yamada");
}

// The session's end, while a message waits for its answer, closes the run as the frame does.
TEST_F(MainWindowLife, TheSessionsEndUnderAMessageClosesAsTheFrameDoes) {
  writeTable("t", {"     1"});
  begin(u"t.txt", u"mine");
  s().key("Right");
  s().type(u"yamada");
  s().key("Enter");
  s().call([] { msgOK(u"待つ", u""); });
  ASSERT_TRUE(frmOKSlot().isLoaded());
  s().call([] { platform::ui::runtime().endOnRequest(); });
  EXPECT_TRUE(s().ended());
  const auto& journal = s().journal();
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[journal.size() - 2], u"ｿﾞﾌﾞﾍﾟﾙﾅ ｼｭｳﾘｮｳ。｡.");
  EXPECT_EQ(journal.back(), u"mine");
  EXPECT_EQ(readHost("t.txt").substr(0, 12), "     1yamada");
  EXPECT_EQ(readHost("pimTalk"), " 2 \r\n");
}

TEST_F(MainWindowLife, WithSpeechOffClosingIsSilentAndSavesTheModeOff) {
  writeTable("t", {"     1"});
  writeHost("pimTalk", " 0 \r\n");
  begin(u"t.txt", u"mine");
  size_t said = s().journal().size();
  double before = platform::Timer();
  s().close(mainWindow());
  EXPECT_TRUE(s().ended());
  EXPECT_EQ(platform::Timer(), before);
  EXPECT_EQ(s().journal().size(), said);
  EXPECT_EQ(readHost("pimTalk"), " 0 \r\n");
}

TEST_F(MainWindowLife, ASettingsFileThatCannotBeWrittenDoesNotStopTheEnd) {
  writeTable("t", {"     1"});
  writeHost("pimTalk", " 1 \r\n");
  chmod(host("pimTalk").c_str(), 0444);
  begin(u"t.txt");
  s().call([] { speech().speechMode = 2; });
  s().close(mainWindow());
  EXPECT_TRUE(s().ended());
  EXPECT_EQ(readHost("pimTalk"), " 1 \r\n");
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"Kt.txt", "pimTalk", "t.txt"}));
}

TEST_F(MainWindowLife, CtrlShiftASpeaksTheCaptionAndTheGuide) {
  writeTable("t", {"     1"});
  begin(u"t.txt");
  s().wait(1);
  s().key("Ctrl+Shift+A");
  Text said = lastSaid();
  EXPECT_TRUE(said.starts_with(u"zobペルナ (T:\\t.txt/記録数: 1)。ｿﾞﾌﾞペルナのベースWindowです。"));
  EXPECT_TRUE(said.ends_with(u"そのセルに、かきこみセルが、移動します。。｡."));
}

TEST_F(MainWindowLife, ThePastedTextIsTheUsersCopyNotTheSpeech) {
  writeTable("t", {"     1"});
  begin(u"t.txt");
  s().type(u"abc");
  s().key("Shift+Home");
  s().key("Ctrl+Insert");
  EXPECT_EQ(speech().savedClipText, u"abc");
  s().wait(1);
  s().key("Ctrl+Shift+A");  // speech replaces the clipboard
  s().key("End");
  s().key("Shift+Insert");  // fills the ID item's 6 bytes, so the cell takes the paste
  EXPECT_EQ(storage().recordCache[2].substr(0, 6), "abcabc");
}

TEST_F(MainWindowLife, TheWordEditorIsOfferedOnlyForATableWithoutItems) {
  writeTable("t", {"     1"});
  begin(u"t.txt");
  EXPECT_FALSE(mainWindow().mnuW.Enabled());
  writeHost("Kw.txt", definitionBytes({u"100  ' 0,,, 0", u"1000 'ID,L", u"2000 ' 254"}));
  writeHost("w.txt", "");
  begin(u"w.txt");
  EXPECT_TRUE(mainWindow().mnuW.Enabled());
}

// Keys that read or write the table have nothing to work on before a table is opened; none of
// them may end in a run-time error. A table named on the command line that does not open leaves
// the main window up with none.
TEST_F(MainWindowLife, WithNoTableOpenTheKeysRaiseNoError) {
  begin(u"nope.txt");
  s().key("Enter");  // the message that it is not a table
  const int beeps = s().host().beepCount();
  for (const char* key : {"Ctrl+Shift+Q", "Ctrl+Shift+PageUp"}) {
    s().wait(1);
    s().key(key);
    EXPECT_EQ(s().runtime().modalForm(), nullptr) << key;
    EXPECT_EQ(lastSaid(), u":。ｷﾛｸｽｳ0。.ﾋｮｳﾒﾓ。｡.") << key;  // no table is named
  }
  for (platform::ui::Control* box :
       {static_cast<platform::ui::Control*>(&mainWindow().RichTextBox1),
        static_cast<platform::ui::Control*>(&mainWindow().RichTextBox2)}) {
    s().click(*box);
    s().type(u"x");
    s().click(mainWindow().txtinputbox);  // leaving the box would write the definition file
    EXPECT_EQ(s().runtime().modalForm(), nullptr) << box->path();
  }
  EXPECT_EQ(s().host().beepCount(), beeps);
  EXPECT_EQ(hostNames(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zob
