// A redesign of the open table: the form starts from its layout; a change of widths or
// alignments asks whether the records are rewritten; rows inserted and deleted keep every
// record's text with its item; a failure leaves the table as it was.

#include "design_fixture.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "support/file_size_limit.h"

namespace zob {
namespace {

constexpr int kYes = 6, kNo = 7, kCancel = 2;

// The definition file of these items with memo "memo", as writeItems writes it.
std::string definitionOf(const std::vector<ItemSpec>& items, const Text& memo = u"memo") {
  std::string bytes =
      platform::toBytes(u"100  ' 0," + memo + u",," + platform::Str(items.size() - 1)) + "\r\n";
  for (size_t i = 0; i < items.size(); ++i)
    bytes += platform::toBytes(platform::CStr(1000 + i) + u" '" + items[i].name + u"," +
                               items[i].align) +
             "\r\n";
  for (size_t i = 0; i < items.size(); ++i)
    bytes += platform::toBytes(platform::CStr(2000 + i) + u" '" + platform::Str(items[i].width)) +
             "\r\n";
  return bytes;
}

std::string recordsOf(const std::vector<Text>& data) {
  std::string bytes;
  for (const Text& d : data) bytes += record(platform::toBytes(d));
  return bytes;
}

class Redesign : public DesignFormTest {
 protected:
  // Items 0 .. 3: "ID" R 6, "A" L 6, "B" R 6, "C" R 6, each record holding ABC in A, B and C.
  const std::vector<ItemSpec> abc = {
      {u"ID", u"R", 6}, {u"A", u"L", 6}, {u"B", u"R", 6}, {u"C", u"R", 6}};
  void openAbc(const std::vector<Text>& data = {u"     1ABC      ABC   ABC",
                                                u"     2山田太山田太山田太"}) {
    writeItems("t", abc, toBytesAll(data));
    begin(u"t.txt");
    openRedesignForm();
  }
  static std::vector<Bytes> toBytesAll(const std::vector<Text>& data) {
    std::vector<Bytes> bytes;
    for (const Text& d : data) bytes.push_back(platform::toBytes(d));
    return bytes;
  }
  // Enter on the last width tells that the items are done; the message is closed.
  void put(const std::u16string& text) {
    DesignFormTest::put(text);
    if (frmOKSlot().isLoaded()) s().key("Enter");
  }
  // Commits; answers the rewrite question when it comes. Whether it came.
  bool commit(int answer) {
    s().click(d().Command1);
    if (!frmCMSGSlot().isLoaded()) return false;
    question = frmCMSG().lblMSG.Caption();
    s().click(answer == kYes  ? frmCMSG().cmdYES
              : answer == kNo ? frmCMSG().cmdNO
                              : frmCMSG().Command1);
    return true;
  }

  Text question;
};

TEST_F(Redesign, StartsFromTheOpenTablesLayoutInTheGridEditor) {
  writeTable("t", {"     1山田"});
  begin(u"t.txt");
  s().wait(1);
  openRedesignForm();
  EXPECT_EQ(gridLines(), (std::vector<Text>{u"ID|R|6", u"氏名|L|10", u"点数|R|20"}));
  EXPECT_EQ(d().Text1.Text(), u" 2");
  EXPECT_EQ(d().Text2.Text(), u"test");
  EXPECT_EQ(d().Text3.Text(), u"T:\\t.txt");
  EXPECT_FALSE(d().Text3.Enabled());
  EXPECT_FALSE(d().Command3.Enabled());
  EXPECT_FALSE(mainWindow().Enabled());
  EXPECT_EQ(focused(), &d().itemin);
  EXPECT_EQ(d().itemin.Text(), u"ID");
  EXPECT_EQ(d().Label8.Caption(), u"項目0の項目名を記入してください");
  EXPECT_EQ(lastSaid(), u"ファイルデザインフォームが開かれました。。｡.");
}

TEST_F(Redesign, AnsweredYesRewritesEveryRecordToTheNewWidthsAndSides) {
  openAbc();
  at(2, 2);
  put(u"R");
  put(u"4");
  at(3, 3);
  put(u"2");
  at(4, 2);
  put(u"L");
  put(u"2");
  EXPECT_TRUE(commit(kYes));
  EXPECT_EQ(
      question,
      u"項目幅区切り又は左／右詰め項目に変更がありました、新設定に沿って既存データを書き換え"
      u"ますか。\r書き換えるは　はい　　区切りのみ変更しデータはそのままの場合は いいえ を選択"
      u"<<<<<書き換えますか>>>>>　？");
  EXPECT_FALSE(designOpen());
  EXPECT_EQ(readHost("t.txt"), recordsOf({u"     1 ABCBCAB", u"     2田太太山"}));
  EXPECT_EQ(readHost("Kt.txt"),
            definitionOf({{u"ID", u"R", 6}, {u"A", u"R", 4}, {u"B", u"R", 2}, {u"C", u"L", 2}}));
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"Kt.txt", "t.txt"}));
  EXPECT_TRUE(mainWindow().Enabled());
  EXPECT_EQ(focused(), &mainWindow().txtinputbox);
  EXPECT_EQ(storage().itemWidth[1], 4);
  EXPECT_EQ(storage().itemStart[3], 13);
  EXPECT_EQ(sheet().job, Job::kNone);
}

TEST_F(Redesign, AnsweredNoRewritesOnlyTheDefinitionFile) {
  openAbc();
  const std::string records = readHost("t.txt");
  at(2, 3);
  put(u"4");
  EXPECT_TRUE(commit(kNo));
  EXPECT_FALSE(designOpen());
  EXPECT_EQ(readHost("t.txt"), records);
  EXPECT_EQ(readHost("Kt.txt"),
            definitionOf({{u"ID", u"R", 6}, {u"A", u"L", 4}, {u"B", u"R", 6}, {u"C", u"R", 6}}));
  EXPECT_EQ(getItemOfRecord(storage(), 1, 2),
            u"     A");  // the stored bytes read under the new layout
}

TEST_F(Redesign, CancelledAtTheQuestionWritesNothingAndStays) {
  openAbc();
  const std::string records = readHost("t.txt"), items = readHost("Kt.txt");
  at(2, 3);
  put(u"4");
  EXPECT_TRUE(commit(kCancel));
  EXPECT_TRUE(designOpen());
  EXPECT_EQ(focused(), &d().Grid1);
  EXPECT_EQ(readHost("t.txt"), records);
  EXPECT_EQ(readHost("Kt.txt"), items);
}

TEST_F(Redesign, RenamesAndAMemoAreCommittedWithoutAQuestion) {
  openAbc();
  const std::string records = readHost("t.txt");
  at(2, 1);
  put(u"名前");
  s().click(d().Text2);
  typeName(u"new memo");
  EXPECT_FALSE(commit(kYes));
  EXPECT_FALSE(designOpen());
  EXPECT_EQ(readHost("t.txt"), records);
  EXPECT_EQ(readHost("Kt.txt"),
            definitionOf({{u"ID", u"R", 6}, {u"名前", u"L", 6}, {u"B", u"R", 6}, {u"C", u"R", 6}},
                         u"new memo"));
}

TEST_F(Redesign, ItemsAddedAtTheEndAreBlankAndItemsDroppedAreGone) {
  openAbc();
  at(4, 3);
  s().key("Down");
  at(5, 1);
  put(u"D");
  put(u"L");
  put(u"3");
  at(2, 3);
  put(u"5");
  EXPECT_TRUE(commit(kYes));
  EXPECT_EQ(readHost("t.txt"),
            recordsOf({u"     1ABC     ABC   ABC   ", u"     2山田 山田太山田太   "}));

  openRedesignForm();
  s().click(d().Text1);
  typeName(u"1");
  s().key("Tab");
  at(2, 3);
  put(u"6");
  EXPECT_TRUE(commit(kYes));
  EXPECT_EQ(readHost("t.txt"), recordsOf({u"     1ABC   ", u"     2山田  "}));
  EXPECT_EQ(readHost("Kt.txt"), definitionOf({{u"ID", u"R", 6}, {u"A", u"L", 6}}));
}

// Insert an item in front of A, delete B, widen C: every record's A and C keep their texts, the
// new item is blank and B's text is gone.
TEST_F(Redesign, RowsInsertedAndDeletedKeepEveryRecordsTextWithItsItem) {
  openAbc({u"     1a1        b1    c1", u"     2a2        b2    c2", u"     3あ        い    う"});
  at(2, 1);
  s().key("Ctrl+Shift+Insert");
  put(u"N");
  put(u"L");
  put(u"2");
  at(4, 1);
  s().key("Ctrl+Shift+Delete");
  at(4, 3);
  put(u"8");
  EXPECT_EQ(gridLines(), (std::vector<Text>{u"ID|R|6", u"N|L|2", u"A|L|6", u"C|R|8"}));
  EXPECT_TRUE(commit(kYes));
  EXPECT_EQ(readHost("t.txt"), recordsOf({u"     1  a1          c1", u"     2  a2          c2",
                                          u"     3  あ          う"}));
  EXPECT_EQ(readHost("Kt.txt"),
            definitionOf({{u"ID", u"R", 6}, {u"N", u"L", 2}, {u"A", u"L", 6}, {u"C", u"R", 8}}));
}

TEST_F(Redesign, AnEmptyTableIsStillAskedAndStaysEmpty) {
  writeItems("t", abc, {});
  begin(u"t.txt");
  openRedesignForm();
  at(2, 3);
  put(u"4");
  EXPECT_TRUE(commit(kYes));
  EXPECT_EQ(readHost("t.txt"), "");
  EXPECT_EQ(readHost("Kt.txt"),
            definitionOf({{u"ID", u"R", 6}, {u"A", u"L", 4}, {u"B", u"R", 6}, {u"C", u"R", 6}}));
}

TEST_F(Redesign, AnEditHeldInThePageIsRewrittenWithTheRest) {
  writeItems("t", abc, {"     1"});
  begin(u"t.txt");
  s().key("Right");
  s().type(u"xy");
  s().key("Enter");  // stored in the page; the record is not written back yet
  openRedesignForm();
  at(2, 2);
  put(u"R");
  EXPECT_TRUE(commit(kYes));
  EXPECT_EQ(readHost("t.txt"), recordsOf({u"     1    xy"}));
}

TEST_F(Redesign, ADefinitionFileThatCannotBeWrittenLeavesTheTableAndSendsTheUserToTheGrid) {
  openAbc();
  const std::string records = readHost("t.txt"), items = readHost("Kt.txt");
  std::filesystem::permissions(host("Kt.txt"), std::filesystem::perms::owner_read);
  at(2, 1);
  put(u"名前");
  s().click(d().Command1);
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"ディスクエラー"), Text(u"不適切なﾌｧｲﾙを指定しました。")));
  EXPECT_TRUE(designOpen());
  EXPECT_EQ(focused(), &d().itemin);
  EXPECT_TRUE(tableOpen());
  EXPECT_EQ(readHost("Kt.txt"), items);
  EXPECT_EQ(storage().ioStatus, u"");
  s().key("Esc");
  EXPECT_FALSE(designOpen());
  EXPECT_EQ(storage().itemName[1], u"A");
  EXPECT_EQ(readHost("t.txt"), records);
}

TEST_F(Redesign, AFullDiskDuringTheRewriteIsToldAsAFullDiskAndLeavesBothFiles) {
  openAbc();
  const std::string records = readHost("t.txt"), items = readHost("Kt.txt");
  at(2, 3);
  put(u"4");
  s().click(d().Command1);
  ASSERT_TRUE(frmCMSGSlot().isLoaded());
  {
    zob_test::FileSizeLimit fullAfterOneRecord(kRecordDataBytes + 2);
    s().click(frmCMSG().cmdYES);
  }
  const auto [title, message] = closeMessage();
  EXPECT_EQ(title, u"実行時エラー");
  EXPECT_NE(message.find(u"ディスクの空きがありません"), Text::npos) << platform::toUtf8(message);
  EXPECT_TRUE(designOpen());
  EXPECT_EQ(focused(), &d().itemin);
  EXPECT_EQ(readHost("t.txt"), records);
  EXPECT_EQ(readHost("Kt.txt"), items);
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"Kt.txt", "t.txt"}));
}

TEST_F(Redesign, ARewriteThatCannotBeWrittenLeavesBothFilesOfTheTable) {
  openAbc();
  const std::string records = readHost("t.txt"), items = readHost("Kt.txt");
  at(2, 3);
  put(u"4");
  {
    const zob_test::FileSizeLimit full(100);  // the work files cannot be written whole
    EXPECT_TRUE(commit(kYes));
  }
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"実行時エラー"),
                           Text(u"ﾌｧｲﾙ T:\\Kt.txt.~zw0 でエラーが起きました。ディスクの空きがありません")));
  EXPECT_TRUE(designOpen());
  EXPECT_EQ(focused(), &d().itemin);
  EXPECT_EQ(readHost("t.txt"), records);
  EXPECT_EQ(readHost("Kt.txt"), items);
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"Kt.txt", "t.txt"}));
  EXPECT_TRUE(commit(kYes));  // a second try goes by the stored layout still
  EXPECT_EQ(readHost("t.txt"), recordsOf({u"     1ABC    ABC   ABC", u"     2山田山田太山田太"}));
}

// Closing the form by its window frame leaves the design unused: the main window works on the
// table as it is on disk, not on the rows the grid editor moved.
TEST_F(Redesign, ClosedByTheWindowFrameTheMainWindowKeepsTheTablesLayout) {
  openAbc();
  at(2, 1);
  s().key("Ctrl+Shift+Insert");
  EXPECT_EQ(storage().itemCount, 4);
  s().close(d());
  EXPECT_FALSE(designOpen());
  EXPECT_TRUE(mainWindow().Enabled());
  EXPECT_EQ(storage().itemCount, 3);
  EXPECT_EQ(storage().itemName[1], u"A");
  EXPECT_EQ(storage().itemStart[3], 19);
  EXPECT_EQ(sheet().job, Job::kNone);
}

}  // namespace
}  // namespace zob
