// The results-folder dialog and the results file: the path in a folder, the one way a run opens
// the file (appending or afresh, failures told), the dialog's initial state when a run reaches it
// first, its lists with their own words and reactions, its check box, buttons and keys.

#include "viewers/frm_outf.h"

#include <filesystem>
#include <memory>

#include "../speech/speech_test_fixture.h"
#include "../storage/storage_test_fixture.h"
#include "platform/host/session.h"
#include "speech/frm_ok.h"
#include "speech/text_input_dialog.h"
#include "support/said.h"
#include "viewers/results_file.h"

namespace zob {
namespace {

TEST(ResultsPath, KekkaTxtInTheFolderWithoutADoubledBackslash) {
  EXPECT_EQ(resultsPath(u"C:\\"), u"C:\\KEKKA.TXT");
  EXPECT_EQ(resultsPath(u"C:\\DATA"), u"C:\\DATA\\KEKKA.TXT");
  EXPECT_EQ(resultsPath(u"C:\\DATA\\"), u"C:\\DATA\\KEKKA.TXT");
}

// T: (current) holds the folders data\ and empty\; U: another drive; Q: is mapped to a folder
// that does not exist.
class ResultsFolder : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    std::filesystem::create_directories(host("data/sub"));
    std::filesystem::create_directories(host("empty"));
    std::filesystem::create_directories(host("u"));
    fs_->mapDrive(u'U', host("u"));
    fs_->mapDrive(u'Q', host("missing"));
    setSpeechStartValues();
    session = std::make_unique<platform::host::Session>();
    session->start([this] { opener.Show(); });
    s().wait(1);
  }
  void TearDown() override {
    session.reset();
    StorageTest::TearDown();
  }
  platform::host::Session& s() { return *session; }
  FrmOUTF& dialog() { return frmOUTFSlot().object(); }
  // As an opener shows it.
  void open() {
    s().call([] {
      frmOUTF().setCaption(u"KEKKA.txtのﾃﾞﾚｸﾄﾘ");
      frmOUTF().Show();
    });
    s().wait(1);
  }
  // A run's report: the file opened by the dialog's choice, one line written, closed. A run that
  // stops at a message goes on after run() has returned, so it holds what it needs itself.
  std::optional<Text> run(const Bytes& line) {
    auto path = std::make_shared<std::optional<Text>>();
    s().call([this, path, line] {
      *path = openResultsFile();
      if (!*path) return;
      fs_->Print(kResultsFileNumber, {platform::PrintItem::raw(line)});
      fs_->Close(kResultsFileNumber);
    });
    return *path;
  }
  Text lastSaid() const {
    const auto& journal = session->journal();
    return journal.empty() ? Text() : journal.back();
  }
  platform::ui::Control* focused() { return s().runtime().activeForm()->ActiveControl(); }

  FrmSpeak opener;  // stands for the dialog that opens the results-folder dialog
  std::unique_ptr<platform::host::Session> session;
};

TEST_F(ResultsFolder, ARunReachingTheDialogFirstCreatesItUnseenAndAppendsInTheCurrentFolder) {
  s().call([] { platform::fileSystem().ChDir(u"T:\\data"); });
  writeHost("data/KEKKA.TXT", "old\r\n");
  EXPECT_EQ(run("new"), Text(u"T:\\data\\KEKKA.TXT"));
  EXPECT_TRUE(frmOUTFSlot().isLoaded());
  EXPECT_FALSE(dialog().Visible());
  EXPECT_EQ(dialog().Check1.Value(), 0);
  EXPECT_EQ(readHost("data/KEKKA.TXT"), "old\r\nnew\r\n");
}

TEST_F(ResultsFolder, TickedTheFileStartsAfreshUntickedItGrowsOrIsMade) {
  writeHost("KEKKA.TXT", "old\r\n");
  s().call([] { frmOUTF().Check1.setValue(1); });
  run("first");
  EXPECT_EQ(readHost("KEKKA.TXT"), "first\r\n");
  s().call([] { frmOUTF().Check1.setValue(0); });
  run("second");
  EXPECT_EQ(readHost("KEKKA.TXT"), "first\r\nsecond\r\n");
  s().call([] { frmOUTF().Dir1.setPath(u"T:\\empty"); });
  run("made");
  EXPECT_EQ(readHost("empty/KEKKA.TXT"), "made\r\n");
}

TEST_F(ResultsFolder, AResultsFileThatCannotBeOpenedIsToldByItsPathAndNothingStaysOpen) {
  writeHost("KEKKA.TXT", "kept\r\n");
  std::filesystem::permissions(host("KEKKA.TXT"), std::filesystem::perms::owner_read);
  struct Case {
    const char* what;
    Text folder;
    bool folderGone;
    Text path;
  } cases[] = {
      {"read-only file", u"T:\\", false, u"T:\\KEKKA.TXT"},
      {"folder gone", u"T:\\empty", true, u"T:\\empty\\KEKKA.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s().call([&] { frmOUTF().Dir1.setPath(c.folder); });
    if (c.folderGone) std::filesystem::remove_all(host("empty"));
    run("lost");
    FrmOK& message = frmOKSlot().object();
    ASSERT_EQ(s().runtime().modalForm(), &message);
    EXPECT_EQ(message.Caption(), u"結果ﾌｧｲﾙｴﾗｰ");
    EXPECT_NE(message.Label1.Caption().find(c.path), Text::npos);
    s().key("Enter");
    EXPECT_FALSE(fs_->isOpen(kResultsFileNumber));
  }
  EXPECT_EQ(readHost("KEKKA.TXT"), "kept\r\n");
  std::filesystem::permissions(host("KEKKA.TXT"), std::filesystem::perms::owner_all);
}

TEST_F(ResultsFolder, TheListsSayTheirOwnWords) {
  open();
  struct Case {
    std::function<void()> act;
    Text said;
  };
  for (const Case& c : std::vector<Case>{
           {[&] { s().click(dialog().Drive1); },
            u"ドライブt:。矢印ｷｰでﾄﾞﾗｲﾌﾞ変更 CRで確定します､ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ"},
           {[&] { s().key("Shift"); },
            u"ドライブt:､ドライブﾎﾞｯｸｽ。KEKKA.TXTﾉ　ﾄﾞﾗｲﾌﾞを指定してください"},
           {[&] { s().click(dialog().Dir1); },
            u"フォルダT:\\。矢印ｷｰでﾌｫﾙﾀﾞを選択し、CRｷｰを叩くとﾌｫﾙﾀﾞが変更されます､ﾌｫﾙﾀﾞﾎﾞｯｸｽ"},
           {[&] { s().key("Shift"); },
            u"フォルダT:\\､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。KEKKA.TXTﾉ　ﾌｫﾙﾀﾞを指定してください"},
           {[&] { s().down("Down"); }, u"T:\\data､ﾌｫﾙﾀﾞﾎﾞｯｸｽ"},
           {[&] { s().key("Enter"); }, u"T:\\dataにﾌｫﾙﾀﾞが変更されました.､､ﾌｫﾙﾀﾞﾎﾞｯｸｽ"},
       }) {
    s().wait(1);
    c.act();
    EXPECT_EQ(lastSaid(), c.said + kEndMark);
  }
  EXPECT_EQ(dialog().Dir1.Path(), u"T:\\data");
  EXPECT_EQ(dialog().File1.Path(), u"T:\\");  // the file list follows nothing
}

TEST_F(ResultsFolder, EnterOnTheCurrentFolderChangesNothingAndLeavingOpensTheHighlightedOne) {
  open();
  s().click(dialog().Dir1);
  s().wait(1);
  size_t said = s().journal().size();
  s().down("Enter");
  EXPECT_EQ(s().journal().size(), said);
  EXPECT_EQ(dialog().Dir1.Path(), u"T:\\");
  s().key("Down");
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(dialog().Dir1.Path(), u"T:\\data");
  EXPECT_EQ(resultsPath(dialog().Dir1.Path()), u"T:\\data\\KEKKA.TXT");
  EXPECT_EQ(lastSaid(), u"T:\\dataにﾌｫﾙﾀﾞが変更されました.､､ﾌｫﾙﾀﾞﾎﾞｯｸｽ" + kEndMark);
}

TEST_F(ResultsFolder, ADriveChangeMakesTheDriveCurrentAndADriveNotReadyGoesBack) {
  open();
  s().click(dialog().Drive1);
  s().wait(1);
  s().key("Down");  // t: to u:
  EXPECT_EQ(fs_->currentDrive(), u'U');
  EXPECT_EQ(dialog().Dir1.Path(), u"U:\\");
  EXPECT_EQ(lastSaid(), u"U:\\にﾌｫﾙﾀﾞが変更されました.､､ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ" + kEndMark);
  s().key("Tab");
  s().key("Shift+Tab");  // the drive at the focus is u: now
  s().key("Up");
  s().key("Up");  // q: has no folder behind it
  FrmOK& message = frmOKSlot().object();
  ASSERT_EQ(s().runtime().modalForm(), &message);
  EXPECT_EQ(message.Caption(), u"ﾄﾞﾗｲﾌﾞｴﾗｰ");
  EXPECT_EQ(message.Label1.Caption(), u"ドライブが 用意されていないのでは ないですか");
  s().key("Enter");
  EXPECT_EQ(dialog().Drive1.Drive(), u"u:");
  EXPECT_EQ(fs_->currentDrive(), u'U');
  EXPECT_EQ(dialog().Dir1.Path(), u"U:\\");
  s().call([] { frmOUTF().Unload(); });  // a run over: the next dialog starts on the drive chosen
  EXPECT_EQ(frmOUTF().Dir1.Path(), u"U:\\");
}

TEST_F(ResultsFolder, TheCheckBoxButtonsAndFormKeys) {
  open();
  s().click(dialog().Check1);  // the click ticks it
  EXPECT_EQ(dialog().Check1.Value(), 1);
  EXPECT_EQ(lastSaid(), u"チェック､新規ﾁｪｯｸﾎﾞｯｸｽ" + kEndMark);
  s().key("Enter");  // not paced
  EXPECT_EQ(dialog().Check1.Value(), 0);
  EXPECT_EQ(lastSaid(), u"ノーチェック､新規ﾁｪｯｸﾎﾞｯｸｽ" + kEndMark);
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), u"ノーチェック､新規ﾁｪｯｸﾎﾞｯｸｽ" + kEndMark);
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(lastSaid(), u"戻る(esc)ｺﾏﾝﾄﾞﾎﾞﾀﾝ" + kEndMark);
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(lastSaid(), u"フォルダ作成コマンドボタン(&F)" + kEndMark);
  s().wait(1);
  s().key("Ctrl+Shift+S");
  EXPECT_EQ(lastSaid(), u"フォルダ作成(&F)ｺﾏﾝﾄﾞﾎﾞﾀﾝ" + kEndMark);
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), u"KEKKA.txtのﾃﾞﾚｸﾄﾘ" + kEndMark);
  s().call([] { frmOUTF().Dir1.setPath(u"T:\\data"); });
  s().call([] { frmOUTF().Check1.setValue(1); });
  s().key("Esc");  // hidden, the choice kept
  EXPECT_FALSE(dialog().Visible());
  EXPECT_TRUE(frmOUTFSlot().isLoaded());
  EXPECT_EQ(run("x"), Text(u"T:\\data\\KEKKA.TXT"));
}

TEST_F(ResultsFolder, TheFolderButtonMakesAFolderThatBecomesTheResultsFolder) {
  open();
  s().click(dialog().Command2);
  ASSERT_EQ(s().runtime().modalForm(), &frmTinSlot().object());
  s().call([] { frmTin().Text1.setText(u"T:\\results"); });
  s().key("Enter");
  EXPECT_TRUE(std::filesystem::is_directory(host("results")));
  EXPECT_EQ(dialog().Dir1.Path(), u"T:\\results");
  EXPECT_EQ(run("x"), Text(u"T:\\results\\KEKKA.TXT"));
}

TEST_F(ResultsFolder, WithSpeechOffNothingIsSaidButTheFolderChanges) {
  speech().speechMode = 0;
  open();
  s().click(dialog().Dir1);
  s().key("Down");
  s().key("Enter");
  s().click(dialog().Check1);
  EXPECT_EQ(dialog().Dir1.Path(), u"T:\\data");
  EXPECT_TRUE(s().journal().empty());
}

}  // namespace
}  // namespace zob
