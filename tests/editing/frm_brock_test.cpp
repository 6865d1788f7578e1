// The block-list window: opened by the menu's block extraction, its lists checked on Enter and
// handed to the print and graph windows, and the extraction into a new table with the choice of
// the table to go on with.

#include "editing/frm_brock.h"

#include <filesystem>

#include "../sheet/range_fixture.h"
#include "editing/block_lists.h"
#include "sheet/sheet_state.h"
#include "speech/question_dialogs.h"
#include "speech/text_input_dialog.h"
#include "storage/item_file.h"
#include "storage/storage_state.h"
#include "support/file_size_limit.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

// The fixture's table gives each record a 4-byte item 0 and nine 2-byte items, 1 to 9. The offsets
// in cell() and the width limits tested below rest on that layout, so a change to the table
// changes their numbers too.
class BlockWindow : public RangeTest {
 protected:
  FrmBROCK& window() { return frmBROCKSlot().object(); }
  // Goes through the menu rather than showing the form directly, because the menu also sets the
  // sheet's job to block extraction, which several tests check afterwards.
  void openWindow(int records = 120) {
    open(records);
    s().menu(f().mnuMBROCK);
  }
  // Both boxes are set in one call and nothing is checked yet: the lists are judged only when a
  // test presses Enter.
  void lists(const Text& records, const Text& items) {
    s().call([=] {
      frmBROCK().Text1.setText(records);
      frmBROCK().Text2.setText(items);
    });
  }
  // Answers the text-input dialog that waits.
  void answer(const Text& text) {
    // The assertion leaves only this helper, not the calling test, so after a missing dialog the
    // test runs on and its later expectations fail as well.
    ASSERT_EQ(s().runtime().modalForm(), &frmTinSlot().object());
    s().call([=] { frmTin().Text1.setText(text); });
    s().key("Enter");
  }
  // Item 0 is the first 4 bytes, and item n starts at 4 + 2 * (n - 1): item 3 is the 2 bytes from
  // offset 8.
  Bytes cell(const Bytes& record, int item) const {
    return item == 0 ? record.substr(0, 4) : record.substr(4 + 2 * (item - 1), 2);
  }
};

TEST_F(BlockWindow, TheMenuPresetsTheGuideAndPutsTheFocusInTheRecordBox) {
  openWindow();
  EXPECT_EQ(sheet().job, Job::kBlockExtraction);
  EXPECT_EQ(window().Caption(), u"多記録、項目ﾌﾞﾛｯｸ指定");
  EXPECT_TRUE(window().Label1.Caption().starts_with(
      u"　　  　項目ﾌﾞﾛｯｸ　記録ﾌﾞﾛｯｸの抽出ファイル作成　\r記録と項目の抽出範囲を"));
  EXPECT_EQ(std::count(window().Label1.Caption().begin(), window().Label1.Caption().end(), u'\r'),
            8);
  EXPECT_EQ(focused(), &window().Text1);

  // The opposite case: in a table with the ID item alone and no records, the menu beeps once and
  // leaves the window unloaded.
  writeItems("e", {{u"ID", u"R", 4}}, {});
  begin(u"e.txt");
  s().wait(1);
  int before = beeps();
  s().menu(f().mnuMBROCK);
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_FALSE(frmBROCKSlot().isLoaded());
}

TEST_F(BlockWindow, EachControlSaysWhatItIs) {
  openWindow();
  struct Case {
    const char* key;
    Text said;
  };
  // The order matters, since each key acts on the focus the previous one left. The four Tabs go
  // through the item box, the run button and the cancel button and end in the record box, which is
  // where the "7" below is typed.
  const std::vector<Case> cases = {
      {"Tab", u"ｺｳﾓｸﾊﾝｲｷｼﾞｭﾂﾃｷｽﾄﾎﾞｯｸｽ"},        {"Tab", u"実行(CR)コマンドボタン"},
      {"Shift+PageDown", u"実行(CR)ｺﾏﾝﾄﾞﾎﾞﾀﾝ"}, {"Tab", u"中止(ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ"},
      {"Ctrl+Shift+S", u"中止(ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ"},  {"Tab", u"ｷﾛｸﾊﾝｲｷｼﾞｭﾂﾃｷｽﾄﾎﾞｯｸｽ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    s().wait(1);
    s().key(c.key);
    EXPECT_EQ(lastSaid(), c.said + u"。｡.");
  }
  s().wait(1);
  s().type(u"7");
  s().wait(1);
  s().key("Shift+PageDown");
  // The spoken help begins with what the box holds, here the typed 7.
  EXPECT_TRUE(lastSaid().starts_with(u"7記録範囲記述ﾃｷｽﾄﾎﾞｯｸｽ　記録と項目の範囲を"));
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_TRUE(lastSaid().starts_with(u"多記録、項目ﾌﾞﾛｯｸ指定。記録と項目の範囲を数字と と"));
}

TEST_F(BlockWindow, EmptyListsAreFilledWithEverythingAndConfirmedByASecondEnter) {
  openWindow();
  int before = beeps();
  // An Enter that fills an empty list does no more than that and beeps, so the user can look at
  // the proposal first. With both lists empty it takes three: records 1-120, items 0-9, then the
  // name dialog.
  s().key("Enter");
  EXPECT_EQ(window().Text1.Text(), u"1-120");
  EXPECT_EQ(beeps(), before + 1);
  s().key("Enter");
  EXPECT_EQ(window().Text2.Text(), u"0-9");
  EXPECT_EQ(beeps(), before + 2);
  s().key("Enter");
  EXPECT_EQ(s().runtime().modalForm(), &frmTinSlot().object());
  EXPECT_EQ(frmTin().Text1.Text(), u"T:\\extract.txt");
}

TEST_F(BlockWindow, TypedFullWidthDigitsAndMinusBecomeHalfWidth) {
  openWindow();
  s().type(u"１０－１５／３");
  EXPECT_EQ(window().Text1.Text(), u"10-15/3");
  // A further digit must land at the end, giving 30 and not a 0 elsewhere: replacing the text by
  // its half-width form may not move the caret.
  s().type(u"０");
  EXPECT_EQ(window().Text1.Text(), u"10-15/30");
}

TEST_F(BlockWindow, AFaultyListIsToldAndTheFocusGoesBackToItsBox) {
  struct Case {
    Text records;
    Text items;
    Text title;
    Text message;
  };
  const Text kRecords = u"記録ﾌﾞﾛｯｸ指定のあやまり";
  const Text kItems = u"項目ﾌﾞﾛｯｸ指定のあやまり";
  // The limits come from the open table of 120 records with highest item 9, so 130 and 10 are just
  // too large for it. The missing end of "5-" is reported as a value below 1.
  const std::vector<Case> cases = {
      {u"10-15-20", u"1", kRecords, u"ブロック中に１以上の「－」がある"},
      {u"1 2", u"1", kRecords, u"数字-/以外の文字が含まれる、又は無駄なスペースが含まれる"},
      {u"5-", u"1", kRecords, u"指定値が１より小さい"},
      {u"130", u"1", kRecords, u"レコード番号がオーバ"},
      {u"1-3", u"10", kItems, u"指定値が最大項目番号をオーバ"},
      // 12 times every item: 264 bytes, more than a record holds.
      {u"1-3", u"0-9/0-9/0-9/0-9/0-9/0-9/0-9/0-9/0-9/0-9/0-9/0-9", kItems,
       u"項目数又は項目幅の合計が多すぎます"},
      // 270 items of 2 bytes fit no record either, and are more than 256.
      {u"1-3",
       u"1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/"
       u"1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9/1-9",
       kItems, u"項目数又は項目幅の合計が多すぎます"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.records + u" " + c.items));
    // The table and the window are opened anew for each case, so the focus and texts left by one
    // refusal cannot affect the next.
    openWindow();
    lists(c.records, c.items);
    s().key("Enter");
    auto [title, message] = closeMessage();
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(focused(), c.title == kRecords ? &window().Text1 : &window().Text2);
    EXPECT_FALSE(frmTinSlot().isLoaded());
  }
}

TEST_F(BlockWindow, ThePrintAndGraphWindowsGetTheListsBack) {
  open(120);
  // Opened without the menu, as another window would do it: the use passed here decides what Enter
  // does with lists that pass.
  s().call([] { blockListWindowFor(BlockListUse::kPrint).Show(); });
  lists(u" 1-5 ", u"2");
  s().key("Enter");
  // This Enter only trims the blanks around the record list; the window stays open with the
  // cleaned text.
  EXPECT_TRUE(frmBROCKSlot().isLoaded());
  EXPECT_EQ(window().Text1.Text(), u"1-5");
  EXPECT_EQ(window().Text2.Text(), u"2");

  // The window goes by what its opener handed it, whatever job the sheet has.
  s().call([] {
    frmBROCK().Unload();
    sheet().job = Job::kTrendBlockMeans;
    blockListWindowFor(BlockListUse::kGraph).Show();
  });
  lists(u"1-5", u"");
  s().key("Enter");
  EXPECT_EQ(window().Text2.Text(), u"1-9");  // graph lists start at item 1
  s().key("Enter");
  EXPECT_FALSE(frmBROCKSlot().isLoaded());
  // The window is already unloaded here, yet its object still holds the chosen lists, which is how
  // the opener can read them after the close.
  EXPECT_EQ(window().chosen.records, u"1-5");
  EXPECT_EQ(window().chosen.items, u"1-9");
  s().call([] { frmBROCK().Show(); });
  // Esc empties the lists chosen by the earlier Enter, so an opener cannot take old lists for a
  // new choice. The sheet's job stays as it was, whereas Esc during an extraction resets it.
  s().key("Esc");
  EXPECT_FALSE(frmBROCKSlot().isLoaded());
  EXPECT_EQ(window().chosen.records, u"");
  EXPECT_EQ(window().chosen.items, u"");
  EXPECT_EQ(sheet().job, Job::kTrendBlockMeans);
}

TEST_F(BlockWindow, EscEndsTheExtraction) {
  openWindow();
  s().key("Esc");
  EXPECT_FALSE(frmBROCKSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(focused(), &f().txtinputbox);
}

TEST_F(BlockWindow, TheListedItemsOfTheListedRecordsMakeANewTable) {
  openWindow();
  writeHost("out.txt", std::string(40 * 256, 'x'));  // an older, longer file of that name
  // Records and items come out in the order listed, unsorted, and an item may be repeated: 6 + 21
  // + 1 = 28 records, each made of items 3, 0 and 3.
  lists(u"10-15/80-100/3", u"3/0/3");
  s().key("Enter");
  answer(u"T:\\out.txt");
  EXPECT_EQ(s().runtime().modalForm(), &frmCMSGSlot().object());
  const std::string data = readHost("out.txt");
  // The older file had 40 records; exactly 28 now shows that none of its tail is left.
  ASSERT_EQ(data.size(), 28u * 256);
  std::vector<int> sources;
  for (int r = 10; r <= 15; ++r) sources.push_back(r);
  for (int r = 80; r <= 100; ++r) sources.push_back(r);
  sources.push_back(3);
  for (size_t n = 0; n < sources.size(); ++n) {
    Bytes source = row(sources[n]);
    // The items take 2 + 4 + 2 = 8 bytes, blanks fill up to 254, and the line end completes the
    // 256-byte record.
    EXPECT_EQ(data.substr(n * 256, 256),
              cell(source, 3) + cell(source, 0) + cell(source, 3) + Bytes(246, ' ') + "\r\n")
        << n;
  }
  const std::string definition = readHost("kout.txt");
  // The clock runs on during the test, so the seconds are copied from the file itself: they start
  // 5 bytes before the line end, ahead of ", 2". That last number is the highest item index, 2 for
  // three items.
  EXPECT_EQ(definition.substr(0, definition.find("\r\n")),
            platform::toBytes(u"100  ' 0,\\t.txtより、項目 3､ 0､ 3､を転送による,") +
                "03-05-2024 09:00:" + definition.substr(definition.find("\r\n") - 5, 2) + ", 2");
  EXPECT_NE(definition.find(platform::toBytes(u"1000 'C,L\r\n1001 'ID,R\r\n1002 'C,L\r\n")),
            std::string::npos);
  EXPECT_NE(definition.find("2000 ' 2\r\n2001 ' 4\r\n2002 ' 2\r\n"), std::string::npos);

  s().key("Y");  // go on with the source table
  EXPECT_FALSE(frmBROCKSlot().isLoaded());
  EXPECT_EQ(storage().filePath, u"\\t.txt");
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(focused(), &f().txtinputbox);
}

TEST_F(BlockWindow, AnsweringNoGoesOnWithTheExtractedTable) {
  openWindow();
  lists(u"2-3", u"1");
  s().key("Enter");
  // A name without a drive leads to a second dialog asking for the drive, and one without an
  // extension gets ".TXT", as the path below shows.
  answer(u"sub\\part");
  answer(u"T");
  // No folder "sub" yet: asked whether to try again, which works once it is there.
  ASSERT_EQ(s().runtime().modalForm(), &frmOKCANSlot().object());
  EXPECT_EQ(question().Caption(), u"抽出ファイル指定エラー");
  std::filesystem::create_directory(host("sub"));
  s().key("Enter");
  s().key("N");
  EXPECT_FALSE(frmBROCKSlot().isLoaded());
  EXPECT_EQ(storage().filePath, u"\\sub\\part.TXT");
  EXPECT_EQ(storage().fileDrive, u"T");
  // itemCount is the highest item index, not a count, so a table with one item has 0.
  EXPECT_EQ(storage().itemCount, 0);
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_EQ(readHost("sub/part.TXT").substr(0, 2), "a2");
}

TEST_F(BlockWindow, AnUnreadableNewDefinitionFileLeavesTheUserOnTheSourceTable) {
  openWindow();
  lists(u"2-3", u"1");
  s().key("Enter");
  answer(u"T:\\part.txt");
  // The definition file is spoiled after the extraction wrote it but before the answer, so the
  // failure falls in the switch to the new table.
  s().call([this] { writeHost("kpart.txt", "not ours"); });
  s().key("N");
  closeMessage();  // the definition file's fault
  EXPECT_EQ(storage().filePath, u"\\t.txt");
  EXPECT_FALSE(frmBROCKSlot().isLoaded());
  EXPECT_EQ(focused(), &f().txtinputbox);
}

TEST_F(BlockWindow, OutputNamesThatAreRefusedOrGivenUp) {
  openWindow();
  lists(u"1", u"1");
  s().key("Enter");
  answer(u"T:\\t.txt");  // the open table
  auto [title, message] = closeMessage();
  EXPECT_EQ(title, u"確認");
  EXPECT_EQ(message, u"編集中のﾌｧｲﾙは指定できません");
  // After the refusal the name dialog waits again, so the next name can be given at once.
  answer(u"1:x");  // no drive letter: asked for one
  int before = beeps();
  // Two letters are no drive: a beep, and the same dialog stays for another try.
  answer(u"CD");
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(frmTin().Caption(), u"抽出ファイルのドライブ");
  answer(u"");  // given up: a beep, the window stays
  EXPECT_EQ(beeps(), before + 2);
  EXPECT_TRUE(frmBROCKSlot().isLoaded());
  EXPECT_FALSE(frmTinSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kBlockExtraction);
}

TEST_F(BlockWindow, AFailureWhileTheRecordsAreWrittenIsToldByItsStepAndTheWindowStays) {
  openWindow();
  // A directory of the output's name makes the writing fail, whatever the lists hold.
  std::filesystem::create_directory(host("x.txt"));
  lists(u"1", u"1");
  s().key("Enter");
  answer(u"T:\\x.txt");
  auto [title, message] = closeMessage();
  EXPECT_EQ(title, u" 異常");
  EXPECT_EQ(message, u"異常7");
  EXPECT_TRUE(frmBROCKSlot().isLoaded());
  EXPECT_TRUE(tableOpen());
  EXPECT_EQ(storage().filePath, u"\\t.txt");
}

// The disk fills while the definition file is written, then, named again, while the records
// are: each time the disk is named as full, and the table of that name stays as it was.
TEST_F(BlockWindow, AFullDiskIsSaidAndLeavesAnExistingOutputAsItWas) {
  openWindow();
  writeHost("out.txt", "old records");
  writeHost("kout.txt", "old items");
  lists(u"1-120", u"0-3");
  s().key("Enter");
  // 40 bytes are too few even for the definition file. 256 * 50 = 12800 bytes hold it, but not the
  // 120 records of 256 bytes, 30720 in all, so the second round fails at the records.
  for (const size_t room : {size_t{40}, size_t{256 * 50}}) {
    SCOPED_TRACE(room);
    {
      zob_test::FileSizeLimit full(room);
      answer(u"T:\\out.txt");
    }
    auto [title, message] = closeMessage();
    EXPECT_EQ(title, u"実行時エラー");
    EXPECT_NE(message.find(u"ディスクの空きがありません"), Text::npos) << platform::toUtf8(message);
    EXPECT_EQ(readHost("out.txt"), "old records");
    EXPECT_EQ(readHost("kout.txt"), "old items");
    // No work file may be left behind under its temporary name either.
    for (const std::string& name : hostNames()) EXPECT_EQ(name.find(".~zw"), std::string::npos);
  }
  EXPECT_TRUE(frmBROCKSlot().isLoaded());
  EXPECT_TRUE(tableOpen());
  EXPECT_EQ(storage().filePath, u"\\t.txt");
}

TEST_F(BlockWindow, TheDefinitionFileNamesTheSourceTheItemsAndTheTime) {
  StorageState& st = storage();
  // The highest index again: 1 stands for the two items set below, and the first line of the file
  // ends in the same 1.
  st.refItemCount = 1;
  st.refItemName[0] = u"氏名";
  st.refItemAlign[0] = u"L";
  st.refItemWidth[0] = 20;
  st.refItemName[1] = u"点";
  st.refItemAlign[1] = u"R";
  st.refItemWidth[1] = 3;
  std::filesystem::create_directory(host("dat"));
  platform::WorkFile work(platform::fileSystem(), u"T:\\dat\\kout.txt");
  // The memo keeps the item numbers of the source table, 1 and 3, while the definition lines
  // number the new items from 0: 1000 and 1001 for name and alignment, 2000 and 2001 for width.
  writeRefItemFile(storage(), work, extractionMemo(u"\\dat\\meibo.txt", {1, 3}),
                   u"07-04-2003 14:05:09");
  work.commit();
  EXPECT_EQ(readHost("dat/kout.txt"),
            platform::toBytes(u"100  ' 0,\\dat\\meibo.txtより、項目 1､ 3､を転送による,"
                              u"07-04-2003 14:05:09, 1\r\n1000 '氏名,L\r\n1001 '点,R\r\n"
                              u"2000 ' 20\r\n2001 ' 3\r\n"));
}

// The extraction as the user meets it: the lists filled, refused and typed in full width, the
// name proposed taken, the new table's files, the source table unchanged.
TEST(BlockExtractionScenario, ListsNameAndNewTable) {
  // A plain TEST without the fixture, so no table is opened beforehand; the run gets its table by
  // the arguments.
  zob_test::expectGoldenRun("block_extraction", "--drive D=. 'D:\\t.txt'");
}

}  // namespace
}  // namespace zob
