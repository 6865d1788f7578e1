// The folder-creation command of the file dialogs: the proposed path, the new folder with both
// lists pointed at it, and the folders that cannot be made, which leave the lists as they were.

#include "speech/folder_dialog.h"

#include <filesystem>
#include <memory>

#include "../storage/storage_test_fixture.h"
#include "platform/host/session.h"
#include "speech/text_input_dialog.h"
#include "speech_test_fixture.h"

namespace zob {
namespace {

// A file dialog as far as the command needs one: its folder and file lists and the button.
class FrmChooser : public platform::ui::Form {
 public:
  platform::ui::DirListBox Dir1{this, "Dir1"};
  platform::ui::FileListBox File1{this, "File1"};
  platform::ui::CommandButton Command1{this, "Command1"};
  FrmChooser() : Form("FrmChooser") {
    Command1.onClick = [this] { makeFolderDialog(Dir1, File1); };
  }
};

// T: holds the folder data\ with one file; the chooser shows it, the focus on its button.
class FolderDialog : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    setSpeechStartValues();
    writeHost("data/a.txt", "a");
    session = std::make_unique<platform::host::Session>();
    session->start([this] {
      chooser.Show();
      chooser.Dir1.setPath(u"T:\\data");
      chooser.File1.setPath(u"T:\\data");
      chooser.Command1.SetFocus();
    });
  }
  void TearDown() override {
    session.reset();
    StorageTest::TearDown();
  }

  // Runs the command and answers its question with `answer` (nothing: Esc), after a moment,
  // as a user does: a failure is said at once, paced.
  void makeFolder(const std::optional<Text>& answer) {
    session->wait(1);
    session->click(chooser.Command1);
    if (answer) session->call([&] { frmTin().Text1.setText(*answer); });
    session->wait(1);
    session->key(answer ? "Enter" : "Esc");
  }
  Text lastSaid() const { return session->journal().back(); }

  FrmChooser chooser;
  std::unique_ptr<platform::host::Session> session;
};

TEST_F(FolderDialog, ProposesTheHighlightedFolderAndMovesBothListsToTheNewOne) {
  session->wait(1);
  session->click(chooser.Command1);
  FrmTin& dialog = frmTin();
  EXPECT_EQ(dialog.Caption(), u"フォルダの作成");
  EXPECT_EQ(dialog.Label1.Caption(), u"フォルダ名を入力してください");
  EXPECT_EQ(dialog.Text1.Text(), u"T:\\data\\");
  session->type(u"new");
  const double before = platform::Timer();
  session->key("Enter");

  EXPECT_TRUE(std::filesystem::is_directory(host("data/new")));
  EXPECT_GE(platform::Timer() - before, 2.2);  // the pacing interval, then the spoken outcome
  EXPECT_EQ(lastSaid(), u"T:\\data\\newフォルダ作成作成されました。｡.");
  EXPECT_EQ(chooser.Dir1.Path(), u"T:\\data\\new");
  EXPECT_EQ(chooser.File1.Path(), u"T:\\data\\new");
  EXPECT_EQ(chooser.File1.ListCount(), 0);
  EXPECT_EQ(session->runtime().focusedControl(), &chooser.Dir1);
  EXPECT_EQ(session->host().beepCount(), 0);
}

TEST_F(FolderDialog, AFolderThatCannotBeMadeIsToldAndLeavesTheListsAlone) {
  fs_->mapDrive(u'S', "/sys");  // the kernel's own tree: not even root may make a folder there
  struct Case {
    const char* what;
    std::optional<Text> answer;
    Text said;
  };
  std::vector<Case> cases = {
      {"the proposed folder, which exists", u"T:\\data\\", u"T:\\data\\フォルダ作成失敗。｡."},
      {"a missing parent", u"T:\\nowhere\\new", u"T:\\nowhere\\newフォルダ作成失敗。｡."},
      {"a bad name", u"T:\\data\\a|b", u"T:\\data\\a|bフォルダ作成失敗。｡."},
      {"no permission", u"S:\\zob_new", u"S:\\zob_newフォルダ作成失敗。｡."},
      {"a cancel", std::nullopt, u"フォルダ作成失敗。｡."},
  };
  int beeps = 0;
  for (const Case& c : cases) {
    makeFolder(c.answer);
    EXPECT_EQ(session->host().beepCount(), ++beeps) << c.what;
    EXPECT_EQ(lastSaid(), c.said) << c.what;
    EXPECT_EQ(chooser.Dir1.Path(), u"T:\\data") << c.what;
    EXPECT_EQ(chooser.File1.Path(), u"T:\\data") << c.what;
    EXPECT_EQ(chooser.File1.ListCount(), 1) << c.what;
    EXPECT_EQ(session->runtime().activeForm(), &chooser) << c.what;
  }
  EXPECT_EQ(hostNames("data"), (std::vector<std::string>{"a.txt"}));
}

TEST_F(FolderDialog, WithSpeechOffAFailureOnlyBeeps) {
  speech().speechMode = 0;
  makeFolder(u"T:\\data\\");
  EXPECT_EQ(session->host().beepCount(), 1);
  EXPECT_TRUE(session->journal().empty());
}

}  // namespace
}  // namespace zob
