// The speaking file chooser with its standard handlers, on a small dialog of its own: the target
// box through folder and drive changes (also keeping its file name in conversion mode), what the
// lists say, a drive or folder that fails, and the new-folder button.

#include "speech/file_chooser.h"

#include <filesystem>
#include <memory>

#include "../speech/speech_test_fixture.h"
#include "../storage/storage_test_fixture.h"
#include "platform/host/session.h"
#include "platform/ui/richtextbox.h"
#include "speech/frm_ok.h"
#include "speech/text_input_dialog.h"

namespace zob {
namespace {

using platform::ui::CommandButton;
using platform::ui::DirListBox;
using platform::ui::DriveListBox;
using platform::ui::FileListBox;
using platform::ui::RichTextBox;

// The output-file dialog's chooser: the name box as target, a new-folder button, conversion and
// save-as modes switched by the test.
class FrmPick : public platform::ui::Form {
 public:
  RichTextBox RichTextBox1{this, "RichTextBox1"};  // first: it has the focus at the start
  DriveListBox Drive1{this, "Drive1"};
  DirListBox Dir1{this, "Dir1"};
  FileListBox File1{this, "File1"};
  CommandButton Command3{this, "Command3"};
  bool converting = false;
  bool savingAs = false;
  int arrivalsToSkip = 0;
  FileChooser chooser;

  explicit FrmPick(const char* name = "FrmPick", bool focusLeavesWithList = false)
      : Form(name),
        chooser(Drive1, Dir1, File1,
                ChooserSettings{.targetBox = &RichTextBox1,
                                .keepsFileName = [this] { return converting; },
                                .folderOnlyOnDriveChange = [this] { return savingAs; },
                                .focusArrives = [this] { return arrivalsToSkip-- <= 0; },
                                .focusLeavesWithList = focusLeavesWithList}) {
    chooser.wire();
    Command3.onClick = [this] { chooser.newFolder(); };
  }

 protected:
  void design() override {
    chooser.applyPattern();
    RichTextBox1.setMultiLine(false);
  }
};

// T: (current) holds a.txt, b.txt, c.txt, notes.doc and the folders data\ (x.txt, y.txt) and
// empty\; U: holds no text file; Q: is mapped to a folder that does not exist.
class Chooser : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    for (const char* file :
         {"a.txt", "b.txt", "c.txt", "notes.doc", "data/x.txt", "data/y.txt", "u/memo.doc"}) {
      writeHost(file, "x");
    }
    std::filesystem::create_directories(host("empty"));
    fs_->mapDrive(u'U', host("u"));
    fs_->mapDrive(u'Q', host("missing"));
    setSpeechStartValues();
    session = std::make_unique<platform::host::Session>();
    session->start([this] { form.Show(); });
  }
  void TearDown() override {
    session.reset();
    StorageTest::TearDown();
  }

  platform::host::Session& s() { return *session; }
  Text target() const { return form.RichTextBox1.Text(); }
  Text lastSaid() const {
    const auto& journal = session->journal();
    return journal.empty() ? Text() : journal.back();
  }
  void setTarget(const Text& text) {
    s().call([&] { form.RichTextBox1.setText(text); });
  }
  void enterFolder(const Text& path) {
    s().call([&] { form.Dir1.setPath(path); });
  }

  FrmPick form;
  FrmPick forgetting{"FrmForget", true};
  std::unique_ptr<platform::host::Session> session;
};

TEST(FilePartOf, TakesTheNameFromTheLastBackslashOn) {
  const std::pair<Text, Text> cases[] = {
      {u"C:\\old\\name_ZOB.TXT", u"\\name_ZOB.TXT"},
      {u"C:\\name.txt", u"\\name.txt"},
      {u"C:\\old\\", u"\\"},
      {u"", u"\\"},
      {u"   ", u"\\"},
      {u"name.txt", u"\\name.txt"},  // no folder at all: the whole text is the name
  };
  for (const auto& [text, part] : cases)
    EXPECT_EQ(FileChooser::filePartOf(text), part) << platform::toUtf8(text);
}

TEST_F(Chooser, AFolderChangePutsTheFolderIntoTheTargetBox) {
  enterFolder(u"T:\\data");
  EXPECT_EQ(target(), u"T:\\data\\");
  EXPECT_EQ(form.File1.Path(), u"T:\\data");
  enterFolder(u"T:\\");
  EXPECT_EQ(target(), u"T:\\");  // the root's "\" is not doubled
}

TEST_F(Chooser, InConversionModeTheTargetBoxKeepsItsFileName) {
  form.converting = true;
  struct Case {
    Text before, folder, after;
  };
  for (const Case& c : std::vector<Case>{
           {u"T:\\old\\name_ZOB.TXT", u"T:\\data", u"T:\\data\\name_ZOB.TXT"},
           {u"T:\\data\\name_ZOB.TXT", u"T:\\", u"T:\\name_ZOB.TXT"},
           {u"", u"T:\\data", u"T:\\data\\"},
           {u"name.txt", u"T:\\data", u"T:\\data\\name.txt"},
       }) {
    enterFolder(u"T:\\empty");
    setTarget(c.before);
    enterFolder(c.folder);
    EXPECT_EQ(target(), c.after) << platform::toUtf8(c.before);
  }
  s().call([&] { form.File1.setListIndex(0); });  // a chosen file leaves the name alone
  EXPECT_EQ(target(), u"T:\\data\\name.txt");
}

TEST_F(Chooser, ADriveChangeChoosesTheFirstFileOrNamesTheEmptyFolder) {
  s().click(form.Drive1);
  s().wait(1);
  s().key("Down");  // t: to u:, where no text file lies
  EXPECT_EQ(form.Dir1.Path(), u"U:\\");
  EXPECT_EQ(target(), u"U:\\");
  EXPECT_EQ(lastSaid(),
            u"U:\\にﾌｫﾙﾀﾞが変更されました.ﾌｫﾙﾀﾞには該当ﾌｧｲﾙはありません､ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ。｡.");
  s().wait(1);
  s().key("Up");
  EXPECT_EQ(form.File1.ListIndex(), 0);
  EXPECT_EQ(target(), u"T:\\a.txt");
  EXPECT_EQ(lastSaid(), u"T:\\にﾌｫﾙﾀﾞが変更されました.a.txt等があります､ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ。｡.");
}

TEST_F(Chooser, SavingAsADriveChangeLeavesOnlyTheFolder) {
  form.savingAs = true;
  s().click(form.Drive1);
  s().key("Down");
  s().key("Up");
  EXPECT_EQ(target(), u"T:\\");
  EXPECT_EQ(form.File1.ListIndex(), -1);
}

TEST_F(Chooser, AFailingDriveOrFolderIsToldAndTheDriveGoesBack) {
  s().click(form.Drive1);  // the drive at the focus is t:
  s().key("Up");           // q: has no folder behind it
  ASSERT_EQ(s().runtime().modalForm(), &frmOKSlot().object());
  EXPECT_EQ(frmOK().Label1.Caption(), u"ドライブが 用意されていないのでは ないですか");
  EXPECT_EQ(frmOK().Caption(), u"ﾄﾞﾗｲﾌﾞｴﾗｰ");
  s().key("Enter");
  EXPECT_EQ(form.Drive1.Drive(), u"t:");
  EXPECT_EQ(form.Dir1.Path(), u"T:\\");

  // A highlighted folder that is gone when the folder list is left; the clipboard is empty.
  s().click(form.Dir1);
  s().key("Down");
  std::filesystem::remove_all(host("data"));
  ASSERT_EQ(s().host().clipboardText().empty(), false);  // the list's speech is on it
  s().call([] { platform::ui::Clipboard::Clear(); });
  s().key("Tab");
  ASSERT_EQ(s().runtime().modalForm(), &frmOKSlot().object());
  EXPECT_EQ(frmOK().Caption(), u"ﾄﾞﾗｲﾌﾞｴﾗｰ");
  s().key("Enter");
  EXPECT_EQ(form.Dir1.Path(), u"T:\\");
  EXPECT_EQ(s().runtime().modalForm(), nullptr);
}

TEST_F(Chooser, LeavingTheFolderListEntersTheHighlightedFolder) {
  s().click(form.Dir1);
  s().key("Down");  // data
  EXPECT_EQ(form.Dir1.Path(), u"T:\\");
  s().key("Tab");
  EXPECT_EQ(form.Dir1.Path(), u"T:\\data");
  EXPECT_EQ(form.File1.ListIndex(), 0);
  EXPECT_EQ(target(), u"T:\\data\\x.txt");
}

TEST_F(Chooser, TheFileListTakesTheFocusOnItsFirstEntry) {
  s().call([&] { form.File1.setListIndex(2); });
  s().wait(1);
  s().click(form.File1);
  EXPECT_EQ(form.File1.ListIndex(), 0);
  EXPECT_EQ(lastSaid(), u"ファイルa.txt､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ。｡.");
}

TEST_F(Chooser, EachListSaysItsEntryAndKind) {
  struct Case {
    std::function<void()> act;
    Text said;
  };
  for (const Case& c : std::vector<Case>{
           {[&] { s().click(form.Drive1); },
            u"ドライブt:。矢印ｷｰでﾄﾞﾗｲﾌﾞ変更 CRで確定します､ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ。｡."},
           {[&] { s().key("Shift"); }, u"ドライブt:､ドライブﾎﾞｯｸｽ。｡."},
           {[&] { s().click(form.Dir1); },
            u"T:"
            u"\\。フォルダ。矢印ｷｰでﾌｫﾙﾀﾞを選択し、CRｷｰを叩くとﾌｫﾙﾀﾞが変更されます､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。｡."},
           {[&] { s().up("Down"); }, u"フォルダT:\\､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。｡."},
           {[&] { s().down("Down"); }, u"T:\\data､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。｡."},
       }) {
    s().wait(1);
    c.act();
    EXPECT_EQ(lastSaid(), c.said);
  }
  s().wait(1);
  enterFolder(u"T:\\empty");
  s().wait(1);
  s().click(form.File1);
  EXPECT_EQ(lastSaid(),
            u"ファイル現在のﾌｫﾙﾀﾞには該当ﾌｧｲﾙはありませんﾌｫﾙﾀﾞを変更してください､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ。｡.");
}

TEST_F(Chooser, AFileChosenByTheDialogIsSaidUntilAListHadTheFocus) {
  s().call([&] { form.File1.setListIndex(1); });
  EXPECT_EQ(target(), u"T:\\b.txt");
  EXPECT_EQ(lastSaid(), u"b.txt､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ。｡.");
  s().click(form.Drive1);
  s().wait(1);
  size_t said = s().journal().size();
  s().call([&] { form.File1.setListIndex(2); });
  EXPECT_EQ(s().journal().size(), said);
  EXPECT_EQ(target(), u"T:\\c.txt");
}

TEST_F(Chooser, ASkippedArrivalNeitherMarksNorSays) {
  form.arrivalsToSkip = 1;
  s().click(form.Drive1);
  EXPECT_EQ(form.chooser.focusedList, kNoList);
  EXPECT_EQ(form.Drive1.BackColor(), kPlainWhite);
  EXPECT_TRUE(s().journal().empty());
  s().key("Tab");
  EXPECT_EQ(form.chooser.focusedList, kFolderList);
  EXPECT_EQ(form.Dir1.BackColor(), kFocusYellow);
}

TEST_F(Chooser, WhereTheFocusLeavesWithTheListTheFolderIsEnteredFirst) {
  s().call([&] { forgetting.Show(); });
  s().click(forgetting.Dir1);
  EXPECT_EQ(forgetting.chooser.focusedList, kFolderList);
  s().key("Down");
  s().wait(1);
  size_t said = s().journal().size();
  // Leaving enters the folder while the folder list still counts as holding the focus: the
  // folder change is said as the folder list's, the file the dialog chose there is not.
  s().key("Tab");
  EXPECT_EQ(forgetting.Dir1.Path(), u"T:\\data");
  EXPECT_EQ(forgetting.File1.ListIndex(), 0);
  ASSERT_EQ(s().journal().size(), said + 1);
  EXPECT_EQ(lastSaid(), u"T:\\dataにﾌｫﾙﾀﾞが変更されました.x.txt等があります､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。｡.");
  s().key("Tab");  // on from the file list
  EXPECT_EQ(forgetting.chooser.focusedList, kNoList);
}

TEST_F(Chooser, WithSpeechOffTheListsStillFollow) {
  speech().speechMode = 0;
  s().click(form.Drive1);
  s().key("Down");
  s().click(form.Dir1);
  s().key("Up");
  EXPECT_EQ(target(), u"U:\\");
  EXPECT_TRUE(s().journal().empty());
}

TEST_F(Chooser, ANewFolderKeepsTheTargetsFileName) {
  enterFolder(u"T:\\data");
  setTarget(u"T:\\data\\out.txt");
  s().click(form.Command3);
  ASSERT_EQ(s().runtime().modalForm(), &frmTinSlot().object());
  s().call([] { frmTin().Text1.setText(u"T:\\data\\new"); });
  s().key("Enter");
  EXPECT_TRUE(std::filesystem::is_directory(host("data/new")));
  EXPECT_EQ(form.Dir1.Path(), u"T:\\data\\new");
  EXPECT_EQ(target(), u"T:\\data\\new\\out.txt");
  EXPECT_EQ(s().runtime().focusedControl(), &form.RichTextBox1);
  EXPECT_EQ(form.RichTextBox1.SelStart(), static_cast<int>(target().size()));
}

}  // namespace
}  // namespace zob
