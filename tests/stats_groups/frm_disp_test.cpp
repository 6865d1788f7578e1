// The frequency count window: marking items in its grid, the run into KEKKA.TXT and the help
// viewer, stopping it from either cancel button, and a results file that cannot be opened.

#include "stats_groups/frm_disp.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "../sheet/sheet_test_fixture.h"
#include "sheet/sheet_state.h"
#include "speech/speech_state.h"
#include "support/file_size_limit.h"
#include "support/said.h"
#include "support/scenario_runs.h"
#include "viewers/frm_help.h"

namespace zob {
namespace {

// The cylinders of R's mtcars, car by car: 11 fours, 7 sixes, 14 eights.
constexpr int kCylinders[] = {6, 6, 4, 6, 8, 6, 8, 4, 4, 6, 6, 8, 8, 8, 8, 8,
                              8, 4, 4, 4, 4, 8, 8, 8, 8, 4, 4, 4, 8, 6, 8, 4};

// The report draws its rules from forty of these bytes; the viewer's text is UTF-16, so tests on
// it build their own rule of the same length.
const Bytes kRule(40, '-');

// Items: 0 ID (R 4), 1 cyl (R 2), 2 am (L 2): the transmission, "1" for the first 13 cars.
class FrequencyCount : public SheetTest {
 protected:
  // The base set-up must run first, because the file, the session and the main window used below
  // come from it. The form is opened last, so each test starts with the three items listed and
  // none of them marked.
  void SetUp() override {
    SheetTest::SetUp();
    std::vector<Bytes> data;
    for (int k = 1; k <= 32; ++k) {
      // The padding is worked out in unsigned arithmetic, so an ID longer than 4 characters would
      // wrap round instead of going negative. Car 1 becomes the eight bytes "   1 61 ": ID,
      // cylinders right-aligned in two, transmission left-aligned in two.
      Bytes id = std::to_string(k);
      data.push_back(Bytes(4 - id.size(), ' ') + id + " " + std::to_string(kCylinders[k - 1]) +
                     (k <= 13 ? "1 " : "0 "));
    }
    // The widths 4 + 2 + 2 must add up to the length of the records built above, or the later
    // items would be cut from the wrong bytes.
    writeItems("t", {{u"ID", u"R", 4}, {u"cyl", u"R", 2}, {u"am", u"L", 2}}, data);
    begin(u"t.txt");
    s().wait(1);
    openForm();
  }
  void openForm() {
    s().menu(f().mnuFREQ);
    s().wait(1);
  }
  FrmDISP& form() { return frmDISPSlot().object(); }
  FrmHelp& viewer() { return frmHelpSlot().object(); }
  // Column 0 of an item's row holds its mark: "1" when it is to be counted, empty when it is not.
  Text mark(int item) { return form().Grid1.cellText(item, 0); }
  // Marks the items by a click on their rows, runs the count and closes its message.
  void run(std::initializer_list<int> items) {
    // A click turns the mark over, so the items must be unmarked beforehand and named once each;
    // an item given twice would end up unmarked.
    for (int item : items) s().click(form().Grid1, item, 1);
    s().click(form().Command1);
    // The count waits behind this message and goes on once it is closed. Settling afterwards lets
    // it run to its end, since it yields between records.
    closeMessage();
    s().settle();
  }
  static Bytes toBytes(const Text& text) { return platform::toBytes(text); }
};

TEST_F(FrequencyCount, TheKeypadsOneMarksAnyOtherKeyUnmarksAClickTurnsTheMarkOver) {
  form().Grid1.SetFocus();
  s().key("Down");
  s().wait(1);
  s().key("1");  // the main keyboard's 1
  // The digit above the letters is told apart from the keypad's and leaves the row unmarked.
  EXPECT_EQ(mark(1), u"");
  s().wait(1);
  s().key("NumPad1");
  EXPECT_EQ(mark(1), u"1");
  // The words may be last in the journal or last but one, so both entries are searched. Looking at
  // the last two needs a journal of at least two entries.
  EXPECT_NE(std::find(s().journal().end() - 2, s().journal().end(), u"指定。｡."),
            s().journal().end());
  s().wait(1);
  // Leaving the row and coming back makes the form read it again, this time with the mark: the
  // text begins with the item's number and name, then the "1" of column 0.
  s().key("Up");
  s().wait(1);
  s().key("Down");
  EXPECT_EQ(
      lastSaid(),
      u" 1:cyl1 指定ずみ。矢印でｺｳﾓｸを移動して,指定　ﾉ　場合　１　を、指定しない時は　もう一度"
      u"　１や、その他ﾉ　ｷｰを叩いてください､ｺｳﾓｸｼﾃｲｸﾞﾘｯﾄﾞ。｡.");
  s().wait(1);
  s().key("A");
  EXPECT_EQ(mark(1), u"");
  EXPECT_NE(std::find(s().journal().end() - 2, s().journal().end(), u"指定解除。｡."),
            s().journal().end());
  s().wait(1);
  s().key("Space");
  EXPECT_EQ(mark(1), u"") << "an unmarked row stays unmarked";
  s().wait(1);
  s().click(form().Grid1, 2, 1);
  EXPECT_EQ(mark(2), u"1");
  s().wait(1);
  s().click(form().Grid1, 2, 1);
  EXPECT_EQ(mark(2), u"");
  // Unmarking by a click has its own wording, spelt differently from the words spoken when a key
  // unmarks the row.
  EXPECT_EQ(lastSaid(), u"指定ｶｲｼﾞｮ。｡.");
  // The current column stays at 1, though the mark that changed stands in column 0.
  EXPECT_EQ(form().Grid1.Col(), 1);
}

TEST_F(FrequencyCount, TheRunAppendsItsReportLeavesTheViewerWithItAndTheIdCounterAlone) {
  writeHost("KEKKA.TXT", "earlier\r\n");
  // 33 is one past the last of the 32 records. The run goes through the records without moving
  // this counter, which is checked after it has finished.
  s().call([] { sheet().idNumber = 33; });
  run({1, 2});
  EXPECT_FALSE(frmDISPSlot().isLoaded());
  ASSERT_TRUE(viewer().Visible());
  EXPECT_EQ(focused(), &viewer().RichTextBox1);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(sheet().idNumber, 33);
  EXPECT_EQ(viewer().Caption(), u"ｺｳﾓｸﾃﾞｰﾀ種類別頻度集計結果表示(T:\\KEKKA.TXT");
  const std::string kekka = readHost("KEKKA.TXT");
  // Each + stands for 2.5 percent, rounded to the nearest whole sign. Eleven of 32 cars are 34.375
  // percent, printed as 34.38, and 34.375 / 2.5 = 13.75 gives 14 signs; 14 of 32 give 17.5 and so
  // 18. The three counts add up to 32.
  const std::string section1 =
      " 1:cyl\r\n" + kRule + "\r\n" + toBytes(u"  ﾃﾞｰﾀ種類        頻度  ﾊﾟｰｾﾝﾄ(* =2.5%)") + "\r\n" +
      kRule + "\r\n" + "[ 4        ]        11       34.38%        " + Bytes(14, '+') +
      "\r\n[ 6        ]         7       21.88%        " + Bytes(9, '+') +
      "\r\n[ 8        ]        14       43.75%        " + Bytes(18, '+') + "\r\n" + kRule + "\r\n";
  // The bracketed field is ten bytes wide and keeps the cell's own alignment: this item is
  // left-aligned, so "0" touches the bracket, where " 4" above has a blank before it. Here 40.625
  // / 2.5 = 16.25 gives 16 signs, so a part below one half is dropped.
  const std::string section2 =
      " 2:am\r\n" + kRule + "\r\n" + toBytes(u"  ﾃﾞｰﾀ種類        頻度  ﾊﾟｰｾﾝﾄ(* =2.5%)") + "\r\n" +
      kRule + "\r\n" + "[0         ]        19       59.38%        " + Bytes(24, '+') +
      "\r\n[1         ]        13       40.63%        " + Bytes(16, '+') + "\r\n" + kRule + "\r\n";
  ASSERT_TRUE(kekka.starts_with("earlier\r\n" + toBytes(u"ﾃﾞｰﾀ頻度集計\r\nﾌｧｲﾙ名:\\t.txt\r\n")));
  // The date in its zone, the time from column 15.
  const size_t dateAt = kekka.find("\\t.txt\r\n") + 8;
  // The date and time change from run to run, so just their layout is checked: ten characters of
  // date and four blanks fill the first zone of fourteen.
  EXPECT_EQ(kekka.substr(dateAt + 10, 4), "    ");
  EXPECT_EQ(kekka[dateAt + 16], ':');
  // The time takes the eight characters from offset 14, so offset 22 is the end of its line.
  // Comparing the whole rest also proves that nothing follows the second section.
  EXPECT_EQ(kekka.substr(dateAt + 22),
            "\r\n/Access File(A) Name:\\t.txt/Record: 1  ----  32 \r\n" + section1 + section2);
  const Text shown = viewer().RichTextBox1.Text();
  const Text rule(40, u'-');
  EXPECT_TRUE(shown.starts_with(u"/Access File(A) Name:\\t.txt/Record:1 ---- 32\r\n"));
  // The viewer's lines are the file's with the brackets left out, and its heading has a full-width
  // space before the percent title, so the file's text cannot be reused here.
  EXPECT_NE(
      shown.find(u"\r\n 1:cyl\r\n" + rule + u"\r\n  ﾃﾞｰﾀ種類        頻度　ﾊﾟｰｾﾝﾄ(* =2.5%)\r\n" +
                 rule + u"\r\n 4                11       34.38%        " + Text(14, u'+')),
      Text::npos);
  EXPECT_TRUE(shown.ends_with(u"40.63%        " + Text(16, u'+') + u"\r\n"))
      << "the last closing rule is not shown";
  EXPECT_NE(shown.find(Text(18, u'+') + u"\r\n" + rule + u"\r\n 2:am\r\n"), Text::npos);
}

TEST_F(FrequencyCount, AStopEndsTheFileAfterTheLastWholeSectionFromEitherCancelButton) {
  for (bool fromViewer : {false, true}) {
    SCOPED_TRACE(fromViewer ? "the viewer's cancel" : "the form's cancel");
    // The report is appended, so the file is emptied for each pass; otherwise the second pass
    // could find the first one's text.
    writeHost("KEKKA.TXT", "");
    // Set-up opened the form for the first pass, and the stop closes it, so the second pass has to
    // open it again.
    if (!frmDISPSlot().isLoaded()) openForm();
    for (int item : {1, 2}) s().click(form().Grid1, item, 1);
    s().click(form().Command1);
    s().key("Enter");  // the message; the run stops at its first record's yield
    // Each empty call gives the run another turn. An item has 32 records, so 34 turns finish the
    // first section while the second item is still being counted.
    for (int record = 1; record <= 34; ++record) s().call([] {});  // into the second item
    if (fromViewer) {
      s().click(viewer().Command3);
    } else {
      s().click(form().Command2);
    }
    s().settle();
    const std::string kekka = readHost("KEKKA.TXT");
    EXPECT_TRUE(kekka.ends_with("+\r\n" + kRule + "\r\n" + toBytes(u"強制終了!!") + "\r\n"));
    EXPECT_NE(kekka.find(" 1:cyl"), std::string::npos);
    // A section reaches the file after its item is counted to the end, so not even the heading of
    // the interrupted item is there.
    EXPECT_EQ(kekka.find(" 2:am"), std::string::npos);
    EXPECT_FALSE(frmDISPSlot().isLoaded());
    EXPECT_FALSE(frmHelpSlot().isLoaded());
    EXPECT_FALSE(speech().stopRequested);
    EXPECT_EQ(sheet().job, Job::kNone);
  }
}

TEST_F(FrequencyCount, AnotherFolderShowsItsPathAndTheTickedBoxStartsItsFileAfresh) {
  std::filesystem::create_directories(host("DATA"));
  writeHost("DATA/KEKKA.TXT", "earlier\r\n");
  s().call([this] { form().Dir1.setPath(u"T:\\DATA"); });
  EXPECT_EQ(form().Label1.Caption(),
            u"指定項目のﾃﾞｰﾀを種類別にｶｳﾝﾄし頻度を表示します.T:\\DATA\\KEKKA.TXTに出力されます。");
  s().call([this] { form().Check1.setValue(1); });
  run({1});
  EXPECT_TRUE(readHost("DATA/KEKKA.TXT").starts_with(toBytes(u"ﾃﾞｰﾀ頻度集計\r\n")));
  // The chosen folder replaces the default one, so no second results file appears in the root.
  EXPECT_FALSE(std::filesystem::exists(host("KEKKA.TXT")));
}

TEST_F(FrequencyCount, TheOtherControlsSayThemselvesAndEnterRunsOnlyOnceTheBoxIsLeft) {
  s().key("Tab");  // the folder list
  s().wait(1);
  s().key("Tab");  // the drive list
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(lastSaid(), u"ノーチェック､kekka.text追加/新規ﾁｪｯｸﾎﾞｯｸｽ" + kEndMark);
  // While the check box has the focus the run button is not the default one. Enter can therefore
  // turn the tick over, as the next steps show, instead of starting the count.
  EXPECT_FALSE(form().Command1.Default());
  s().wait(1);
  s().key("Enter");
  EXPECT_EQ(form().Check1.Value(), 1);
  EXPECT_EQ(lastSaid(), u"チェック､kekka.text追加/新規ﾁｪｯｸﾎﾞｯｸｽ" + kEndMark);
  struct Case {
    platform::ui::Control& control;
    Text atFocus, onRepeat;
  } cases[] = {
      {form().Command1, u"実行(CR)ｺﾏﾝﾄﾞﾎﾞﾀﾝ", u"実行(CR)ｺﾏﾝﾄﾞﾎﾞﾀﾝ"},
      {form().Command2, u"ｷｬﾝｾﾙ(ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ", u"ｷｬﾝｾﾙ(ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ"},
      {form().Command3, u"フォルダ作成(&F)コマンドボタン", u"フォルダ作成(&F)ｺﾏﾝﾄﾞﾎﾞﾀﾝ"},
  };
  // The cases stand in tab order, each Tab moving on from the control before it. Just the folder
  // button is worded differently on arrival and on repetition, its last word being in full-width
  // and then half-width letters.
  for (const Case& c : cases) {
    s().wait(1);
    s().key("Tab");
    EXPECT_EQ(focused(), &c.control);
    EXPECT_EQ(lastSaid(), c.atFocus + kEndMark);
    s().wait(1);
    s().key("Shift+PageDown");
    EXPECT_EQ(lastSaid(), c.onRepeat + kEndMark);
  }
  EXPECT_TRUE(form().Command1.Default());
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), u"項目ﾃﾞｰﾀ単純集計。" + form().Label1.Caption() + kEndMark);
}

TEST_F(FrequencyCount, CancelWhileIdleLeavesNoStopRequestBehind) {
  s().key("Esc");
  EXPECT_FALSE(frmDISPSlot().isLoaded());
  EXPECT_FALSE(speech().stopRequested);
  openForm();
  run({1});
  // Had the earlier Esc left a stop request, the file would end with the line of a forced stop
  // instead of the closing rule.
  EXPECT_TRUE(readHost("KEKKA.TXT").ends_with("++\r\n" + kRule + "\r\n"));
}

// A results file that cannot be opened: read-only, or a link, a second name of another file, a
// folder or a pipe planted at its name, which is neither written through nor emptied, whether the
// run appends or starts afresh.
TEST_F(FrequencyCount, AResultsFileThatCannotBeOpenedIsToldWithItsPathAndTheJobPutBack) {
  namespace fs = std::filesystem;
  const Text notAFile = u"その名前にあるのはファイルではなく、リンクかフォルダか装置です";
  struct Case {
    const char* what;
    std::function<void()> plant;
    Text reason;
  };
  const Case cases[] = {
      {"read-only",
       [this] {
         writeHost("KEKKA.TXT", "kept\r\n");
         fs::permissions(host("KEKKA.TXT"), fs::perms::owner_read);
       },
       u"ファイルかフォルダに読み書きできません。読み取り専用か、使用中です"},
      {"a link", [this] { fs::create_symlink(host("victim.txt"), host("KEKKA.TXT")); }, notAFile},
      {"a link to nothing", [this] { fs::create_symlink(host("made.txt"), host("KEKKA.TXT")); },
       notAFile},
      {"a second name of another file",
       [this] { fs::create_hard_link(host("victim.txt"), host("KEKKA.TXT")); }, notAFile},
      {"a folder", [this] { fs::create_directory(host("KEKKA.TXT")); }, notAFile},
      {"a pipe", [this] { ASSERT_EQ(::mkfifo(host("KEKKA.TXT").c_str(), 0644), 0); }, notAFile},
  };
  for (bool fresh : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (fresh ? ", afresh" : ", appending"));
      // The victim must exist before anything is planted, because a hard link can be made only to
      // an existing file.
      writeHost("victim.txt", "the victim");
      c.plant();
      // A job other than none shows that the failed run restores what it found instead of clearing
      // it.
      s().call([] { sheet().job = Job::kSearch; });
      s().call([&] { form().Check1.setValue(fresh ? 1 : 0); });
      run({1});
      // The helper has already closed the message shown before the count; this second one reports
      // the failure.
      const auto [title, message] = closeMessage();
      EXPECT_EQ(title, u"結果ﾌｧｲﾙｴﾗｰ");
      EXPECT_EQ(message, u"結果ﾌｧｲﾙ T:\\KEKKA.TXT を開けません。" + c.reason)
          << platform::toBytes(message);
      EXPECT_EQ(sheet().job, Job::kSearch);
      EXPECT_FALSE(fs_->isOpen(2));
      // Unlike a finished or stopped run, a refused one keeps the form open.
      EXPECT_TRUE(frmDISPSlot().isLoaded());
      EXPECT_EQ(readHost("victim.txt"), "the victim");
      EXPECT_FALSE(fs::exists(host("made.txt")));
      // The status is taken without following links, and a link count of one excludes the hard
      // link, so just the read-only case enters here.
      if (fs::is_regular_file(fs::symlink_status(host("KEKKA.TXT"))) &&
          fs::hard_link_count(host("KEKKA.TXT")) == 1) {
        EXPECT_EQ(readHost("KEKKA.TXT"), "kept\r\n");
        fs::permissions(host("KEKKA.TXT"), fs::perms::owner_all);
      }
      // Removing a link takes away the name and not its target, and it frees the name for the next
      // case.
      fs::remove(host("KEKKA.TXT"));
      // A form opened anew has no marks. With item 1 still marked, the click in the next run would
      // unmark it.
      s().click(form().Command2);
      openForm();
    }
  }
}

// As the user meets it: the cylinders of mtcars and the car names, cut to ten bytes (two Merc
// 450 models look alike), counted into KEKKA.TXT and read in the viewer.
TEST(FrequencyCountScenario, CylindersAndCarNamesOfMtcars) {
  zob_test::expectGoldenRun("data_kinds_of_cylinders", "--drive C=. 'C:\\t.txt'");
}

TEST_F(FrequencyCount, AResultsFileThatCannotBeWrittenIsToldAndClosed) {
  writeHost("KEKKA.TXT", "kept\r\n");
  {
    // The file already holds six bytes, "kept" and its line end, so it can be opened for appending
    // but cannot grow. The block lifts the limit before the outcome is examined.
    zob_test::FileSizeLimit full(6);
    run({1});
  }
  const auto [title, message] = closeMessage();
  EXPECT_EQ(title, u"結果ﾌｧｲﾙｴﾗｰ");
  // The text after this sentence is left unchecked and shown if the comparison fails.
  EXPECT_TRUE(message.starts_with(u"結果ﾌｧｲﾙ T:\\KEKKA.TXT に書き込めません。"))
      << platform::toBytes(message);
  EXPECT_FALSE(fs_->isOpen(2));
  EXPECT_EQ(sheet().job, Job::kNone);
}

}  // namespace
}  // namespace zob
