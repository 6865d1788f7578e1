// The sort by one key item from the menu (F2): its two confirmations, the key question with its
// proposal, typed keys of either width, letters and fractions, the direction question and what
// cancelling each question does; the sorted bytes, a stop, and no range left designated.

#include <optional>
#include <string>

#include "files/sort_questions.h"
#include "menu_fixture.h"
#include "speech/frm_doe.h"
#include "speech/question_dialogs.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

TEST(SortKeyItem, IsTheTypedItemRoundedAfterTheRangeTest) {
  struct Case {
    std::u16string answer;
    int itemCount;
    std::optional<int> item;
  };
  const Case cases[] = {
      {u"2", 3, 2},
      {u"２", 3, 2},
      {u"abc", 3, 0},
      {u" 3", 3, 3},
      {u"2.5", 4, 2},
      {u"3.5", 4, 4},
      {u"3.5", 3, std::nullopt},
      {u"-1", 3, std::nullopt},
      {u"4", 3, std::nullopt},
      {u"－１", 3, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.answer));
    EXPECT_EQ(sortKeyItem(c.answer, c.itemCount), c.item);
  }
}

// Records 1 .. 5: the number right-aligned in 4 bytes, a name and a code of 2 bytes each.
class OneKeySort : public MenuTest {
 protected:
  void openNames() {
    std::vector<Bytes> data;
    const char* names[] = {"dd", "bb", "ee", "aa", "cc"};
    const char* codes[] = {"33", "55", "11", "44", "22"};
    for (int k = 0; k < 5; ++k) data.push_back("   " + std::to_string(k + 1) + names[k] + codes[k]);
    writeItems("t", {{u"ID", u"R", 4}, {u"NAME", u"L", 2}, {u"CODE", u"L", 2}}, data);
    begin(u"t.txt");
    s().wait(1);
  }
  const Text& questionText() { return question().Label1.Caption(); }
  // The direction question answered by its key: Y ascending, N descending.
  void direction(const char* key) {
    ASSERT_TRUE(frmCMSGSlot().isLoaded());
    EXPECT_EQ(frmCMSG().lblMSG.Caption(),
              u"昇順ですか？\r昇順は　はい  降順の場合は いいえ を選択して下さい");
    s().key(key);
    s().settle();
  }
  void expectNoRange() {
    EXPECT_EQ(sheet().rangeKind, 0);
    EXPECT_EQ(sheet().rangeFirstRecord, 0);
    EXPECT_EQ(sheet().rangeLastRecord, 0);
    EXPECT_FALSE(sheetForm().LblMUSK.Visible());
  }
};

TEST_F(OneKeySort, SortsEveryRecordByTheKeyItemInEitherDirection) {
  struct Case {
    std::u16string key;
    const char* direction;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {u"1", "Y", {4, 2, 5, 1, 3}},   {u"１", "N", {3, 1, 5, 2, 4}},
      {u"abc", "N", {5, 4, 3, 2, 1}},  // letters name the ID item
      {u"0.5", "N", {5, 4, 3, 2, 1}},  // half to even: item 0
      {u"1.5", "Y", {3, 5, 1, 4, 2}},  // half to even: item 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.key));
    openNames();
    moveTo(3, 1);
    s().key("F2");
    EXPECT_EQ(question().Caption(), u"全記録の並べ替え");
    EXPECT_EQ(
        questionText(),
        u"ｷｰ項目のﾃﾞｰﾀに従って全記録（行）を並べ替えます。\rもし、並べ替えの記録範囲を特定した"
        u"いなら。前もってshift+ctrl+↑↓で範囲指定した後、本メニューを再度選択してください。");
    s().key("Enter");
    EXPECT_EQ(frmTin().Caption(), u"並べ替えｷｰ項目の指定");
    EXPECT_EQ(frmTin().Label1.Caption(), u"キー項目番号を入力して下さい。");
    EXPECT_EQ(frmTin().Text1.Text(), u" 1");  // the current item, with its sign place
    answer(c.key);
    direction(c.direction);
    EXPECT_EQ(fileIds(), c.ids);
    EXPECT_EQ(storage().currentRecord, 3);  // the same place, whatever record is there now
    EXPECT_EQ(storage().currentItem, 1);
    EXPECT_FALSE(frmDOESlot().isLoaded());
    expectNoRange();
  }
}

TEST_F(OneKeySort, ADesignatedRecordRangeSortsOnlyItsRecordsFromEitherEnd) {
  struct Case {
    long first, last;
    const char16_t* bounds;
  };
  const Case cases[] = {{2, 4, u" 2～ 4"}, {4, 2, u" 4～ 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.bounds));
    openNames();
    moveTo(2, 1);
    designate("Alt+Down", {"Down", "Down"});
    s().call([c] {
      sheet().rangeFirstRecord = c.first;
      sheet().rangeLastRecord = c.last;
    });
    s().key("F2");
    EXPECT_EQ(question().Caption(), u"指定範囲の記録の並べ替え");
    EXPECT_EQ(questionText(),
              u"ｷｰ項目のﾃﾞｰﾀに従って" + Text(c.bounds) + u"記録（行）を並べ替えます。\r");
    s().key("Enter");
    answer(u"1");
    direction("Y");
    EXPECT_EQ(fileIds(), (std::vector<int>{1, 4, 2, 3, 5}));
    expectNoRange();
    EXPECT_EQ(sheet().rangeFirstItem, 0);  // the item bounds are left as they were
    EXPECT_EQ(sheet().rangeLastItem, 2);
  }
}

TEST_F(OneKeySort, ACellBlockOrAnItemRangeDoesNotLimitTheSort) {
  for (const char* start : {"Shift+Down", "Alt+Right"}) {
    SCOPED_TRACE(start);
    openNames();
    moveTo(2, 1);
    designate(start, {});
    s().key("F2");
    EXPECT_EQ(question().Caption(), u"全記録の並べ替え");
    s().key("Enter");
    answer(u"1");
    direction("Y");
    EXPECT_EQ(fileIds(), (std::vector<int>{4, 2, 5, 1, 3}));
  }
}

TEST_F(OneKeySort, CancellingTheConfirmationEndsTheRangeAndSortsNothing) {
  openNames();
  std::string before = readHost("t.txt");
  moveTo(2, 1);
  designate("Alt+Down", {"Down"});
  s().key("F2");
  s().key("Esc");
  EXPECT_FALSE(frmTinSlot().isLoaded());
  EXPECT_EQ(readHost("t.txt"), before);
  expectNoRange();
  EXPECT_EQ(sheet().rangeLastItem, 2);
}

TEST_F(OneKeySort, AnEmptyKeyEndsTheCommandWithTheRangeStillDesignated) {
  openNames();
  std::string before = readHost("t.txt");
  moveTo(2, 1);
  designate("Alt+Down", {"Down"});
  s().key("F2");
  s().key("Enter");
  answer(u"");
  EXPECT_FALSE(frmCMSGSlot().isLoaded());
  EXPECT_EQ(readHost("t.txt"), before);
  EXPECT_EQ(sheet().rangeKind, 2);
  EXPECT_FALSE(sheetForm().LblMUSK.Visible());
}

// A key outside the items is asked again with a beep and the reason before the question; so is
// the key when the direction question is cancelled, without a reason.
TEST_F(OneKeySort, AKeyOutsideTheItemsOrACancelledDirectionAsksTheKeyAgain) {
  openNames();
  s().key("F2");
  s().key("Enter");
  for (const char16_t* refused : {u"3", u"2.5", u"-1", u"99", u"99999999999"}) {
    SCOPED_TRACE(platform::toUtf8(refused));
    int before = beeps();
    answer(refused);
    EXPECT_EQ(beeps(), before + 1);
    ASSERT_TRUE(frmTinSlot().isLoaded());
    EXPECT_EQ(frmTin().Caption(), u"並べ替えｷｰ項目の指定");
    EXPECT_EQ(frmTin().Label1.Caption(), Text(refused) +
                                             u"番の項目はありません。項目番号は0～2です。"
                                             u"キー項目番号を入力して下さい。");
  }
  answer(u"2");
  ASSERT_TRUE(frmCMSGSlot().isLoaded());
  s().key("Esc");
  ASSERT_TRUE(frmTinSlot().isLoaded());
  EXPECT_EQ(frmTin().Caption(), u"並べ替えｷｰ項目の指定");
  EXPECT_EQ(frmTin().Label1.Caption(), u"キー項目番号を入力して下さい。");
  answer(u"1");
  direction("N");
  EXPECT_EQ(fileIds(), (std::vector<int>{3, 1, 5, 2, 4}));
}

// The sort takes the current record as it was edited: the edit reaches the file first.
TEST_F(OneKeySort, AnEditOfTheCurrentRecordIsSortedWithIt) {
  openNames();
  moveTo(2, 1);
  s().type(u"zz");  // fills the name, so it is stored and the cursor goes on in the record
  s().key("F2");
  s().key("Enter");
  answer(u"1");
  direction("Y");
  EXPECT_EQ(fileIds(), (std::vector<int>{4, 5, 1, 3, 2}));
  EXPECT_EQ(readHost("t.txt").substr(4 * 256, 8), "   2zz55");
}

// A stop leaves the table as it was, and the sort still ends on a clean sheet.
TEST_F(OneKeySort, AStopLeavesTheTableAsItWas) {
  openNames();
  std::string before = readHost("t.txt");
  moveTo(2, 1);
  designate("Alt+Down", {"Down", "Down"});  // bb, ee, aa: not in order
  s().key("F2");
  s().key("Enter");
  answer(u"1");
  s().key("Y");  // returns at the sort's first yield
  ASSERT_TRUE(frmDOESlot().isLoaded());
  EXPECT_EQ(frmDOESlot().object().Label1.Caption(), u"並べ替え中");
  s().click(frmDOESlot().object().Command1);
  s().settle();
  EXPECT_EQ(readHost("t.txt"), before);
  EXPECT_FALSE(frmDOESlot().isLoaded());
  expectNoRange();
  EXPECT_EQ(focused(), &f().txtinputbox);
}

}  // namespace
}  // namespace zob
