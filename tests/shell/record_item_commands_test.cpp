// The menu's record and item commands: the questions they ask in their exact words, the records
// and items they take, the bytes they leave and where the cursor stands afterwards; refusals
// that change nothing.

#include "shell/record_item_commands.h"

#include <vector>

#include "menu_fixture.h"
#include "speech/frm_ok.h"
#include "speech/text_input_dialog.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// The IDs 1 to `count` in order, leaving out `first` to `last` with both ends: idsWithout(12, 4,
// 4) is 1 to 3 and 5 to 12. The tests compare it with the IDs read back from the file, so it shows
// which records went and that the rest kept their order.
std::vector<int> idsWithout(int count, long first, long last) {
  std::vector<int> ids;
  for (int k = 1; k <= count; ++k)
    if (k < first || k > last) ids.push_back(k);
  return ids;
}

// No ID is 0, so the range 0 to 0 leaves nothing out.
std::vector<int> allIds(int count) {
  return idsWithout(count, 0, 0);
}

class RecordItemCommands : public MenuTest {
 protected:
  // The state a finished or refused command has to leave: no job, no designated range, its label
  // hidden, and an empty cell box holding the focus. A test whose command leaves the range
  // standing can't use it at that point.
  void expectBackInTheCellBox() {
    EXPECT_EQ(sheet().job, Job::kNone);
    EXPECT_EQ(sheet().rangeKind, 0);
    EXPECT_FALSE(sheetForm().LblMUSK.Visible());
    EXPECT_EQ(box(), u"");
    EXPECT_EQ(focused(), &f().txtinputbox);
  }
};

TEST(LastRecordToDelete, CountsFromTheCursorRoundsHalfToEvenAndCannotOverflow) {
  struct Case {
    long current;
    double count;
    long last;
  };
  // The table has 20 records. The end is current + count - 1, with halves rounded to even and the
  // result held within 0 to 21, the line after the last record. 10 and 1.5 give 10.5, so 10; 10
  // and 2.5 give 11.5, so 12; 10 and -3 give 6; 2 and -5 give -4, so 0. The counts of 1e300 show
  // that the limits hold for values no long can take.
  const Case cases[] = {
      {10, 3, 12},   {10, -3, 6}, {10, 1.5, 10}, {10, 2.5, 12},   {2, -5, 0},
      {15, 100, 21}, {21, 1, 21}, {21, -2, 18},  {10, 1e300, 21}, {10, -1e300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(lastRecordToDelete(c.current, c.count, 20), c.last);
  }
}

// Ctrl+K without a record range asks how many records, counted from the cursor.
TEST_F(RecordItemCommands, DeletingByCountTakesTheRecordsThatExist) {
  struct Case {
    long record;
    std::u16string answer;
    std::vector<int> ids;
    long cursor;
    int beeps;
  };
  const Case cases[] = {
      {10, u"3", idsWithout(20, 10, 12), 10, 0},
      {15, u"１００", idsWithout(20, 15, 20), 14, 0},
      {10, u"", allIds(20), 10, 0},
      {10, u"abc", allIds(20), 10, 0},
      {10, u"-3", idsWithout(20, 6, 10), 10, 0},
      {2, u"-5", idsWithout(20, 1, 2), 2, 0},
      {10, u"1.5", idsWithout(20, 10, 10), 10, 0},
      {10, u"2.5", idsWithout(20, 10, 12), 10, 0},
      {21, u"1", allIds(20), 21, 1},
      {21, u"-2", idsWithout(20, 18, 20), 17, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.answer) + " on " + std::to_string(c.record));
    open(20);
    // Set beforehand so that the check below can tell a deletion, which clears it, from an answer
    // that deletes nothing and leaves it at 1.
    s().call([] { sheet().idAutoUpdate = 1; });
    moveTo(c.record, 1);
    s().key("Ctrl+K");
    FrmTin& dialog = frmTin();
    EXPECT_EQ(dialog.Caption(), u"指定数の記録の排除");
    EXPECT_EQ(dialog.Label1.Caption(),
              u"今の記録より、何記録削除しますか？（なお、１を指定すると、今の記録のみ、２で今の記"
              u"録と次の記録の２記録削除です。また、後の記録は前に詰められ。削除部はクリップファイ"
              u"ルになります｡記録数の多い場合は時間がかかります。）");
    EXPECT_EQ(dialog.Text1.Text(), u"");
    int before = beeps();
    answer(c.answer);
    EXPECT_EQ(fileIds(), c.ids);
    EXPECT_EQ(storage().currentRecord, c.cursor);
    EXPECT_EQ(beeps(), before + c.beeps);
    // Each case opens 20 records, so 20 expected IDs mean that nothing was deleted.
    bool deleted = c.ids.size() != 20;
    EXPECT_EQ(sheet().idAutoUpdate, deleted ? 0 : 1);
    expectBackInTheCellBox();
  }
}

TEST_F(RecordItemCommands, DeletingARecordRangeAsksWithItsBoundsAsDesignated) {
  open(40);
  moveTo(30, 1);
  designate("Alt+Down", {});
  // Turns the bounds round, as if designated from the higher end. The question must name them in
  // this order, while the deletion must still take 5 to 30.
  s().call([] {
    sheet().rangeFirstRecord = 30;
    sheet().rangeLastRecord = 5;
  });
  s().key("Ctrl+K");
  EXPECT_EQ(question().Caption(), u"指定範囲の記録の排除");
  EXPECT_EQ(question().Label1.Caption(),
            u"記録 30から記録 5の範囲の記録を　削除し、以後のﾃﾞｰﾀを前に詰めます。削除部はクリップフ"
            u"ァイルになります｡なお記録数の多い場合は時間がかかります。");
  s().key("Enter");
  s().settle();
  EXPECT_EQ(fileIds(), idsWithout(40, 5, 30));
  // The cursor was on 30, inside the deleted range, and goes to the place where the range began.
  EXPECT_EQ(storage().currentRecord, 5);
  EXPECT_EQ(storage().pageTop, 1);
  EXPECT_EQ(f().txtREC.Text(), u" 5");
  // The clip file begins with the number of records deleted, 30 - 5 + 1 = 26.
  EXPECT_EQ(readHost("PIMCLip").substr(0, 11), " 26 \r\n 5 \r\n");
  expectBackInTheCellBox();
}

TEST_F(RecordItemCommands, ACancelledRecordRangeDeletionDeletesNothingButEndsTheRange) {
  open();
  moveTo(3, 1);
  s().call([] { sheet().idAutoUpdate = 1; });
  // The first key only starts the range at the current record; each further key extends it by one,
  // so this one covers records 3 and 4.
  designate("Alt+Down", {"Down"});
  s().menu(f().menuRKILL);
  EXPECT_EQ(question().Label1.Caption().substr(0, 14), u"記録 3から記録 4の範囲の");
  s().key("Esc");
  EXPECT_EQ(fileIds(), allIds(12));
  // Unlike an answer without a usable count, cancelling here clears the setting although no record
  // went.
  EXPECT_EQ(sheet().idAutoUpdate, 0);
  expectBackInTheCellBox();
}

TEST_F(RecordItemCommands, DeletingTheCurrentRecordAsksNothing) {
  open();
  moveTo(4, 2);
  s().menu(f().mnuKILLREC1);
  s().settle();
  EXPECT_FALSE(frmOKCANSlot().isLoaded());
  EXPECT_EQ(fileIds(), idsWithout(12, 4, 4));
  // The cursor keeps its number and so stands on the former record 5.
  EXPECT_EQ(storage().currentRecord, 4);
  expectBackInTheCellBox();

  // On the line after the last record there is nothing to delete.
  moveTo(11, 1);
  s().key("Down");
  int before = beeps();
  s().menu(f().mnuKILLREC1);
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(fileIds(), idsWithout(12, 4, 4));
  EXPECT_EQ(storage().currentRecord, 12);
}

// What was typed into the record goes to the clip file with it, so a paste can bring it back.
TEST_F(RecordItemCommands, TheClipFileHoldsTheDeletedRecordAsEdited) {
  open();
  moveTo(2, 1);
  s().type(u"zz");
  s().key("Enter");  // stored in the page only
  s().key("Ctrl+K");
  answer(u"1");
  EXPECT_EQ(fileIds(), idsWithout(12, 2, 2));
  EXPECT_NE(readHost("PIMCLip").find("\"zz\""), std::string::npos);
}

TEST_F(RecordItemCommands, BlankingNeedsACellBlock) {
  open();
  moveTo(3, 1);
  // A range of whole records is not a cell block, so the command must refuse it.
  designate("Alt+Down", {"Down"});
  s().menu(f().mnuZDEL);
  EXPECT_EQ(closeMessage(),
            (std::pair<Text, Text>{u"消去範囲の先指定",
                                   u"Shift+矢印キーで消去範囲を指定した上で、本ﾒﾆｭｰを選択するか、Ｄ"
                                   u"ＥＬキーを押して下さい"}));
  EXPECT_EQ(sheet().rangeKind, 2);  // the refusal leaves the range

  s().key("Esc");  // the range goes
  moveTo(2, 2);
  designate("Shift+Down", {"Down", "Right"});
  s().menu(f().mnuZDEL);
  EXPECT_EQ(question().Caption(), u"指定範囲データ消去");
  EXPECT_EQ(question().Label1.Caption(),
            u"記録 2から記録 3の範囲に於ける、項目 2から項目 3の範囲 のデータを消去し、ブランクに"
            u"置き換えます。消去部はクリップファイルになります");
  s().key("Enter");
  s().settle();
  // The ID takes 4 bytes and the items after it 2 each, so blanking items 2 and 3 clears bytes 7
  // to 10 and leaves d2 in its place.
  EXPECT_EQ(fileRecordData(2).substr(0, 12), "   2a2    d2");
  EXPECT_EQ(fileRecordData(3).substr(0, 12), "   3a3    d3");
  expectBackInTheCellBox();
}

TEST_F(RecordItemCommands, InsertingItemsTakesThePlaceAndCountOfTheDesignatedItems) {
  open();
  moveTo(1, 7);
  designate("Alt+Right", {"Left", "Left", "Left"});
  s().call([] {  // the bounds as a designation from the higher end may leave them
    sheet().rangeFirstItem = 7;
    sheet().rangeLastItem = 4;
  });
  s().menu(f().mnuINSITEM);
  EXPECT_EQ(question().Caption(), u"項目の挿入");
  EXPECT_EQ(question().Label1.Caption(),
            u"項目番号 4の位置に、 4 項目、挿入します。挿入項目の項目幅は１、左詰め、項目名は適当"
            u"な名前が付けられます。操作終了後ﾒﾆｭｰのﾋｮｳﾃﾞｻﾞｲﾝ項目幅の変更等の機能で必要に応じて変"
            u"更して下さい。");
  s().key("Enter");
  s().settle();
  // Items 4 to 7 make four new items of one byte each: 9 + 4 = 13. The old item 4, D, becomes item
  // 8, and its data moves four bytes to the right.
  EXPECT_EQ(storage().itemCount, 13);
  EXPECT_EQ(storage().itemName[8], u"D");
  EXPECT_EQ(fileRecordData(1).substr(0, 20), "   1a1b1c1    d1e1f1");
  expectBackInTheCellBox();
}

TEST_F(RecordItemCommands, InsertingItemsWithoutAnItemRangeBeepsAndTells) {
  open();
  moveTo(2, 2);
  // A cell block is no item range. This refusal also ends the designation, whereas the refused
  // blanking keeps it.
  designate("Shift+Down", {});
  int before = beeps();
  s().menu(f().mnuINSITEM);
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(closeMessage(),
            (std::pair<Text, Text>{u"項目挿入範囲の指定",
                                   u"ctrl+shift+左右矢印で挿入箇所と挿入項目数を示す項目範囲を指定"
                                   u"した上で本ﾒﾆｭｰを選択するか､insｷｰを叩いて下さい。"}));
  EXPECT_EQ(storage().itemCount, 9);
  expectBackInTheCellBox();
}

TEST_F(RecordItemCommands, DeletingItemsNeedsAnItemRange) {
  open();
  s().menu(f().mnuKILLITEM);
  EXPECT_EQ(closeMessage(),
            (std::pair<Text, Text>{u"削除項目の指定と項目削除",
                                   u"Alt+左右矢印で、削除項目範囲を、指定した上で、本ﾒﾆｭ-を選択す"
                                   u"るか、範囲指定後、ＤＥＬキーを押して下さい"}));
  moveTo(1, 3);
  designate("Alt+Right", {"Right", "Right"});
  s().menu(f().mnuKILLITEM);
  EXPECT_EQ(question().Caption(), u"項目の削除");
  EXPECT_EQ(question().Label1.Caption(),
            u"項目 3から項目 5の範囲の項目　を　削除します。復活はできません。");
  s().key("Enter");
  s().settle();
  // Items 3 to 5 go, 9 - 3 = 6, and f1 closes up to b1 in the record's bytes.
  EXPECT_EQ(storage().itemCount, 6);
  EXPECT_EQ(fileRecordData(1).substr(0, 12), "   1a1b1f1g1");
  expectBackInTheCellBox();
}

// The typed text is stored before the records move, so it lands in the record that moves down.
TEST_F(RecordItemCommands, InsertingRecordsStoresTheTypedTextFirst) {
  open();
  moveTo(3, 1);
  s().type(u"qq");
  s().menu(f().mnuINSREC1);
  s().settle();
  // Twelve records become thirteen, each 256 bytes in the file, of which 254 are compared as data
  // below.
  EXPECT_EQ(readHost("t.txt").size(), 13u * 256);
  EXPECT_EQ(fileRecordData(3), Bytes(254, ' '));
  EXPECT_EQ(fileRecordData(4).substr(0, 6), "   3qq");
  EXPECT_EQ(storage().currentRecord, 3);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_NE(f().Caption().find(u"記録数: 13"), Text::npos);
}

TEST_F(RecordItemCommands, InsertingSeveralRecordsAsksTheCount) {
  struct Case {
    std::u16string answer;
    size_t records;
  };
  // The table starts with 12 records. A full-width digit counts, and an answer without a number
  // inserts nothing and still has to end the job.
  const Case cases[] = {{u"２", 14}, {u"", 12}, {u"x", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.answer));
    open();
    moveTo(5, 1);
    s().key("Ctrl+G");
    EXPECT_EQ(frmTin().Caption(), u"指定数の記録の挿入");
    EXPECT_EQ(frmTin().Label1.Caption(),
              u"空白記録（行)を挿入します。挿入記録数を指定してください。なおﾌｧｲﾙの長さに応じて時"
              u"間がかかる場合があります。");
    answer(c.answer);
    EXPECT_EQ(readHost("t.txt").size(), c.records * 256);
    EXPECT_EQ(sheet().job, Job::kNone);
  }
  // Cancelled, the insertion still runs with no record to insert.
  open();
  s().key("Ctrl+G");
  s().key("Esc");
  s().settle();
  EXPECT_EQ(fileIds(), allIds(12));
}

}  // namespace
}  // namespace zob
