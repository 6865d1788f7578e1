// The output-file dialog as the user meets it: the name completed by the first Execute, the
// names it refuses, save as with both answers of the end question, the record-range copy after an
// existing table, the first pass of the string extraction, the sorted copies by one key and by
// the key table, and what Cancel gives back to each opener.

#include "files/form_hozon.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "../shell/menu_fixture.h"
#include "files/output_name.h"
#include "platform/text/strings.h"
#include "search/form2.h"
#include "search/form7.h"
#include "search/frm_msort.h"
#include "search/key_table.h"
#include "search/search_state.h"
#include "sheet/cursor.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_lock.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

TEST(OutputName, WhatTheNameBoxNames) {
  struct Case {
    Text name;
    bool lacksName;
    bool txt;
    Text path;  // in the folder T:\data
  };
  const Case cases[] = {
      {u"T:\\data\\kekka", false, false, u"T:\\data\\kekka"},
      {u"T:\\data\\", true, false, u"T:\\data\\"},
      {u"T:\\data\\   ", true, false, u"T:\\data\\   "},
      {u"T:", true, false, u"T:"},
      {u"   ", true, false, u"T:\\data\\   "},
      {u"", true, false, u"T:\\data\\"},
      {u"C:\\data\\Kekka.TXT", false, true, u"C:\\data\\Kekka.TXT"},
      {u"kekka.tXt", false, true, u"T:\\data\\kekka.tXt"},
      {u"\\other\\k.txt", false, true, u"T:\\other\\k.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.name));
    EXPECT_EQ(lacksFileName(c.name), c.lacksName);
    EXPECT_EQ(endsInTxt(c.name), c.txt);
    EXPECT_EQ(outputPathIn(c.name, u"T:\\data"), c.path);
  }
  EXPECT_EQ(splitAtDrive(u"C:\\a\\b.txt", u"T").drive, u"C");
  EXPECT_EQ(splitAtDrive(u"C:\\a\\b.txt", u"T").path, u"\\a\\b.txt");
  EXPECT_EQ(splitAtDrive(u"\\b.txt", u"T").drive, u"T");
}

TEST(KeyTable, TheLowestFaultyRowIsToldAndTheKeysRead) {
  struct Case {
    std::vector<KeyRowText> rows;
    const char16_t* fault;  // nullptr: valid
    int row, column;
  };
  const Case cases[] = {
      {{{u"2", u"A"}, {u" ５ ", u"D"}}, nullptr, 0, 0},
      {{{u"", u"A"}}, u"キー項目無記入", 1, 1},
      {{{u"1x", u"A"}}, u"キー項目数字以外使用", 1, 1},
      {{{u"10", u"A"}}, u"無い項目番号を指定", 1, 1},
      {{{u"0009", u"A"}}, nullptr, 0, 0},
      {{{Text(400, u'7'), u"A"}}, u"無い項目番号を指定", 1, 1},  // too many digits for a number
      {{{u"1", u"a"}}, u"A D 以外の記入", 1, 3},
      {{{u"1", u"X"}, {u"", u"A"}}, u"キー項目無記入", 2, 1},  // the last row's of several
  };
  for (const Case& c : cases) {
    std::optional<KeyTableFault> fault = checkKeyTable(c.rows, 9);
    if (!c.fault) {
      EXPECT_FALSE(fault);
      continue;
    }
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->message, c.fault);
    EXPECT_EQ(fault->row, c.row);
    EXPECT_EQ(fault->column, c.column);
  }
  std::vector<SortKey> keys = sortKeysOf({{u"2", u"A"}, {u" ５ ", u"D"}});
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].item, 2);
  EXPECT_TRUE(keys[0].ascending);
  EXPECT_EQ(keys[1].item, 5);
  EXPECT_FALSE(keys[1].ascending);
}

constexpr char16_t kStayQuestion[] = u"<<<<<元のﾌｧｲﾙで作業しますか>>>>?";

// The range fixture's table t (12 records, items ID and A .. I) open from T:\.
class OutputDialog : public MenuTest {
 protected:
  FormHOZON& dialog() { return formHOZONSlot().object(); }
  bool dialogOpen() { return formHOZONSlot().isLoaded(); }
  // The name typed after the folder the box proposes, Execute pressed twice by Enter.
  void name(const std::u16string& file) {
    s().type(file);
    s().key("Enter");
    s().key("Enter");
    s().settle();
  }
  void replaceName(const Text& text) {
    s().call([this, text] { dialog().setNameText(text); });
  }
  const Text& endQuestion() { return frmCMSG().lblMSG.Caption(); }
  // The end question answered: Y stays on the table, N goes to the output.
  void answerEnd(const char* key) {
    ASSERT_TRUE(frmCMSGSlot().isLoaded());
    s().key(key);
    s().settle();
  }
  std::vector<int> idsOf(const std::string& file) const {
    std::string data = readHost(file);
    std::vector<int> ids;
    for (size_t at = 0; at + 256 <= data.size(); at += 256)
      ids.push_back(std::stoi(data.substr(at, 4)));
    return ids;
  }
  void openSaveAs() {
    s().menu(f().mnuRESAS);
    s().settle();
  }
  // The dialog shown by the menu command `job` over a block range of records.
  void showForRecords(platform::ui::Menu& job, long first, long last) {
    s().call([first, last] {
      SheetState& sh = sheet();
      sh.rangeKind = 2;
      sh.rangeFirstRecord = first;
      sh.rangeLastRecord = last;
    });
    s().menu(job);
    s().settle();
  }
  // Each job shown over records 1 to 2 and given the table "other" as its output is refused with
  // `message`, both files of "other" as they were.
  void expectOtherRefused(std::initializer_list<platform::ui::Menu*> jobs, const Text& message) {
    const std::string other = readHost("other.txt");
    const std::string otherDesign = readHost("Kother.txt");
    for (platform::ui::Menu* job : jobs) {
      SCOPED_TRACE(job->name());
      showForRecords(*job, 1, 2);
      name(u"other");
      EXPECT_EQ(closeMessage(), std::make_pair(Text(u"出力ﾌｧｲﾙ異常"), message));
      EXPECT_EQ(readHost("other.txt"), other);
      EXPECT_EQ(readHost("Kother.txt"), otherDesign);
      s().close(formHOZON());
    }
  }
  // Nothing but the tables' files in T:\.
  void expectNoWorkFiles(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    std::vector<std::string> files;
    for (const std::string& n : hostNames())
      if (n.find('.') != std::string::npos) files.push_back(n);
    EXPECT_EQ(files, names);
  }
};

TEST_F(OutputDialog, SaveAsCompletesTheNameThenCopiesAndKeepsTheTable) {
  open();
  const std::string table = readHost("t.txt");
  openSaveAs();
  FormHOZON& d = dialog();
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(d.Caption(), u"出力ﾌｧｲﾙ名");
  EXPECT_EQ(d.Label2.Caption(), u"同名の既存ファイルがある場合上書きされます");
  EXPECT_EQ(d.RichTextBox1.Text(), u"T:\\");
  EXPECT_EQ(focused(), &d.RichTextBox1);
  s().wait(1);
  const size_t saidBefore = s().journal().size();
  s().key("Ctrl+Shift+A");
  ASSERT_GT(s().journal().size(), saidBefore);
  EXPECT_NE(s().journal()[saidBefore].find(
                u"出力ﾌｧｲﾙ名。出力ファイル名を拡張子なしで、入力してください。なお、ケ"
                u"ースによっては"),
            Text::npos);
  int beepsBefore = beeps();
  s().key("Alt+N");  // the cell read-outs are not offered here
  EXPECT_EQ(beeps(), beepsBefore + 1);
  s().type(u"copy");
  beepsBefore = beeps();
  s().key("Enter");
  EXPECT_EQ(beeps(), beepsBefore + 1);
  EXPECT_EQ(d.RichTextBox1.Text(), u"T:\\copy.txt");
  EXPECT_NE(lastSaid().find(u"T:\\copy.txt。。OKなら再度CRをﾀﾀｲﾃｸﾀﾞｻｲ"), Text::npos);
  EXPECT_FALSE(frmCMSGSlot().isLoaded());
  s().key("Enter");
  s().settle();
  EXPECT_EQ(endQuestion(),
            u"作業終了しました!\r元のﾌｧｲﾙで作業しますか、元のﾌｧｲﾙの場合　はい　、新ﾌｧｲﾙの場合 "
            u"いいえ を押して下さい。\r" +
                Text(kStayQuestion));
  EXPECT_EQ(readHost("copy.txt"), table);
  EXPECT_EQ(readHost("kcopy.txt"), readHost("Kt.txt"));
  answerEnd("Y");
  EXPECT_FALSE(dialogOpen());
  EXPECT_EQ(storage().filePath, u"\\t.txt");
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(readHost("t.txt"), table);
  expectNoWorkFiles({"Kt.txt", "copy.txt", "kcopy.txt", "t.txt"});
}

// The folder button speaks again as the question closes; the failure must still be heard.
TEST_F(OutputDialog, AFolderThatCannotBeMadeIsSaidAfterTheButtonSpeaks) {
  open();
  openSaveAs();
  s().wait(1);
  s().key("Alt+F");
  ASSERT_TRUE(frmTinSlot().isLoaded());
  const int beepsBefore = beeps();
  s().wait(1);
  s().key("Enter");  // the proposed folder, which exists
  EXPECT_EQ(beeps(), beepsBefore + 1);
  EXPECT_EQ(lastSaid(), u"T:\\フォルダ作成失敗。｡.");
  EXPECT_TRUE(dialogOpen());
}

// Work files that jobs killed on the way left beside the output (a kill leaves them, named as
// work files of the output and its definition file) go before the job writes.
TEST_F(OutputDialog, ASaveAsFirstRemovesWhatKilledJobsLeftOfItsOutput) {
  open();
  writeHost("copy.txt.~zw0", std::string(300, 'x'));
  writeHost("kcopy.txt.~zw3", "100  ' ,\r\n");
  openSaveAs();
  name(u"copy");
  answerEnd("Y");
  EXPECT_EQ(readHost("copy.txt"), readHost("t.txt"));
  expectNoWorkFiles({"Kt.txt", "copy.txt", "kcopy.txt", "t.txt"});
}

TEST_F(OutputDialog, SaveAsReplacesAnExistingOutputAndNoGoesToTheCopy) {
  open();
  writeItems("old", {{u"X", u"L", 3}}, {"abc", "def", "ghi"});
  const std::string table = readHost("t.txt");
  openSaveAs();
  s().type(u"OLD.TXT");  // passes the extension step at once
  s().key("Enter");
  s().settle();
  EXPECT_EQ(readHost("old.txt"), table);
  EXPECT_EQ(readHost("Kold.txt"), readHost("Kt.txt"));
  answerEnd("N");
  EXPECT_FALSE(dialogOpen());
  EXPECT_EQ(platform::UCase(storage().filePath), u"\\OLD.TXT");
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_EQ(storage().currentItem, 0);
  EXPECT_EQ(focused(), &f().txtinputbox);
  s().type(u"99");
  s().key("Enter");
  s().call([] { writeBackRecord(); });
  EXPECT_EQ(idsOf("old.txt").front(), 99);
  EXPECT_EQ(readHost("t.txt"), table);
}

// The copy's definition file spoiled before the answer: "いいえ" tells the reader's fault and
// the table stays open and current.
TEST_F(OutputDialog, ASwitchToAnUnreadableCopyKeepsTheTable) {
  open();
  openSaveAs();
  name(u"copy");
  ASSERT_TRUE(frmCMSGSlot().isLoaded());
  writeHost("kcopy.txt", "junk\r\n");
  s().key("N");
  EXPECT_TRUE(frmOKSlot().isLoaded());
  closeMessage();
  s().settle();
  EXPECT_FALSE(dialogOpen());
  EXPECT_EQ(storage().filePath, u"\\t.txt");
  ASSERT_TRUE(tableOpen());
  EXPECT_EQ(recordCount(storage(), kTableFile), 12);
  EXPECT_EQ(storage().itemCount, 9);
}

TEST_F(OutputDialog, NamesWithoutAFileOrOfTheTableItselfOrInNoFolderAreRefused) {
  struct Case {
    Text name;
    const char16_t* title;
    const char16_t* message;
  };
  const Case cases[] = {
      {u"T:\\", u"ファイル名なし", u"ファイル名を指定してください"},
      {u"T:\\   ", u"ファイル名なし", u"ファイル名を指定してください"},
      {u"T:", u"ファイル名なし", u"ファイル名を指定してください"},
      {u"   ", u"ファイル名なし", u"ファイル名を指定してください"},
      {u"t:\\T.TXT", u"確認", u"編集中のﾌｧｲﾙは指定できません"},
      {u"t.txt", u"確認", u"編集中のﾌｧｲﾙは指定できません"},
      {u"kt.txt", u"確認", u"編集中のﾌｧｲﾙは指定できません"},  // the table's definition file
      {u"T:\\KT.TXT", u"確認", u"編集中のﾌｧｲﾙは指定できません"},
      {u"T:\\nowhere\\x.txt", u"出力ﾌｧｲﾙ異常",
       u"出力ﾌｧｲﾙが開けません,再度ﾌｧｲﾙ設定をチェｯｸして下さい"},
  };
  open();
  const std::string table = readHost("t.txt"), items = readHost("Kt.txt");
  openSaveAs();
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.name));
    replaceName(c.name);
    s().click(dialog().RichTextBox1);
    const int beepsBefore = beeps();
    s().key("Enter");
    if (c.title != Text(u"出力ﾌｧｲﾙ異常")) {
      EXPECT_EQ(beeps(), beepsBefore + 1);
    }
    auto [title, message] = closeMessage();
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(message, c.message);
    EXPECT_TRUE(dialog().Command1.Enabled());
    EXPECT_EQ(focused(), &dialog().RichTextBox1);
  }
  EXPECT_EQ(readHost("t.txt"), table);
  EXPECT_EQ(readHost("Kt.txt"), items);
  expectNoWorkFiles({"Kt.txt", "t.txt"});
}

// The output's definition file cannot be written (a folder holds its name): the job stops as
// for an output that cannot be opened, and the new data file is not left behind.
TEST_F(OutputDialog, AnUnwritableDefinitionFileStopsTheJob) {
  std::filesystem::create_directories(host("kout.txt"));
  open();
  openSaveAs();
  name(u"out");
  auto [title, message] = closeMessage();
  EXPECT_EQ(title, u"ディスクエラー");
  EXPECT_FALSE(frmCMSGSlot().isLoaded());
  EXPECT_TRUE(dialog().Command1.Enabled());
  EXPECT_FALSE(dialog().RichTextBox1.Locked());
  EXPECT_EQ(focused(), &dialog().RichTextBox1);
  expectNoWorkFiles({"Kt.txt", "kout.txt", "t.txt"});
}

TEST_F(OutputDialog, AFolderHighlightedButNotEnteredIsEnteredFirst) {
  std::filesystem::create_directories(host("sub"));
  open();
  openSaveAs();
  // The highlight moved without the list's focus, whose loss would enter the folder at once.
  s().call([this] {
    platform::ui::DirListBox& folders = dialog().Dir1;
    for (int i = 0; i < folders.ListCount(); ++i)
      if (folders.List(i) == u"T:\\sub") folders.setListIndex(i);
  });
  EXPECT_EQ(dialog().Dir1.Path(), u"T:\\");
  s().click(dialog().Command1);
  EXPECT_EQ(dialog().Dir1.Path(), u"T:\\sub");
  EXPECT_FALSE(frmCMSGSlot().isLoaded());
  EXPECT_FALSE(frmOKSlot().isLoaded());
}

// Entering a folder from the folder list says the new folder, in save as and in an output dialog
// alike: the name box that follows the folder does not speak in its place.
TEST_F(OutputDialog, EnteringAFolderSaysTheFolderChange) {
  std::filesystem::create_directories(host("sub"));
  writeHost("sub/x.txt", "");
  const std::function<void()> openers[] = {[this] { openSaveAs(); },
                                           [this] { showForRecords(f().mnuBROCK, 1, 2); }};
  for (size_t i = 0; i < std::size(openers); ++i) {
    SCOPED_TRACE(i);
    open();
    openers[i]();
    ASSERT_TRUE(dialogOpen());
    s().call([this] { dialog().Dir1.SetFocus(); });
    s().wait(1);
    while (dialog().Dir1.List(dialog().Dir1.ListIndex()) != u"T:\\sub") s().key("Down");
    s().wait(1);
    s().key("Enter");
    EXPECT_EQ(dialog().Dir1.Path(), u"T:\\sub");
    EXPECT_EQ(lastSaid(), u"T:\\subにﾌｫﾙﾀﾞが変更されました.x.txt等があります､ﾌｫﾙﾀﾞﾎﾞｯｸｽ。｡.");
    s().key("Esc");
    s().settle();
  }
}

TEST_F(OutputDialog, ARangeCopyAppendsAfterATableOfTheSameDesignFromEitherEnd) {
  open();
  const std::string table = readHost("t.txt");
  writeHost("Kold.txt", readHost("Kt.txt"));
  writeHost("old.txt", table.substr(0, 2 * 256) + "part");
  showForRecords(f().mnuBROCK, 9, 5);
  EXPECT_EQ(dialog().Label2.Caption(), u"既存ﾌｧｲﾙ指定の場合、出力記録は既存記録の後に追加されます");
  name(u"old");
  EXPECT_EQ(endQuestion(),
            u"作業終了しました!\r元のﾌｧｲﾙで作業しますか?　元のﾌｧｲﾙの場合　はい　、抽出ﾌｧｲﾙの場合 "
            u"いいえ を押して下さい。\r" +
                Text(kStayQuestion));
  EXPECT_EQ(idsOf("old.txt"), (std::vector<int>{1, 2, 5, 6, 7, 8, 9}));
  answerEnd("Y");
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(readHost("t.txt"), table);
}

// A table of another design is no table to append to, for the range copy and the sorted copy
// alike: the refusal names the design as the cause, and both files stay as they were.
TEST_F(OutputDialog, AnOutputOfAnotherDesignIsRefusedAsSuch) {
  open();
  writeItems("other", {{u"X", u"L", 3}}, {"abc"});
  expectOtherRefused({&f().mnuBROCK, &f().mnuSORTF},
                     u"出力ﾌｧｲﾙの項目設定が現在のﾌｧｲﾙと違うため追加できません,"
                     u"再度ﾌｧｲﾙ設定をチェｯｸして下さい");
}

// A table another run has open is no output for save as, the range copy or the sorted copy: the
// refusal names it and the cause, and both its files stay as the other run has them.
TEST_F(OutputDialog, AnOutputAnotherRunHoldsIsRefusedNamingIt) {
  open();
  writeHost("other.txt", readHost("t.txt"));  // of the table's design: taken but for the mark
  writeHost("Kother.txt", readHost("Kt.txt"));
  // The other run's mark: its lock file, locked by a descriptor of its own.
  const int otherRun =
      ::open(tableLockFile(host("other.txt")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(otherRun, 0);
  ASSERT_EQ(::flock(otherRun, LOCK_EX), 0);
  expectOtherRefused({&f().mnuRESAS, &f().mnuBROCK, &f().mnuSORTF},
                     u"\\other.txtは他のzobﾍﾟﾙﾅで使用中のため書き込めません,"
                     u"閉じられてから出力して下さい");
  ::close(otherRun);
}

// Form2's options as 0/1, the search string, and what the first pass finds in the table t.
struct ExtractionCase {
  const char* name;
  std::u16string sought;
  int allItems, wholeCell, caseCounts;
  int startItem;
  long hits;
  std::vector<int> ids;
};

class Extraction : public OutputDialog {
 protected:
  void startExtraction(const ExtractionCase& c, int oneByOne) {
    s().call([c, oneByOne] {
      Form2& w = form2();
      w.Text1.setText(c.sought);
      w.Check1.setValue(c.allItems);
      w.Check2.setValue(c.wholeCell);
      w.Check3.setValue(c.caseCounts);
      w.Check4.setValue(oneByOne == 1 ? 0 : 1);
      w.Show();
    });
    s().click(form2().Command1);
    s().settle();
    name(u"hits");
  }
};

TEST_F(Extraction, TheFirstPassFollowsTheOptionsAndTellsTheCounts) {
  const ExtractionCase cases[] = {
      {"contains, any case, all items", u"A5", 1, 0, 0, 0, 1, {5}},
      {"contains, case counted", u"A5", 1, 0, 1, 0, 0, {}},
      {"equals, any case", u"B1", 1, 1, 0, 0, 2, {1, 11}},
      {"equals is not contains", u"b", 1, 1, 0, 0, 0, {}},
      {"contains in the cursor's item only",
       u"c",
       0,
       0,
       0,
       3,
       12,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"another item than the cursor's", u"c", 0, 0, 0, 2, 0, {}},
  };
  for (const ExtractionCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(host("hits.txt"));
    open();
    moveTo(4, c.startItem);
    startExtraction(c, 0);
    Text kind = c.allItems == 1 ? Text(u"全項目についての検索")
                                : u"項目" + platform::Str(c.startItem) + u"の検索";
    Text result = c.hits == 0 ? Text(u"該当ありませんでした!")
                              : platform::Str(c.hits) + u"件あり、" + platform::Str(c.hits) +
                                    u"記録抽出しました";
    EXPECT_EQ(endQuestion(),
              kind + u"\r終了しました!\r" + result +
                  u"\r元のﾌｧｲﾙで作業しますか、抽出ﾌｧｲﾙにいきますか。元のﾌｧｲﾙの場合　はい　、抽"
                  u"出ﾌｧｲﾙの場合 いいえ 再検索の場合「ｷｬﾝｾﾙ」を押して下さい。\r" +
                  kStayQuestion);
    EXPECT_EQ(form2().Label4.Caption(), u" 10");
    EXPECT_EQ(idsOf("hits.txt"), c.ids);
    answerEnd("Y");
    EXPECT_FALSE(form2Slot().isLoaded());
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(storage().currentRecord, 4);
    EXPECT_EQ(storage().currentItem, c.startItem);
    EXPECT_EQ(focused(), &f().txtinputbox);
  }
}

TEST_F(Extraction, OneByOneStopsAtTheFirstHitAndCancelSearchesAgain) {
  open();
  startExtraction({"", u"d7", 1, 0, 0, 0, 0, {}}, 1);
  Form2& w = form2();
  EXPECT_EQ(storage().currentRecord, 7);
  EXPECT_EQ(storage().currentItem, 4);
  EXPECT_EQ(search().hitCount, 1);
  EXPECT_EQ(w.Label2.Caption(),
            u"記録を抽出する時は抽出ｷｰを,\r抽出しないときはSKIP(ALT+N)､\r又以後の検索条件変更も可能"
            u"です");
  EXPECT_TRUE(w.Command4.Enabled());
  EXPECT_EQ(s().runtime().activeForm(), &w);
  EXPECT_EQ(w.ActiveControl(), &w.Command4);
  EXPECT_TRUE(dialogOpen());  // inert until the extraction ends
  EXPECT_FALSE(dialog().Command1.Enabled());

  s().call([] { formHOZON().Unload(); });
  open();
  startExtraction({"", u"zz", 1, 0, 0, 0, 0, {}}, 0);
  answerEnd("Esc");
  EXPECT_TRUE(form2().Command1.Enabled());
  EXPECT_FALSE(form2().Command4.Enabled());
  EXPECT_EQ(form2().ActiveControl(), &form2().Text1);
  EXPECT_EQ(form2().Label2.Caption(), u"検索条件ﾃﾞﾌｫﾙﾄ(無印)／ｵﾌﾟｼｮﾝ(印あり)");
}

// While the user looks at a hit, the output's names hold nothing: its files appear whole when the
// extraction ends.
TEST_F(Extraction, TheOutputAppearsOnlyWhenTheExtractionEnds) {
  open();
  startExtraction({"", u"d7", 1, 0, 0, 0, 0, {}}, 1);
  ASSERT_EQ(search().hitCount, 1);
  EXPECT_FALSE(std::filesystem::exists(host("hits.txt")));
  EXPECT_FALSE(std::filesystem::exists(host("khits.txt")));
  s().click(form2().Command4);
  s().settle();
  answerEnd("Y");
  EXPECT_EQ(idsOf("hits.txt"), std::vector<int>{7});
  EXPECT_EQ(readHost("khits.txt"), readHost("Kt.txt"));
  expectNoWorkFiles({"Kt.txt", "hits.txt", "khits.txt", "t.txt"});
}

TEST_F(Extraction, TheEndButtonStopsThePassAndNoGoesToTheOutput) {
  open();
  moveTo(3, 2);
  s().call([] {
    Form2& w = form2();
    w.Text1.setText(u"a");
    w.Check1.setValue(1);
    w.Check4.setValue(1);
    w.Show();
  });
  s().click(form2().Command1);
  s().settle();
  s().type(u"hits");
  s().key("Enter");
  s().key("Enter");  // returns at the scan's first yield
  s().click(form2().Command2);
  ASSERT_TRUE(frmCMSGSlot().isLoaded());
  EXPECT_TRUE(frmCMSG().Command1.Enabled());  // cancel goes on by hand
  answerEnd("Esc");
  EXPECT_FALSE(frmCMSGSlot().isLoaded());
  EXPECT_FALSE(form2().Command1.Enabled());
  EXPECT_EQ(form2().ActiveControl(), &form2().Command4);
  const size_t before = idsOf("hits.txt").size();
  EXPECT_LT(before, 12u);
  EXPECT_FALSE(speech().stopRequested);
  EXPECT_EQ(storage().currentRecord, static_cast<long>(before) + 1);

  s().call([] { formHOZON().Unload(); });
  open();
  startExtraction({"", u"e3", 1, 1, 0, 0, 0, {}}, 0);
  answerEnd("N");
  EXPECT_EQ(platform::UCase(storage().filePath), u"\\HITS.TXT");
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_EQ(idsOf("hits.txt").size(), before + 1);
  EXPECT_EQ(idsOf("hits.txt").back(), 3);
}

class SortedCopy : public OutputDialog {
 protected:
  void direction(const char* key) {
    ASSERT_TRUE(frmCMSGSlot().isLoaded());
    s().key(key);
    s().settle();
  }
};

TEST_F(SortedCopy, OneKeySortsARangeIntoTheFileAndLeavesTheTable) {
  struct Case {
    long first, last;  // 0: no range
    const char* direction;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {0, 0, "Y", {3, 5, 1, 4, 2, 6}},
      {0, 0, "N", {6, 2, 4, 1, 5, 3}},
      {5, 2, "Y", {1, 3, 5, 4, 2, 6}},
      {2, 5, "N", {1, 2, 4, 5, 3, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction + std::to_string(c.first));
    openNames();
    const std::string table = readHost("n.txt");
    if (c.first != 0)
      s().call([c] {
        SheetState& sh = sheet();
        sh.rangeKind = 2;
        sh.rangeFirstRecord = c.first;
        sh.rangeLastRecord = c.last;
      });
    s().menu(f().mnuSORTF);
    s().wait(1);
    name(u"sorted");
    EXPECT_EQ(question().Caption(), c.first ? u"指定範囲の記録の並べ替え" : u"全記録の並べ替え");
    s().key("Enter");
    answer(u"2");
    EXPECT_EQ(frmCMSG().lblMSG.Caption(),
              u"昇順 あ、い、う、え.　の順 ですか？\r   降順 の場合は いいえ を選択して下さい");
    direction(c.direction);
    EXPECT_EQ(endQuestion(),
              u"作業終了しました!\r元のﾌｧｲﾙで作業しますか。元のﾌｧｲﾙの場合 はい、並べ替えﾌｧｲﾙの"
              u"場合 いいえ を押して下さい。\r" +
                  Text(kStayQuestion));
    answerEnd("Y");
    EXPECT_EQ(idsOf("sorted.txt"), c.ids);
    EXPECT_EQ(readHost("n.txt"), table);
    EXPECT_EQ(storage().filePath, u"\\n.txt");
    EXPECT_EQ(storage().currentRecord, 1);
    EXPECT_EQ(storage().currentItem, 0);
    EXPECT_EQ(sheet().rangeKind, 0);
    EXPECT_EQ(sheet().job, Job::kNone);
    expectNoWorkFiles({"Kn.txt", "ksorted.txt", "n.txt", "sorted.txt"});
    std::filesystem::remove(host("sorted.txt"));
  }
}

TEST_F(SortedCopy, TheKeyQuestionRefusesAndRepeats) {
  openNames();
  s().menu(f().mnuSORTF);
  s().wait(1);
  name(u"sorted");
  s().key("Enter");
  const int beepsBefore = beeps();
  answer(u"99");
  EXPECT_EQ(beeps(), beepsBefore + 1);
  ASSERT_TRUE(frmTinSlot().isLoaded());
  answer(u"2");
  direction("Esc");  // the key is asked again
  ASSERT_TRUE(frmTinSlot().isLoaded());
  answer(u"");
  EXPECT_TRUE(dialogOpen());
  EXPECT_TRUE(dialog().Command1.Enabled());
  EXPECT_FALSE(frmTinSlot().isLoaded());
  s().click(dialog().RichTextBox1);
  s().key("Enter");  // Execute again from the output preparation
  s().key("Enter");
  answer(u"abc");  // letters: item 0
  direction("N");
  answerEnd("N");
  EXPECT_EQ(platform::UCase(storage().filePath), u"\\SORTED.TXT");
  EXPECT_EQ(idsOf("sorted.txt"), (std::vector<int>{6, 5, 4, 3, 2, 1}));
}

// Cancel on the confirmation closes the dialog as well: the range dropped, the job ended, the
// table as it was and nothing written.
TEST_F(SortedCopy, ACancelledConfirmationClosesTheDialogAndWritesNothing) {
  openNames();
  const std::string table = readHost("n.txt");
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 2;
    sh.rangeFirstRecord = 2;
    sh.rangeLastRecord = 5;
  });
  s().menu(f().mnuSORTF);
  s().wait(1);
  name(u"sorted");
  ASSERT_TRUE(frmOKCANSlot().isLoaded());
  s().key("Esc");
  s().settle();
  EXPECT_FALSE(frmOKCANSlot().isLoaded());
  EXPECT_FALSE(frmTinSlot().isLoaded());
  EXPECT_FALSE(dialogOpen());
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_FALSE(frmSHEET().LblMUSK.Visible());
  EXPECT_EQ(storage().filePath, u"\\n.txt");
  EXPECT_EQ(readHost("n.txt"), table);
  EXPECT_FALSE(std::filesystem::exists(host("sorted.txt")));
  expectNoWorkFiles({"Kn.txt", "n.txt"});
}

// A stop from the progress window: the table as it was, no output, no question and no work
// file. Nothing of the output appears while the sort runs.
TEST_F(SortedCopy, AStopLeavesTheTableAndNoOutput) {
  openNames();
  const std::string table = readHost("n.txt");
  s().menu(f().mnuSORTF);
  s().wait(1);
  name(u"sorted");
  s().key("Enter");
  answer(u"1");
  s().key("Y");  // returns at the sort's first yield
  ASSERT_TRUE(frmDOESlot().isLoaded());
  EXPECT_EQ(frmDOESlot().object().Label1.Caption(), u"ソート中");
  EXPECT_FALSE(std::filesystem::exists(host("sorted.txt")));
  EXPECT_FALSE(std::filesystem::exists(host("ksorted.txt")));
  s().click(frmDOESlot().object().Command1);
  s().settle();
  EXPECT_FALSE(frmCMSGSlot().isLoaded());
  EXPECT_FALSE(frmDOESlot().isLoaded());
  EXPECT_FALSE(dialogOpen());
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(readHost("n.txt"), table);
  expectNoWorkFiles({"Kn.txt", "n.txt"});
}

TEST_F(SortedCopy, TheKeyTableSortsOnceOnTheCombinedKey) {
  openNames();
  const std::string table = readHost("n.txt");
  s().menu(f().mnuMSORTF);
  s().settle();
  FrmMSORT& keys = frmMSORTSlot().object();
  s().call([&keys] {
    keys.Grid1.setRows(3);
    const Text cells[2][2] = {{u"1", u"A"}, {u"2", u"D"}};
    for (int r = 1; r <= 2; ++r) {
      keys.Grid1.setRow(r);
      keys.Grid1.setCol(1);
      keys.Grid1.setText(cells[r - 1][0]);
      keys.Grid1.setCol(3);
      keys.Grid1.setText(cells[r - 1][1]);
    }
  });
  s().click(keys.Command1);
  EXPECT_FALSE(keys.Command1.Enabled());
  EXPECT_EQ(focused(), &dialog().RichTextBox1);
  name(u"multi");
  EXPECT_EQ(endQuestion(),
            u"作業終了しました!\r元のﾌｧｲﾙで作業しますか、抽出ﾌｧｲﾙにいきますか。元のﾌｧｲﾙの場合　は"
            u"い　、並べ替えﾌｧｲﾙの場合 いいえ を押して下さい。\r" +
                Text(kStayQuestion));
  answerEnd("Y");
  // bb 66 before bb 55: the names ascending, the codes descending among equal names.
  EXPECT_EQ(idsOf("multi.txt"), (std::vector<int>{4, 6, 2, 5, 1, 3}));
  EXPECT_EQ(readHost("n.txt"), table);
  EXPECT_FALSE(frmMSORTSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
  expectNoWorkFiles({"kmulti.txt", "Kn.txt", "multi.txt", "n.txt"});
}

TEST_F(OutputDialog, CancelGivesEachOpenerBackWhatItHandedOver) {
  open();
  // save as
  openSaveAs();
  s().key("Esc");
  EXPECT_FALSE(dialogOpen());
  EXPECT_EQ(sheet().job, Job::kNone);
  // a sorted copy, with a range designated
  s().call([] {
    sheet().rangeKind = 2;
    sheet().rangeFirstRecord = 2;
    sheet().rangeLastRecord = 3;
  });
  s().menu(f().mnuSORTF);
  s().wait(1);
  s().key("Esc");
  EXPECT_FALSE(dialogOpen());
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().job, Job::kNone);
  // the key table
  s().menu(f().mnuMSORTF);
  s().settle();
  FrmMSORT& keys = frmMSORTSlot().object();
  s().call([&keys] {
    keys.Grid1.setRow(1);
    keys.Grid1.setCol(1);
    keys.Grid1.setText(u"1");
    keys.Grid1.setCol(3);
    keys.Grid1.setText(u"A");
  });
  s().click(keys.Command1);
  s().key("Esc");
  EXPECT_FALSE(dialogOpen());
  EXPECT_TRUE(keys.Command1.Enabled());
  EXPECT_TRUE(keys.Command2.Enabled());
  EXPECT_EQ(sheet().job, Job::kNone);
  // the window still offers the copy it was opened for, not a sort of the table itself
  const std::string table = readHost("t.txt");
  s().click(keys.Command1);
  EXPECT_TRUE(dialogOpen());
  EXPECT_EQ(sheet().job, Job::kKeySortIntoFile);
  s().key("Esc");
  EXPECT_EQ(readHost("t.txt"), table);
  s().close(keys);
  // the string extraction
  s().call([] { form2().Show(); });
  s().click(form2().Command1);
  s().settle();
  s().key("Esc");
  EXPECT_FALSE(dialogOpen());
  EXPECT_EQ(form2().ActiveControl(), &form2().Text1);
  s().close(form2());
  // the condition extraction
  s().call([] { form7().Show(); });
  s().type(u"L");
  s().key("Enter");
  s().type(u"1");
  s().key("Enter");
  s().type(u"=");
  s().key("Enter");
  s().click(form7().Command1);
  EXPECT_EQ(sheet().job, Job::kConditionSearch);
  s().key("Esc");
  EXPECT_FALSE(dialogOpen());
  EXPECT_TRUE(form7().Command1.Enabled());
  EXPECT_EQ(form7().ActiveControl(), &form7().Text1);
  EXPECT_EQ(sheet().job, Job::kNone);
}

// Save as by keys, going to the copy, where the typed ID lands; a sorted copy by keys, staying
// on the table.
TEST(OutputDialogScenarios, RunAsTheUserTypesThem) {
  for (const char* name : {"save_as_then_switch", "sorted_copy_by_one_key"}) {
    SCOPED_TRACE(name);
    zob_test::expectGoldenRun(name, "--drive D=. 'D:\\t.txt'");
  }
}

}  // namespace
}  // namespace zob
