// The menu's commands that hand a job to a window: for each, what it checks first and how it
// refuses, the job word it sets, what it presets, the window it shows and where the focus goes;
// and the rule that a command working on the open table only beeps while none is open.

#include <functional>
#include <string>

#include "design/frm_design.h"
#include "design/frm_fln.h"
#include "editing/form5.h"
#include "editing/frm_eocr.h"
#include "editing/frm_fmt.h"
#include "files/form_hozon.h"
#include "files/frm_disk.h"
#include "menu_fixture.h"
#include "search/form2.h"
#include "search/form7.h"
#include "search/frm_msort.h"
#include "search/frm_srch.h"
#include "sheet/form1.h"
#include "sheet/frm_grid.h"
#include "sheet/frm_kojind.h"
#include "sheet/sheet_state.h"
#include "speech/frm_item_list.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "stats_correlation/frm_kai.h"
#include "stats_correlation/frm_t.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::Menu;

// Drives the main window's menu items and shortcut keys through the scripted session s() and
// compares the outcome in the shared sheet() and storage() state, in the loaded windows and in the
// bytes on disk. Each test opens a table first, because the commands act on the current record,
// cell and range. An entered value stays in the page until something writes it back, so several
// tests enter one, run a command and then read the record from disk. State that a test needs
// without going through the keys is set inside s().call.
class MenuCommands : public MenuTest {
 protected:
  // Yields an empty string when nothing has the focus, so a comparison with an expected path fails
  // with a readable message instead of dereferencing null.
  std::string focusPath() {
    platform::ui::Control* control = focused();
    return control ? control->path() : "";
  }
};

// Each command that shows a window of its own: the window, its caption, the job word and the
// focus, and the wait where the command or the window's loading waits for speech to end.
TEST_F(MenuCommands, EachWindowCommandShowsItsWindowWithItsJobWord) {
  // A null caption or focus means that the row does not check it. The item is a pointer to member,
  // so the table names menu items without needing a form, and f().*c.item resolves it on the
  // running one.
  struct Case {
    Menu Form1::*item;
    const char* window;
    const char16_t* caption;
    Job job;
    const char* focus;
    // True when the command is expected to take at least speech().talkInterval before its window
    // is ready.
    bool paced;
  };
  // frmMSORT stands here twice: the two sort commands show the same window with the same caption
  // and focus, and only the job word tells them apart.
  const Case cases[] = {
      {&Form1::mnuPRINT, "frmPRINT", u"ﾃﾞｰﾀの印字", Job::kPrint, "frmPRINT.Option2", false},
      {&Form1::mnuFOMULA, "frmFOMULA", u"式値入力登録画面", Job::kNone, "frmFOMULA.Text1", false},
      {&Form1::mnuREPLACE, "frmREPLACE", u"文字列の置換", Job::kSearch, "frmREPLACE.RichTextBox1",
       true},
      {&Form1::mnuSEARCH, "frmSRCH", u"文字列の検索", Job::kSearch, "frmSRCH.Text1", true},
      {&Form1::mnuMSORT, "frmMSORT", u"多重並べ替え", Job::kKeySort, "frmMSORT.Text1", false},
      {&Form1::mnut, "frmT", u"t,F検定", Job::kNone, "frmT.Text1", false},
      {&Form1::mnuKAI, "frmKAI", u"２×２カイ自乗検定", Job::kNone, "frmKAI.Text1", false},
      {&Form1::mnuTEL, "frmTEL", u"電話をかける", Job::kNone, "frmTEL.Text1", false},
      {&Form1::mnuMFIND, "Form7", u"項目ﾃﾞｰﾀ条件による記録の抽出", Job::kSearch, "Form7.Text1",
       true},
      {&Form1::mnuMSORTF, "frmMSORT", u"多重並べ替え", Job::kKeySortIntoFile, "frmMSORT.Text1",
       true},
      {&Form1::mnuEOCR, "frmEOCR", u"英数ｶﾅ部変換とﾃﾞｰﾀ中の空白部の削除", Job::kNone,
       "frmEOCR.Check2", false},
      {&Form1::mnuItemList, "frmItemList", u"項目一覧", Job::kNone, "frmItemList.List1", false},
      {&Form1::mnuALT, "frmALT", nullptr, Job::kNone, nullptr, false},
      {&Form1::mnuCTRL, "frmCTRLK", nullptr, Job::kNone, nullptr, false},
      {&Form1::mnuFKEY, "frmFUNC", nullptr, Job::kNone, nullptr, false},
      {&Form1::mnuSfunc, "frmSFUNC", nullptr, Job::kNone, nullptr, false},
  };
  // One session serves all rows, so each command also has to work after the windows of the rows
  // before it have come and gone.
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    s().click(f().txtinputbox);  // back to the main window, which the last window left
    // Read after the click, so that the time spent returning to the main window is not counted as
    // the command's wait.
    double before = platform::Timer();
    s().menu(f().*c.item);
    // Must stop the test here, since the lines below dereference the active form.
    ASSERT_NE(activeForm(), nullptr);
    EXPECT_EQ(activeForm()->name(), c.window);
    EXPECT_TRUE(activeForm()->Visible());
    if (c.caption) {
      EXPECT_EQ(activeForm()->Caption(), c.caption);
    }
    EXPECT_EQ(sheet().job, c.job);
    if (c.focus) {
      EXPECT_EQ(focusPath(), c.focus);
    }
    // Compares in both directions: a paced command that returns early fails, and so does an
    // unpaced one that starts to wait.
    EXPECT_EQ(platform::Timer() - before >= speech().talkInterval, c.paced);
    // Closing has to end the window's job as well. The mnuMSORT row leaves kKeySort set, for
    // example, and the next row, mnut, expects kNone.
    s().close(*activeForm());
  }
}

// The least windows close with Esc from any control; closing the sort window ends its job.
TEST_F(MenuCommands, AWindowStillToComeClosesWithEscAndTheMenuStaysUsable) {
  open();
  s().menu(f().mnuMSORT);
  EXPECT_EQ(sheet().job, Job::kKeySort);
  s().key("Esc");
  EXPECT_FALSE(frmMSORTSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
  // The window of mnut stays loaded while the main window takes the click and mnuKAI opens a
  // second one, so neither blocks the menu and closing one is a separate matter from the other.
  s().menu(f().mnut);
  s().click(f().txtinputbox);
  s().menu(f().mnuKAI);
  EXPECT_TRUE(frmTSlot().isLoaded());
  EXPECT_EQ(activeForm(), &frmKAISlot().object());
  s().close(frmKAISlot().object());
  EXPECT_FALSE(frmKAISlot().isLoaded());
}

TEST_F(MenuCommands, TheExtractionByStringTakesTheCellBoxText) {
  open();
  // Typed without Enter: the text is still only in the cell box, and that is where the command
  // must pick it up.
  s().type(u"ab");
  s().menu(f().mnuFIND);
  Form2& extraction = form2Slot().object();
  EXPECT_TRUE(extraction.Visible());
  EXPECT_EQ(extraction.Caption(), u"検索文字列を含む記録の抽出");
  EXPECT_EQ(extraction.Text1.Text(), u"ab");
  EXPECT_EQ(focusPath(), "Form2.Text1");
  EXPECT_EQ(sheet().job, Job::kSearch);
}

TEST_F(MenuCommands, TheSearchClearsTheRangeSilentlyAndRefusesATableWithoutRecords) {
  open();
  moveTo(3, 1);
  s().type(u"x");
  s().key("Enter");  // stored in the page only
  // Gives the entry time to finish before the journal's length is taken as the baseline; anything
  // spoken late would be counted against the search.
  s().wait(1);
  size_t said = s().journal().size();
  s().menu(f().mnuSEARCH);
  // The ID takes bytes 0 to 3 of a record, so item 1 starts at offset 4. The single x is padded
  // with a blank to the item's two bytes.
  EXPECT_EQ(fileRecordData(3).substr(4, 2), "x ");  // written back before the page was read
  // Nothing is said before the search box says itself.
  EXPECT_EQ(s().journal().size(), said + 1);
  EXPECT_EQ(s().journal().back(), u"ｹﾝｻｸﾓｼﾞﾚﾂﾃｷｽﾄﾎﾞｯｸｽ。｡.");
  EXPECT_TRUE(frmSRCHSlot().object().Visible());
  s().key("Esc");
  s().click(f().txtinputbox);
  // With a range designated, F3 runs the same search command, which must drop both the range and
  // its mask.
  designate("Shift+Down", {"Down"});
  s().key("F3");
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_FALSE(sheetForm().LblMUSK.Visible());

  // An empty list opens the table without records. The search then refuses with one beep and never
  // loads its window.
  open({});
  int before = beeps();
  s().key("F3");
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_FALSE(frmSRCHSlot().isLoaded());
}

TEST_F(MenuCommands, TheFormatCommandNeedsARange) {
  open();
  // Without a range the command only explains itself and loads nothing.
  s().menu(f().mnuF);
  EXPECT_EQ(closeMessage(),
            (std::pair<Text, Text>{u"範囲の指定", u"範囲指定の上このメニュ－を選択して下さい。"}));
  EXPECT_FALSE(frmFMTSlot().isLoaded());
  // Alt+Down designates whole records, which is range kind 2. The range must survive the opening
  // of the dialog, as the last check shows.
  designate("Alt+Down", {"Down"});
  s().key("Ctrl+F");
  EXPECT_TRUE(frmFMTSlot().object().Visible());
  EXPECT_EQ(frmFMTSlot().object().Caption(), u"データフォーマットの取得");
  EXPECT_EQ(sheet().rangeKind, 2);
}

TEST_F(MenuCommands, CodeReplacementAndOrderingByAnotherTableRefuseATableWithoutRecords) {
  for (const char* key : {"Shift+F1", "Shift+F2"}) {
    SCOPED_TRACE(key);
    // Opened anew for each key, so the second refusal does not depend on what the first left
    // behind.
    open({});
    int before = beeps();
    s().key(key);
    EXPECT_EQ(beeps(), before + 1);
    // closeMessage also dismisses the message box, which would otherwise still be waiting when the
    // next key is sent.
    EXPECT_EQ(closeMessage(),
              (std::pair<Text, Text>{u"確認", u"現在編集中のﾌｧｲﾙは全く未記入です"}));
  }
}

// The design command refuses while any job word is set, a move or the width change.
TEST_F(MenuCommands, F5OpensTheRedesignAndOnlyBeepsDuringAJob) {
  open();
  // Sets the job word directly, so the refusal is tried without the windows or steps of a real
  // move.
  s().call([] { sheet().job = Job::kMoveItems; });
  int before = beeps();
  s().key("F5");
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_FALSE(frmDESIGNSlot().isLoaded());
  // The refusal must leave the running job's word alone; clearing it would break off the move.
  EXPECT_EQ(sheet().job, Job::kMoveItems);

  s().call([] { sheet().job = Job::kNone; });
  s().key("F5");
  FrmDESIGN& design = frmDESIGNSlot().object();
  ASSERT_TRUE(design.Visible());
  EXPECT_EQ(sheet().job, Job::kRedesign);
  EXPECT_FALSE(design.Command3.Enabled());
  EXPECT_FALSE(design.Text3.Enabled());  // the change mode: the table keeps its name
  EXPECT_EQ(design.Text3.Text(), u"T:\\t.txt");
  // The main window is disabled while the redesign is up, so the table cannot be edited under it.
  EXPECT_FALSE(f().Enabled());
}

TEST_F(MenuCommands, TheWidthChangeWritesTheRecordBackAndHandsTheKeysToItsDialog) {
  open();
  moveTo(2, 1);
  s().type(u"zz");
  s().key("Enter");  // stored; the record is still in the page only
  s().menu(f().mnuFLN);
  // The command itself has to write the page back: before it, the new value was not yet in the
  // file.
  EXPECT_EQ(fileRecordData(2).substr(4, 2), "zz");
  EXPECT_EQ(sheet().job, Job::kItemWidth);
  EXPECT_EQ(focusPath(), "frmFLN.Text1");
}

TEST_F(MenuCommands, TheAlignmentItemSwitchesTheCurrentItemsSide) {
  open();
  moveTo(1, 3);
  s().menu(f().mnuRL);
  EXPECT_EQ(storage().itemAlign[3], u"R");
  // The value c1 fills its two-byte item, so it reads the same aligned left or right; the switch
  // shows only in the item's definition.
  EXPECT_EQ(fileRecordData(1).substr(8, 2), "c1");
  EXPECT_NE(readHost("Kt.txt").find("1003 'C,R"), std::string::npos);
}

TEST_F(MenuCommands, TheShiftItemsMoveTheCurrentRecordsCells) {
  open();
  moveTo(2, 2);
  s().menu(f().mnuINS);
  // Record 2 starts as "   2a2b2c2". Inserting at item 2 puts two blanks at offset 6 and moves b2
  // to offset 8, which pushes c2 past the ten bytes compared.
  EXPECT_EQ(storage().recordCache[currentSlot(storage())].substr(0, 10), "   2a2  b2");
  s().menu(f().mnuSLEFT);
  // Shifting left closes the gap again, and c2 comes back, so the insertion had moved it along and
  // not dropped it.
  EXPECT_EQ(storage().recordCache[currentSlot(storage())].substr(0, 10), "   2a2b2c2");
  EXPECT_EQ(focusPath(), "Form1.txtinputbox");
}

TEST_F(MenuCommands, TheEntryItemCommandsSwitchTheInputScope) {
  open();
  s().menu(f().mnuItem);
  // 0 limits the input to chosen entry items, 1 takes all of them. The menu item gives the focus
  // to the grid of Form5, and F6 switches back.
  EXPECT_EQ(sheet().allItemsInput, 0);
  EXPECT_EQ(focusPath(), "Form5.Grid1");
  EXPECT_EQ(f().Label11.BackColor(), 0xFFFFFF);
  s().click(f().txtinputbox);
  s().key("F6");
  EXPECT_EQ(sheet().allItemsInput, 1);
  EXPECT_EQ(f().Label11.Caption(), u"全項目(0～ 9)");
}

// The switches of the second edit menu ask what their own keys and labels ask.
TEST_F(MenuCommands, TheIdAndInputLimitSwitchesAskTheirQuestions) {
  open();
  s().key("F1");
  EXPECT_EQ(frmTin().Caption(), u"ID番号の初期値");
  // The answer replaces whatever the dialog proposes, so the test does not depend on the proposed
  // number.
  answer(u"7");
  EXPECT_EQ(sheet().idAutoUpdate, 1);
  s().key("Ctrl+B");
  EXPECT_EQ(frmTin().Caption(), u"データ入力字数制限");
  answer(u"3");
  EXPECT_EQ(sheet().inputLimit, 3);
}

TEST_F(MenuCommands, TheClipCommandWritesTheDesignatedRangeToTheClipFile) {
  open();
  // Without a range the command answers with a message and must not create the clip file, not even
  // an empty one.
  s().menu(f().mnuCLIP);
  EXPECT_EQ(closeMessage().first, u"ｸﾘｯﾌﾟ範囲の指定");
  EXPECT_FALSE(std::filesystem::exists(host("PIMCLip")));
  moveTo(2, 1);
  // Designated without a further move, so the range is the single cell at record 2, item 1.
  designate("Shift+Down", {});
  s().menu(f().mnuCLIP);
  s().settle();
  // Four numeric lines come before the cell. Numbers are written with a blank on each side, the
  // text in quotes.
  EXPECT_EQ(readHost("PIMCLip"), " 1 \r\n 2 \r\n 1 \r\n 1 \r\n\"a2\"\r\n");
  // Writing the clip file uses the range up, unlike the format command, which keeps it.
  EXPECT_EQ(sheet().rangeKind, 0);
}

TEST_F(MenuCommands, TheInstructionItemsOnlyTell) {
  // Only the beginning of each message is compared, so start need not hold the whole text. The
  // move instruction has an empty title.
  struct Case {
    Menu Form1::*item;
    const char16_t* title;
    const char16_t* start;
  };
  const Case cases[] = {
      {&Form1::mnuITEMINS, u"項目挿入の仕方", u"Alt+左右矢印を操作して項目範囲を指定して下さい"},
      {&Form1::mnuITEMDEL, u"項目削除の仕方", u"Alt+左右矢印を操作して削除項目範囲を指定して"},
      {&Form1::mnuITEMMOVE, u"", u"Alt+左右矢印を操作して移動する項目範囲を指定して下さい"},
  };
  open();
  std::string before = readHost("t.txt");
  for (const Case& c : cases) {
    s().menu(f().*c.item);
    auto [title, message] = closeMessage();
    EXPECT_EQ(title, c.title);
    EXPECT_TRUE(message.starts_with(c.start));
  }
  // The items explain how to insert, delete or move, and must leave the table's file byte for byte
  // as it was.
  EXPECT_EQ(readHost("t.txt"), before);
}

// Record block extraction takes a record range only; with one it hands the range to the output
// dialog, its job word set once the dialog is on screen.
TEST_F(MenuCommands, RecordBlockExtractionHandsARecordRangeToTheOutputDialog) {
  open();
  // 0 is no range at all, and 1 and 3 are ranges that are not made of whole records; each gets the
  // same message.
  for (int kind : {0, 1, 3}) {
    SCOPED_TRACE(kind);
    s().call([kind] { setRange(kind, 2, 3, 1, 2); });
    const int beepsBefore = beeps();
    s().menu(f().mnuBROCK);
    EXPECT_EQ(closeMessage(),
              std::make_pair(Text(u"記録ﾌﾞﾛｯｸの先指定"),
                             Text(u"Alt+↓↑で転記記録範囲を指定した上で、本ﾒﾆｭｰを選択して下さい")));
    // This refusal comes with a message but without a beep, unlike the one for a table without
    // records.
    EXPECT_EQ(beeps(), beepsBefore);
    EXPECT_FALSE(formHOZONSlot().isLoaded());
    EXPECT_EQ(sheet().job, Job::kNone);
  }
  // Kind 2 is the record range. The record bounds are passed as 4 and then 2, and the item bounds
  // stay 0 because whole records are meant.
  s().call([] { setRange(2, 4, 2, 0, 0); });
  s().menu(f().mnuBROCK);
  ASSERT_TRUE(formHOZONSlot().isLoaded());
  EXPECT_TRUE(formHOZON().Visible());
  EXPECT_EQ(sheet().job, Job::kRangeCopy);
  EXPECT_EQ(sheet().rangeKind, 2);
}

TEST_F(MenuCommands, NewTableClosesTheTableFirstAndOpensTheDesignForANewOne) {
  open();
  moveTo(2, 1);
  s().type(u"nn");
  s().key("Enter");
  // Seeds values that differ from the ones expected afterwards, so a reset that was left out shows
  // up. allItemsInput starts at 0, for instance, and must end at 1.
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 3;
    sh.rangeFirstRecord = 1;
    sh.rangeLastRecord = 12;
    sh.rangeFirstItem = 2;
    sh.rangeLastItem = 4;
    sh.idAutoUpdate = 1;
    sh.allItemsInput = 0;
  });
  s().menu(f().mnuNEW);
  EXPECT_FALSE(fs_->isOpen(1));
  // The pending entry must reach the file before the table is closed, or it would be lost with the
  // page.
  EXPECT_EQ(fileRecordData(2).substr(4, 2), "nn");
  const SheetState& sh = sheet();
  EXPECT_EQ(sh.idAutoUpdate, 0);
  EXPECT_EQ(sh.allItemsInput, 1);
  // A new table leaves the job word empty, whereas the redesign of an open one sets kRedesign. The
  // name box is enabled here for the same reason: there is no name yet to keep.
  EXPECT_EQ(sh.job, Job::kNone);
  EXPECT_EQ(sh.rangeKind, 0);
  EXPECT_EQ(sh.rangeFirstRecord, 0);
  EXPECT_EQ(sh.rangeLastRecord, 0);
  EXPECT_EQ(sh.rangeFirstItem, 2);  // only the kind and the record bounds are reset
  EXPECT_EQ(sh.rangeLastItem, 4);
  FrmDESIGN& design = frmDESIGNSlot().object();
  EXPECT_TRUE(design.Visible());
  EXPECT_TRUE(design.Text3.Enabled());
  EXPECT_EQ(focusPath(), "frmDESIGN.Text3");
}

TEST_F(MenuCommands, ReadingClosesTheTableAndOpensTheDialogOnTheTablesDrive) {
  open();
  moveTo(3, 2);
  designate("Shift+Down", {"Down"});
  // Moves the current drive away from the table's, so that t: in the dialog can only come from the
  // table itself.
  s().call([] { platform::fileSystem().ChDrive(u"C"); });
  s().menu(f().mnuREAD);
  EXPECT_FALSE(fs_->isOpen(1));
  EXPECT_EQ(sheet().job, Job::kOpenTable);
  // The old table's range and masks must go with it, since they would point at records of a table
  // that is closed.
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_FALSE(sheetForm().LblMUSK.Visible());
  EXPECT_FALSE(sheetForm().LblPMUSK.Visible());
  EXPECT_TRUE(sheetForm().Picture2.Visible());
  FrmDISK& dialog = frmDISKSlot().object();
  EXPECT_TRUE(dialog.Visible());
  EXPECT_EQ(dialog.Caption(), u"zobﾍﾟﾙﾅﾌｧｲﾙ指定");
  EXPECT_EQ(dialog.Drive1.Drive(), u"t:");
  // Cancelled, the table that was current is open again.
  s().key("Esc");
  EXPECT_TRUE(fs_->isOpen(1));
  EXPECT_EQ(sheet().job, Job::kNone);
}

TEST_F(MenuCommands, DeletingATableOpensTheDialogInItsDeleteMode) {
  open();
  s().menu(f().mnuDEL);
  EXPECT_EQ(sheet().job, Job::kDeleteFile);
  FrmDISK& dialog = frmDISKSlot().object();
  EXPECT_TRUE(dialog.Visible());
  // Deleting uses the same dialog as reading; the caption, the button text and the job word are
  // what set the two modes apart.
  EXPECT_EQ(dialog.Caption(), u"削除ﾌｧｲﾙ指定");
  EXPECT_EQ(dialog.Command1.Caption(), u"削除(CR)");
  EXPECT_TRUE(fs_->isOpen(1));  // deleting keeps the table open
}

TEST_F(MenuCommands, TheForeignFileConversionAsksFirstAndListsEveryFile) {
  open();
  s().menu(f().mnuCPIM);
  FrmOKCAN& question = frmOKCAN();
  EXPECT_EQ(question.Caption(), u"他ﾃｷｽﾄﾌｧｲﾙよりの変換");
  EXPECT_EQ(question.Label1.Caption(),
            u"ﾃｷｽﾄﾌｧｲﾙを本ﾌﾟﾛｸﾞﾗﾑで扱える形式にｺﾋﾟｰします｡即ち１行を１記録に直します。区切りは適当"
            u"に行われるので表示後[ﾋｮｳデザインの変更]メニュ－を選択して希望の項目数項目幅等を設定し"
            u"直して下さい");
  // The job word is already set while the question waits, so cancelling has to clear it again.
  EXPECT_EQ(sheet().job, Job::kConvertText);
  s().key("Esc");
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_FALSE(frmDISKSlot().isLoaded());

  // A name without the .txt ending, so it can be listed only if the dialog shows every file.
  writeHost("notes.doc", "text\r\n");
  s().menu(f().mnuCPIM);
  s().key("Enter");
  FrmDISK& dialog = frmDISKSlot().object();
  ASSERT_TRUE(dialog.Visible());
  EXPECT_EQ(sheet().job, Job::kConvertText);
  EXPECT_EQ(dialog.Caption(), u"zobﾍﾟﾙﾅﾌｧｲﾙへの変換");
  EXPECT_EQ(dialog.Label2.Caption(), u"非zobﾍﾟﾙﾅﾌｧｲﾙを読みzobﾍﾟﾙﾅﾌｧｲﾙに変換しｱｸｾｽします");
  EXPECT_EQ(dialog.cmdNOTPIM.Caption(), u"zobﾍﾟﾙﾅﾌｧｲﾙを表示する");
  EXPECT_EQ(dialog.File1.Pattern(), u"*.*");
  bool listed = false;
  // Looks for the name anywhere in the list, so the result does not depend on its order or on the
  // other files in the folder.
  for (int i = 0; i < dialog.File1.ListCount(); ++i) listed |= dialog.File1.List(i) == u"notes.doc";
  EXPECT_TRUE(listed);
}

TEST_F(MenuCommands, TheItemListOpensModelessWithBothButtons) {
  open();
  s().key("Ctrl+L");
  FrmItemList& list = frmItemListSlot().object();
  EXPECT_TRUE(list.Visible());
  EXPECT_TRUE(list.Command1.Enabled());
  EXPECT_TRUE(list.Command2.Enabled());
  s().click(f().txtinputbox);  // modeless: the main window takes the keys again
  s().key("Ctrl+L");           // and a second opening lists anew
  EXPECT_TRUE(frmItemListSlot().object().Visible());
}

TEST_F(MenuCommands, TheEndItemEndsTheRunAsClosingTheWindowDoes) {
  open();
  moveTo(2, 1);
  s().type(u"ee");
  s().key("Enter");
  s().menu(f().mnuEND);
  EXPECT_TRUE(s().ended());
  // The entry was still in the page when the item was chosen, so ending the run has to write it
  // back first.
  EXPECT_EQ(fileRecordData(2).substr(4, 2), "ee");
}

// With no table open (a reading left without a table), the commands that work on the table beep
// and touch no file.
TEST_F(MenuCommands, WithoutAnOpenTableTheTableCommandsOnlyBeep) {
  open();
  // Closes the files beneath the program, leaving the window and the sheet state as they are.
  s().call([] { closeAllFiles(); });
  std::string before = readHost("t.txt");
  // These commands are reached by their keys, and the loop below reaches others through the menu,
  // so both routes are held to the rule.
  for (const char* key :
       {"Ctrl+J", "Ctrl+H", "Ctrl+K", "Ctrl+G", "Ctrl+U", "Ctrl+D", "Ctrl+P", "Ctrl+A", "F1", "F2",
        "F3", "F4", "F5", "Shift+F1", "Shift+F2", "Shift+F7", "F9", "Ctrl+F"}) {
    SCOPED_TRACE(key);
    int beepsBefore = beeps();
    s().key(key);
    // Exactly one beep: silence fails, and so does a command that beeps and then runs on into a
    // second refusal.
    EXPECT_EQ(beeps(), beepsBefore + 1);
    EXPECT_EQ(activeForm(), &f());
    EXPECT_FALSE(fs_->isOpen(1));
  }
  for (Menu Form1::*item : {&Form1::mnuEXTD, &Form1::mnuHOME, &Form1::mnuINSREC1,
                            &Form1::mnuKILLREC1, &Form1::mnuZDEL, &Form1::mnuINS, &Form1::mnuCLIP,
                            &Form1::mnuFLN, &Form1::mnuTEL, &Form1::mnuFOMULA, &Form1::mnuItem}) {
    int beepsBefore = beeps();
    s().menu(f().*item);
    EXPECT_EQ(beeps(), beepsBefore + 1);
  }
  EXPECT_EQ(readHost("t.txt"), before);
  EXPECT_FALSE(std::filesystem::exists(host("PIMCLip")));
}

TEST_F(MenuCommands, MinimizingTheWindowTakesEveryLoadedSheetViewWithIt) {
  open();
  s().call([] {
    // Loads both further views first, because only loaded ones are expected to follow the main
    // window.
    frmGrid().Load();
    frmKOJIND().Load();
    // Window state 1 is minimized and 0 is normal.
    form1().setWindowState(1);
  });
  EXPECT_EQ(sheetForm().WindowState(), 1);
  EXPECT_EQ(frmGridSlot().object().WindowState(), 1);
  EXPECT_EQ(frmKOJINDSlot().object().WindowState(), 1);
  s().call([] { form1().setWindowState(0); });
  EXPECT_EQ(sheetForm().WindowState(), 0);
  EXPECT_EQ(frmGridSlot().object().WindowState(), 0);
  EXPECT_EQ(frmKOJINDSlot().object().WindowState(), 0);
}

}  // namespace
}  // namespace zob
