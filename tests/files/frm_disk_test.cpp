// The table open dialog: opening a table from the start screen or over a current one, what the
// lists say, the item preview, deleting a table pair, the show-all toggle, the CSV button's first
// press and every way of cancelling, each leaving the current table open exactly once.

#include "files/frm_disk.h"

#include <filesystem>

#include "../shell/shell_test_fixture.h"
#include "design/frm_design.h"
#include "sheet/frm_kojind.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "speech/frm_item_list.h"
#include "speech/frm_ok.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "support/item_file_messages.h"

namespace zob {
namespace {

namespace fs = std::filesystem;

// T: holds the tables a (3 records) and b (one item less, 1 record), the folder sub\ with the
// table c and the folder empty\ without any.
class OpenDialog : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    writeTable("a", {"     1", "     2", "     3"});
    writeHost("Kb.txt", definitionBytes({u"100  ' 0,b,, 1", u"1000 'ID,R", u"1001 '名前,L",
                                         u"2000 ' 4", u"2001 ' 8"}));
    writeHost("b.txt", record("   1ﾋﾞｰ"));
    writeHost("sub/Kc.txt", definitionBytes(threeItemLines()));
    writeHost("sub/c.txt", record("     7"));
    fs::create_directories(host("empty"));
  }
  FrmDISK& dialog() { return frmDISKSlot().object(); }
  platform::ui::Control* focused() { return s().runtime().focusedControl(); }
  platform::ui::Form* modal() { return s().runtime().modalForm(); }
  // From the start screen, no table open.
  void fromStartScreen() {
    begin(u"");
    s().wait(1);
    s().key("N");
    s().wait(1);
  }
  // With the table a open, as the file menu's commands open the dialog: the open command closes
  // the table's file first.
  void overTable(Job job) {
    // The begin call starts a session with a as its table, so a test may call this helper several
    // times in a loop.
    begin(u"a.txt");
    s().wait(1);
    s().call([job] {
      // Only this job reaches the dialog with a's file closed, so a cancel has to open it again.
      // For the other jobs the file is still open, and a cancel must not open it a second time.
      if (job == Job::kOpenTable) platform::fileSystem().Close();
      sheet().job = job;
      FrmDISK& dialog = openDialogFor(job);
      // The stored drive is the bare letter, "t", while the drive list wants "t:".
      dialog.Drive1.setDrive(storage().fileDrive + u":");
      dialog.Show();
    });
    s().wait(1);
  }
  // The table a is current and its data file open once as #1.
  void expectTableAOpen(const char* what) {
    // itemCount is the highest item number, counted from 0, so a's three items give 2. The three
    // records read through kTableFile show that the open file is a's and not b's, which has one.
    // The ASSERT leaves only this helper when it fails; the calling test goes on.
    EXPECT_EQ(storage().filePath, u"\\a.txt") << what;
    EXPECT_EQ(storage().itemCount, 2) << what;
    EXPECT_EQ(storage().itemWidth[1], 10) << what;
    ASSERT_TRUE(tableOpen()) << what;
    EXPECT_EQ(recordCount(storage(), kTableFile), 3) << what;
  }
};

TEST_F(OpenDialog, FromTheStartScreenEnterOpensTheChosenTableAtItsFirstCell) {
  fromStartScreen();
  FrmDISK& d = dialog();
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(d.Caption(), u"zobﾍﾟﾙﾅﾌｧｲﾙ指定");
  EXPECT_EQ(d.Command1.Caption(), u"読込(CR)");
  EXPECT_EQ(focused(), &d.File1);
  // The list holds definition files, but the text box names the data file: Ka.txt is shown as
  // a.txt.
  EXPECT_EQ(d.Text1.Text(), u"T:\\a.txt");
  EXPECT_TRUE(
      s().journal().end()[-1].starts_with(u"zobﾍﾟﾙﾅﾌｧｲﾙ指定フォームが開かれました。。 "
                                          u"ﾌｧｲﾙを指定して下さい。"));
  s().key("Down");
  EXPECT_EQ(lastSaid(), u"Kb.txt､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ。｡.");
  EXPECT_EQ(d.Text1.Text(), u"T:\\b.txt");
  s().key("Enter");

  const StorageState& st = storage();
  // A successful choice unloads the dialog. Calling dialog() after this point would go through the
  // slot again, so the checks below read the storage and the main window instead.
  EXPECT_FALSE(frmDISKSlot().isLoaded());
  EXPECT_EQ(st.filePath, u"\\b.txt");
  EXPECT_EQ(st.fileDrive, u"t");
  EXPECT_EQ(st.itemCount, 1);
  EXPECT_EQ(st.currentRecord, 1);
  EXPECT_EQ(st.currentItem, 0);
  // The cell keeps its padding to the item's width of 4.
  EXPECT_EQ(sheet().cellText, u"   1");
  EXPECT_TRUE(mainWindow().Visible());
  EXPECT_TRUE(mainWindow().Enabled());
  EXPECT_TRUE(frmSHEETSlot().object().Enabled());
  EXPECT_EQ(mainWindow().Caption(), u"zobペルナ (t:\\b.txt/記録数: 1)");
  EXPECT_EQ(focused(), &mainWindow().txtinputbox);
  EXPECT_EQ(s().host().beepCount(), 0);
}

TEST_F(OpenDialog, TheListsSayEveryMoveAndEnterInTheFolderListEntersTheFolder) {
  fromStartScreen();
  FrmDISK& d = dialog();
  struct Step {
    const char* key;
    Text said;
  };
  // The steps depend on each other, since each starts from the highlight the one before left. Up
  // and Down only move the highlight; Enter makes the highlighted folder the current one.
  for (const Step& step : std::vector<Step>{
           {"Tab",
            u"フォルダ、T:\\。矢印ｷｰでﾌｫﾙﾀﾞを選択し、CRｷｰを叩くとﾌｫﾙﾀﾞが変更されます､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。"
            u"｡."},
           {"Down", u"T:\\empty､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。｡."},
           {"Down", u"T:\\sub､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。｡."},
           {"Enter", u"T:\\subにﾌｫﾙﾀﾞが変更されましたKc.txt等があります ､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。｡."},
           {"Up", u"T:\\､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。｡."},
           {"Ctrl+Shift+S",
            u"。フォルダT:\\､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。。ファイルリストボックスでは、Kc.txt。　が "
            u"選択されています。"
            u"。｡."},
       }) {
    s().wait(1);
    s().key(step.key);
    EXPECT_EQ(lastSaid(), step.said) << step.key;
  }
  EXPECT_EQ(d.Dir1.Path(), u"T:\\sub");
  EXPECT_EQ(d.Text1.Text(), u"T:\\sub\\");
  s().key("Down");  // back on sub: Enter now opens the folder's first table
  s().key("Enter");
  EXPECT_EQ(storage().filePath, u"\\sub\\c.txt");
  EXPECT_EQ(recordCount(storage(), kTableFile), 1);
}

TEST_F(OpenDialog, AFolderWithoutTablesSaysSoAndEnterOnlyBeeps) {
  fromStartScreen();
  FrmDISK& d = dialog();
  s().key("Tab");
  s().key("Down");
  s().wait(1);
  s().key("Enter");
  EXPECT_EQ(lastSaid(),
            u"T:\\emptyにﾌｫﾙﾀﾞが変更されましたﾌｫﾙﾀﾞには該当と思われるﾌｧｲﾙはありません ､ﾌｫﾙﾀﾞﾎﾞｯｸｽ"
            u"。｡.");
  EXPECT_EQ(d.Text1.Text(), u"T:\\empty\\");
  // The first Enter entered the folder. With that folder already current, this one tries to open a
  // table, finds none and beeps.
  s().key("Enter");
  EXPECT_EQ(s().host().beepCount(), 1);
  EXPECT_TRUE(d.Visible());
  s().wait(1);
  s().key("Shift+Tab");
  EXPECT_EQ(
      lastSaid(),
      u"ファイル、現在のﾌｫﾙﾀﾞには該当ﾌｧｲﾙはありませんﾌｫﾙﾀﾞを変更してください､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ。｡.");
  s().key("Enter");
  // The count runs on from the folder list's beep, so 2 means one more for this Enter.
  EXPECT_EQ(s().host().beepCount(), 2);
  EXPECT_FALSE(mainWindow().Visible());
}

TEST_F(OpenDialog, ADriveMoveFollowsWithTheFoldersFirstTableAndABadDriveGoesBack) {
  writeHost("u/Ku.txt", definitionBytes(threeItemLines()));
  // An empty data file is enough here, because u.txt is only named in the text box and not opened.
  writeHost("u/u.txt", "");
  fs_->mapDrive(u'U', host("u"));
  // Q: is mapped to a folder that was not created, so the drive is listed but cannot be entered.
  fs_->mapDrive(u'Q', host("missing"));
  fromStartScreen();
  FrmDISK& d = dialog();
  s().key("Tab");
  s().key("Tab");
  EXPECT_EQ(focused(), &d.Drive1);
  s().wait(1);
  s().key("Down");  // t: to u:
  EXPECT_EQ(lastSaid(), u"U:\\にﾌｫﾙﾀﾞが変更されましたKu.txt等があります ､ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ。｡.");
  EXPECT_EQ(d.Text1.Text(), u"U:\\u.txt");
  // The drives are listed as q:, t:, u:, so the first Up goes back to t: and the second reaches
  // q:.
  s().key("Up");
  s().key("Up");  // q: has no folder behind it
  ASSERT_EQ(modal(), &frmOKSlot().object());
  EXPECT_EQ(frmOK().Label1.Caption(), u"ドライブが 用意されていないのでは ないですか");
  EXPECT_EQ(frmOK().Caption(), u"ﾄﾞﾗｲﾌﾞｴﾗｰ");
  s().key("Enter");
  // After the message the drive, the folder and the named table all return to those of t:, and the
  // Enter below proves that the dialog still works by opening a.
  EXPECT_EQ(d.Drive1.Drive(), u"t:");
  EXPECT_EQ(d.Dir1.Path(), u"T:\\");
  EXPECT_EQ(d.Text1.Text(), u"T:\\a.txt");
  s().key("Enter");
  EXPECT_EQ(storage().filePath, u"\\a.txt");
}

TEST_F(OpenDialog, SpaceShowsAListedTablesItemsAndLeavesTheCurrentTableAsItWas) {
  overTable(Job::kNone);
  FrmDISK& d = dialog();
  s().key("Down");  // Kb.txt
  s().key("Space");
  FrmItemList& list = frmItemListSlot().object();
  ASSERT_EQ(modal(), &list);
  EXPECT_EQ(list.List1.ListCount(), 2);
  EXPECT_EQ(list.List1.List(1), itemListLine(1, u"名前", 8, u"L"));
  EXPECT_FALSE(list.Command2.Enabled());
  EXPECT_TRUE(list.Command1.Enabled());
  s().key("Enter");  // the choose button is off: nothing
  EXPECT_EQ(modal(), &list);
  s().key("Esc");
  EXPECT_EQ(modal(), nullptr);
  EXPECT_EQ(focused(), &d.File1);
  expectTableAOpen("after the preview");

  // The file is rewritten while the dialog is up, so the right click has to read the definition
  // afresh. It has no item lines after the first line.
  writeHost("Kb.txt", "100  ' 0,b,, 1\r\n");  // malformed now
  s().rclick(d.File1);
  ASSERT_EQ(modal(), &frmOKSlot().object());
  EXPECT_EQ(frmOK().Label1.Caption(), kNotOurFile);
  s().key("Enter");
  EXPECT_EQ(modal(), nullptr);
  EXPECT_EQ(s().host().beepCount(), 2);
  expectTableAOpen("after a malformed preview");
  EXPECT_FALSE(frmItemListSlot().isLoaded());
}

// The preview of a table in a subfolder shows and says that table's path, not the open one's.
TEST_F(OpenDialog, ThePreviewOfATableInASubfolderNamesThatTable) {
  overTable(Job::kNone);
  FrmDISK& d = dialog();
  // The path is set from code so that the focus stays in the file list, where Space asks for the
  // preview.
  s().call([&d] { d.Dir1.setPath(u"T:\\sub"); });
  s().wait(1);
  // Only speech from here on is searched, because opening the dialog over a may already have named
  // a.txt.
  const size_t before = session->journal().size();
  s().key("Space");
  FrmItemList& list = frmItemListSlot().object();
  ASSERT_EQ(modal(), &list);
  EXPECT_EQ(platform::UCase(list.Label2.Caption()), u"T:\\SUB\\C.TXT");
  Text said;
  for (size_t i = before; i < session->journal().size(); ++i) said += session->journal()[i];
  EXPECT_NE(said.find(u"sub\\c.txt"), Text::npos) << platform::toUtf8(said);
  EXPECT_EQ(said.find(u"a.txt"), Text::npos) << platform::toUtf8(said);
  s().key("Esc");
  expectTableAOpen("after the preview");
}

TEST_F(OpenDialog, AMalformedTableIsRefusedWithItsMessageAndTheCurrentTableStays) {
  // The width "8x" of item 1 is not a number, which makes the whole definition malformed.
  writeHost("Kb.txt", definitionBytes({u"100  ' 0,b,, 1", u"1000 'ID,R", u"1001 '名前,L",
                                       u"2000 ' 4", u"2001 ' 8x"}));
  overTable(Job::kOpenTable);
  FrmDISK& d = dialog();
  s().key("Down");
  s().key("Enter");
  ASSERT_EQ(modal(), &frmOKSlot().object());
  EXPECT_EQ(frmOK().Label1.Caption(), kNotOurFile);
  s().key("Enter");
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(focused(), &d.File1);
  // The opener had closed a's file, so the refusal itself must already have opened it again. The
  // cancel below then finds it open and must leave it open just once.
  expectTableAOpen("after the refusal");
  s().key("Esc");
  EXPECT_FALSE(frmDISKSlot().isLoaded());
  expectTableAOpen("after the cancel");
  EXPECT_EQ(sheet().job, Job::kNone);
}

TEST_F(OpenDialog, ADataFileThatCannotBeOpenedLeavesTheCurrentTableCurrent) {
  // A folder named b.txt takes the data file's place, so the definition Kb.txt still reads well
  // and the failure comes only when the data file is opened.
  fs::remove(host("b.txt"));
  fs::create_directory(host("b.txt"));
  overTable(Job::kNone);
  s().key("Down");
  s().key("Enter");
  EXPECT_TRUE(dialog().Visible());
  expectTableAOpen("after the failed open");
  // Item 2 exists in a but not in b, so this width shows that a's layout is back beyond the items
  // b has.
  EXPECT_EQ(storage().itemWidth[2], 20);
}

TEST_F(OpenDialog, DeletingRemovesBothFilesButNeverTheOpenTableOrANonTable) {
  // Korphan.txt has no data file beside it, while Kbad.txt has one but its definition is
  // malformed. Each is refused with a different message.
  writeHost("Korphan.txt", definitionBytes(threeItemLines()));
  writeHost("Kbad.txt", "100  ' 0,x,, 1\r\n");
  writeHost("bad.txt", "");
  overTable(Job::kDeleteFile);
  FrmDISK& d = dialog();
  EXPECT_EQ(d.Caption(), u"削除ﾌｧｲﾙ指定");
  EXPECT_EQ(d.Command1.Caption(), u"削除(CR)");
  EXPECT_FALSE(d.cmdNOTPIM.Enabled());
  EXPECT_FALSE(d.Command2.Enabled());
  EXPECT_FALSE(mainWindow().Enabled());

  struct Case {
    const char* entry;
    Text message;  // "" when the pair goes
  };
  for (const Case& c : std::vector<Case>{
           {"Ka.txt", u"作業中のﾌｧｲﾙは削除出来ません"},
           {"Korphan.txt", u"zobﾍﾟﾙﾅﾌｧｲﾙではない可能性があります。"},
           {"Kbad.txt", kNotOurFile},
           {"Kb.txt", u""},
       }) {
    // A refusal must leave the folder's names exactly as they were, so they are noted before each
    // attempt.
    const std::vector<std::string> before = hostNames();
    int index = 0;
    while (platform::toUtf8(d.File1.List(index)) != c.entry) ++index;
    s().call([&] { d.File1.setListIndex(index); });
    s().key("Enter");
    if (c.message.empty()) {
      EXPECT_EQ(modal(), nullptr);
      EXPECT_FALSE(fs::exists(host("Kb.txt")));
      EXPECT_FALSE(fs::exists(host("b.txt")));
      // Ka.txt, Kbad.txt and Korphan.txt remain of the four definition files.
      EXPECT_EQ(d.File1.ListCount(), 3);  // the list no longer shows it
    } else {
      ASSERT_EQ(modal(), &frmOKSlot().object()) << c.entry;
      EXPECT_EQ(frmOK().Label1.Caption(), c.message) << c.entry;
      s().key("Enter");
      EXPECT_EQ(hostNames(), before) << c.entry;
    }
    EXPECT_TRUE(d.Visible()) << c.entry;
    expectTableAOpen(c.entry);
  }
  s().key("Esc");
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_TRUE(mainWindow().Enabled());
  expectTableAOpen("after the cancel");
}

TEST_F(OpenDialog, TheShowAllButtonAlternatesTheListings) {
  writeHost("notes.txt", "x");
  overTable(Job::kOpenTable);
  FrmDISK& d = dialog();
  struct Press {
    Job job;
    Text pattern, caption, button;
  };
  // The first press comes from kOpenTable and lands on the table listing with kNone. Pressing from
  // kNone gives every file with kConvertText, and pressing again returns to kNone.
  for (const Press& p : std::vector<Press>{
           {Job::kNone, u"K*.TXT", u"zobﾍﾟﾙﾅﾌｧｲﾙ指定", u"すべてのファイルを表示する"},
           {Job::kConvertText, u"*.*", u"zobﾍﾟﾙﾅﾌｧｲﾙへの変換", u"zobペルナファイルを表示する"},
           {Job::kNone, u"K*.TXT", u"zobﾍﾟﾙﾅﾌｧｲﾙ指定", u"すべてのファイルを表示する"},
       }) {
    s().click(d.cmdNOTPIM);
    EXPECT_EQ(sheet().job, p.job);
    EXPECT_EQ(d.File1.Pattern(), p.pattern);
    EXPECT_EQ(d.Caption(), p.caption);
    EXPECT_EQ(d.cmdNOTPIM.Caption(), p.button);
    EXPECT_EQ(d.File1.ListIndex(), 0);
    EXPECT_EQ(focused(), &d.File1);
  }
  s().click(d.cmdNOTPIM);
  EXPECT_EQ(d.Label2.Caption(), u"zobペルナファイルでないファイルの読み込みへ");
  // With every file listed the order is a.txt, b.txt, Ka.txt, Kb.txt, notes.txt, so index 2 is
  // Ka.txt.
  s().call([&] { d.File1.setListIndex(2); });
  EXPECT_EQ(d.File1.FileName(), u"Ka.txt");
  EXPECT_EQ(d.Text1.Text(), u"T:\\Ka.txt");  // every file is named whole
  s().wait(1);
  s().call([&] { d.cmdNOTPIM.SetFocus(); });
  s().wait(1);
  s().key("Ctrl+Shift+S");
  EXPECT_TRUE(lastSaid().starts_with(
      u"zobペルナファイルを表示するコマンドボタン。ﾌｧｲﾙの指定をzobペルナﾌｧｲﾙに限定します。"));
  s().key("Esc");  // with the job word changed and the table's file closed by the opener
  // The job is kConvertText by now although a's file is closed, whereas a dialog opened with that
  // job finds it open. The job word alone therefore cannot tell a cancel whether to open the file
  // again.
  expectTableAOpen("after the cancel");
  EXPECT_EQ(sheet().job, Job::kNone);
}

TEST_F(OpenDialog, EveryCancelLeavesTheCurrentTableOpenOnce) {
  for (Job job : {Job::kNone, Job::kOpenTable, Job::kDeleteFile, Job::kConvertText}) {
    std::string what = "job " + testing::PrintToString(job);
    overTable(job);
    if (job == Job::kNone) {
      s().close(dialog());  // the window frame cancels as Esc does
    } else {
      s().key("Esc");
    }
    EXPECT_FALSE(frmDISKSlot().isLoaded()) << what;
    EXPECT_EQ(sheet().job, Job::kNone) << what;
    EXPECT_TRUE(mainWindow().Enabled()) << what;
    EXPECT_EQ(focused(), &mainWindow().txtinputbox) << what;
    expectTableAOpen(what.c_str());
  }
}

TEST_F(OpenDialog, CancellingWithoutATableEndsTheRunAfterTheClosingWords) {
  for (bool showAll : {false, true}) {
    fromStartScreen();
    // The second pass cancels from the other listing, which must end the run in the same way.
    if (showAll) s().click(dialog().cmdNOTPIM);
    s().key("Esc");
    EXPECT_TRUE(s().ended());
    const auto& journal = s().journal();
    // The closing words are the last entry but one in the journal.
    EXPECT_EQ(journal[journal.size() - 2], u"ｿﾞﾌﾞﾍﾟﾙﾅ ｼｭｳﾘｮｳ。｡.");
    EXPECT_FALSE(fs::exists(host("pimTalk")));
  }
}

TEST_F(OpenDialog, ATableFileThatCannotBeOpenedAgainIsToldAndTheDialogComesBack) {
  // This job is needed because it closes a's file, so that the cancel has to open it again and
  // meets the folder put in its place.
  overTable(Job::kOpenTable);
  fs::remove(host("a.txt"));
  fs::create_directory(host("a.txt"));
  s().key("Esc");
  ASSERT_EQ(modal(), &frmOKSlot().object());
  EXPECT_EQ(frmOK().Label1.Caption(), u"ﾌｧｲﾙがオープンできません。ﾌｧｲﾙ名を確認してください");
  s().key("Enter");
  EXPECT_TRUE(dialog().Visible());
  EXPECT_FALSE(mainWindow().Enabled());
}

TEST_F(OpenDialog, TheCardViewIsRefilledForTheNewTable) {
  overTable(Job::kNone);
  s().call([] {
    // With displayKind 1 the table is shown on the card form, which must take over b's items once
    // the table changes.
    sheet().displayKind = 1;
    frmDISK().File1.setListIndex(1);
    frmDISK().Command1.press();
  });
  FrmKOJIND& card = frmKOJINDSlot().object();
  EXPECT_TRUE(card.Visible());
  // b has two items and a has three, so the row count tells the tables apart. The ID would not, as
  // the first record of both is 1.
  EXPECT_EQ(card.Grid1.Rows(), 2);
  EXPECT_EQ(card.Label1.Caption(), u"ID:1");
  EXPECT_EQ(focused(), &mainWindow().txtinputbox);
}

TEST_F(OpenDialog, TheCsvButtonSendsTheUserToLayOutTheNewTable) {
  fromStartScreen();
  FrmDISK& d = dialog();
  s().click(d.Command2);
  EXPECT_EQ(sheet().job, Job::kCsvRead);
  EXPECT_TRUE(frmDESIGNSlot().object().Visible());
  EXPECT_TRUE(mainWindow().Visible());
  EXPECT_EQ(d.File1.Pattern(), u"*.csv");
  // The dialog stays loaded behind the layout form, with its list already set to CSV files, but
  // none of its buttons can be pressed meanwhile.
  for (platform::ui::CommandButton* b : {&d.Command1, &d.Command2, &d.Command3, &d.cmdNOTPIM})
    EXPECT_FALSE(b->Enabled()) << b->name();
}

TEST_F(OpenDialog, ItsGuideKeySaysHowToChooseAFile) {
  fromStartScreen();
  s().key("Ctrl+Shift+A");
  // Only the start and the end of the long guide text are compared, so a change in its middle goes
  // unnoticed here.
  EXPECT_TRUE(lastSaid().starts_with(u"zobﾍﾟﾙﾅﾌｧｲﾙ指定。 ﾌｧｲﾙを指定して下さい。タブキーで "));
  EXPECT_TRUE(
      lastSaid().ends_with(u"読み取り専用属性がセットされていて、すぐにエラーがでます。。｡."));
}

}  // namespace
}  // namespace zob
