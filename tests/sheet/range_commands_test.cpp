// The commands on a designated range from the cell box: the questions they ask, what they do on
// OK and leave alone on cancel, the move and copy form they open, and reading the range aloud.

#include "range_fixture.h"
#include "storage/item_file.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using RangeCommands = RangeTest;

// Returns the numbers 1 to count in ascending order without those in gone, the form in which
// fileIds() lists a table. idsWithout(12, {3, 4, 5}) gives 1, 2, 6, 7 and so on up to 12.
std::vector<int> idsWithout(int count, std::initializer_list<int> gone) {
  std::vector<int> ids;
  for (int k = 1; k <= count; ++k)
    if (std::find(gone.begin(), gone.end(), k) == gone.end()) ids.push_back(k);
  return ids;
}

// The start key only opens the range form with both bounds on the cursor, and the extend keys do
// the growing. Records 3 to 5 therefore need two further Downs, and a case with an empty extend
// list stays a single item or cell. Such a case also checks that the message names one number
// instead of a from-to pair.
TEST_F(RangeCommands, DelAsksTheRangesQuestionAndActsOnlyOnOk) {
  struct Case {
    const char* what;
    long rec;
    int item;
    const char* start;
    std::vector<const char*> extend;
    const char16_t* title;
    const char16_t* message;
  };
  const Case cases[] = {
      {"records 3 to 5",
       3,
       1,
       "Alt+Down",
       {"Down", "Down"},
       u"指定範囲の記録の排除",
       u"記録 3から記録 5の範囲の記録を　削除し、以後のﾃﾞｰﾀを前に詰めます。削除部はクリップファイ"
       u"ルになります｡なお記録数の多い場合は時間がかかります。"},
      {"one item",
       2,
       4,
       "Alt+Right",
       {},
       u"項目の削除",
       u"項目 4　を　削除します。復活はできません。"},
      {"items 3 to 5",
       2,
       3,
       "Alt+Right",
       {"Right", "Right"},
       u"項目の削除",
       u"項目 3から項目 5の範囲の項目　を　削除します。復活はできません。"},
      {"a block",
       2,
       2,
       "Shift+Down",
       {"Down", "Right"},
       u"指定範囲データ消去",
       u"記録 2から記録 3の範囲に於ける、項目 2から項目 3の範囲 のデータを消去し、ブランクに置き"
       u"換えます。消去部はクリップファイルになります"},
      {"one cell",
       7,
       1,
       "Shift+Down",
       {},
       u"指定範囲データ消去",
       u"記録 7に於ける、項目 1 のデータを消去し、ブランクに置き換えます。消去部はクリップファイ"
       u"ルになります"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    // The whole file is kept as it was before the question, so the comparison after Esc catches a
    // change to any record, not just to the designated ones.
    std::string before = readHost("t.txt");
    moveTo(c.rec, c.item);
    designate(c.start, c.extend);
    s().key("Delete");
    EXPECT_EQ(question().Caption(), c.title);
    EXPECT_EQ(question().Label1.Caption(), c.message);
    s().key("Esc");
    EXPECT_EQ(readHost("t.txt"), before);
    // Cancelling drops the range as well as the question: the kind goes back to 0, the mask
    // disappears and the cell box has the focus again.
    EXPECT_EQ(sheet().rangeKind, 0);
    EXPECT_EQ(sheet().jobTag, u"");
    EXPECT_FALSE(sheetForm().LblMUSK.Visible());
    EXPECT_EQ(focused(), &f().txtinputbox);
  }
}

TEST_F(RangeCommands, DelOnRecordsRemovesThemThroughTheClipFile) {
  open();
  moveTo(3, 1);
  // Set to 1 beforehand so that the 0 expected after the deletion proves that deleting records
  // switches it off. Without this line a value that was 0 all along would pass.
  s().call([] { sheet().idAutoUpdate = 1; });
  designate("Alt+Down", {"Down", "Down"});
  s().key("Delete");
  s().key("Enter");
  s().settle();
  EXPECT_EQ(fileIds(), idsWithout(12, {3, 4, 5}));
  EXPECT_EQ(sheet().idAutoUpdate, 0);
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_FALSE(program().frmDOE.isLoaded());
  std::string clip = readHost("PIMCLip");
  // Four lines of five bytes each make up the 20 compared here: a 3, matching the three records
  // removed, and then their numbers 3, 4 and 5.
  EXPECT_EQ(clip.substr(0, 20), " 3 \r\n 3 \r\n 4 \r\n 5 \r\n");
  // Cells follow one to a line in quotes, and the ID keeps the blanks that pad it to four bytes.
  EXPECT_NE(clip.find("\"   3\"\r\n\"a3\"\r\n"), std::string::npos);
  EXPECT_NE(f().Caption().find(u"記録数: 9"), Text::npos);
}

// Item k starts at byte 4 + 2 * (k - 1) of a record, so items 2 and 3 fill bytes 6 to 9. In
// records 2 and 3 these four bytes turn into blanks while the items on both sides stay in place.
// Record 4, just below the block, must remain complete.
TEST_F(RangeCommands, DelOnABlockBlanksItsCells) {
  open();
  moveTo(2, 2);
  designate("Shift+Down", {"Down", "Right"});
  s().key("Delete");
  s().key("Enter");
  s().settle();
  EXPECT_EQ(fileRecordData(2).substr(0, 12), "   2a2    d2");
  EXPECT_EQ(fileRecordData(3).substr(0, 12), "   3a3    d3");
  EXPECT_EQ(fileRecordData(4).substr(0, 12), "   4a4b4c4d4");
}

TEST_F(RangeCommands, DelOnItemsRemovesThemAndRefusesATableOfOnlyTheId) {
  open();
  s().call([] {
    // Item 2 lies before the deleted items 3 and 4, items 5 and 9 after them. One flag must
    // therefore stay where it is and two must move down by two places.
    for (int i : {2, 5, 9}) sheet().entryItem[i] = 1;
  });
  moveTo(2, 3);
  designate("Alt+Right", {"Right"});
  s().key("Delete");
  s().key("Enter");
  s().settle();
  // The count leaves out the ID, which is item 0: items 1 to 9 less two give 7.
  EXPECT_EQ(storage().itemCount, 7);
  // The flags of items 5 and 9 follow them to 3 and 7; places 8 and 9, past the new last item,
  // keep what they held.
  std::vector<int> flags(sheet().entryItem.begin(), sheet().entryItem.begin() + 10);
  EXPECT_EQ(flags, (std::vector<int>{0, 0, 1, 1, 0, 0, 0, 1, 0, 1}));
  EXPECT_EQ(fileRecordData(1).substr(0, 12), "   1a1b1e1f1");

  writeItems("one", {{u"ID", u"R", 4}}, {"   1"});
  begin(u"one.txt");
  s().wait(1);
  // On a table with nothing but the ID, this key and Enter designate item 0 alone. Delete must
  // then beep, ask nothing and drop the range.
  s().key("Alt+Left");
  s().key("Enter");
  // Taken after the designation, so that the difference holds only the beep of Delete itself.
  int before = beeps();
  s().key("Delete");
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_FALSE(program().frmOKCAN.isLoaded());
  EXPECT_EQ(sheet().rangeKind, 0);
}

// The range form leaves the cursor on the last record designated, where the records go.
TEST_F(RangeCommands, InsOnRecordsInsertsThatManyAtTheCursorWithoutAQuestion) {
  open();
  moveTo(4, 1);
  designate("Alt+Down", {"Down", "Down"});
  s().key("Insert");
  s().settle();
  EXPECT_FALSE(program().frmOKCAN.isLoaded());
  std::string data = readHost("t.txt");
  // Twelve records and three inserted ones, at 256 bytes each.
  ASSERT_EQ(data.size(), 15u * 256);
  EXPECT_EQ(fileRecordData(5).substr(0, 4), "   5");
  // Records 4 to 6 were designated, so the three blank ones take places 6 to 8 and the old record
  // 6 becomes number 9. The comparison covers 254 bytes because fileRecordData leaves out the last
  // two of each record.
  EXPECT_EQ(fileRecordData(6), Bytes(254, ' '));
  EXPECT_EQ(fileRecordData(8), Bytes(254, ' '));
  EXPECT_EQ(fileRecordData(9).substr(0, 4), "   6");
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(focused(), &f().txtinputbox);
}

// Unlike the insertion of records, this one asks first. The range 4 to 6 gives both the place and
// the number of new items. Each is one byte wide, which is why three blanks stand between c1 and
// d1 afterwards and the item count rises from 9 to 12.
TEST_F(RangeCommands, InsOnItemsAsksAndInsertsOnOk) {
  open();
  moveTo(1, 4);
  designate("Alt+Right", {"Right", "Right"});
  s().key("Insert");
  EXPECT_EQ(question().Caption(), u"項目の挿入");
  EXPECT_EQ(question().Label1.Caption(),
            u"項目番号 4の位置に、 3 項目、挿入します。挿入項目の項目幅は１、左詰め、項目名は適当"
            u"な名前が付けられます。操作終了後ﾒﾆｭｰのﾋｮｳﾃﾞｻﾞｲﾝ項目幅の変更等の機能で必要に応じて"
            u"変更して下さい。");
  s().key("Enter");
  EXPECT_EQ(storage().itemCount, 12);
  EXPECT_EQ(fileRecordData(1).substr(0, 16), "   1a1b1c1   d1e");
  EXPECT_EQ(sheet().jobTag, u"");
}

TEST_F(RangeCommands, AnItemRangeMovesToThePointChosenInTheMoveForm) {
  open();
  moveTo(1, 2);
  designate("Alt+Right", {"Right"});  // items 2 and 3
  s().wait(1);
  s().key("Right");
  EXPECT_EQ(sheet().jobTag, u"moveitem");
  // The form's label must have been spoken exactly once by now. A second announcement would fail
  // here even though the form looks the same.
  EXPECT_EQ(
      std::count(s().journal().begin(), s().journal().end(), mssg().Label1.Caption() + u"。｡."), 1);
  // The point is the item before which the range will be put. Before item 4 the range 2 to 3 would
  // stay where it is, so the first useful point to the right is 5, the last item plus two.
  EXPECT_EQ(sheet().movePoint, 5);
  EXPECT_EQ(storage().currentItem, 5);
  FrmMSSG& form = mssg();
  EXPECT_EQ(form.Caption(), u"項目の移動");
  EXPECT_EQ(form.Text1.Text(), u"移動項目：項目 2～　項目 3 を　項目 5の前に");
  EXPECT_EQ(form.Command1.Caption(), u"項目移動実行\rCR");
  EXPECT_EQ(form.Command2.Caption(), u"中止(ESC)");
  EXPECT_EQ(focused(), &form.Text2);
  EXPECT_EQ(sheetForm().LblPMUSK.BackColor(), 0x00FF00);
  s().key("Right");
  EXPECT_EQ(form.Text1.Text(), u"移動項目：項目 2～ 3 を　項目 6の前に");
  s().key("Enter");
  s().settle();
  EXPECT_FALSE(program().frmMSSG.isLoaded());
  // With the point moved on to 6, items 2 and 3 land before f1: a1 d1 e1 b1 c1 f1.
  EXPECT_EQ(fileRecordData(1).substr(0, 16), "   1a1d1e1b1c1f1");
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().jobTag, u"");
  EXPECT_EQ(focused(), &f().txtinputbox);
}

// To the left the point starts at the item just before the range, here 1. A typed letter must
// vanish: it shows neither in the form's Text2 nor, after Esc, in the cell box.
TEST_F(RangeCommands, LeftOnItemsPointsBeforeTheRange) {
  open();
  moveTo(1, 2);
  designate("Alt+Right", {"Right"});
  s().key("Left");
  EXPECT_EQ(sheet().movePoint, 1);
  s().type(u"z");
  EXPECT_EQ(mssg().Text2.Text(), u"");
  s().key("Esc");
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().jobTag, u"");
  EXPECT_FALSE(program().frmMSSG.isLoaded());
  EXPECT_FALSE(sheetForm().LblPMUSK.Visible());
  EXPECT_EQ(focused(), &f().txtinputbox);
  EXPECT_EQ(box(), u"");
}

TEST_F(RangeCommands, ARecordRangeMovesDownToThePointAndTheMainWindowWaits) {
  struct Case {
    long first;
    std::vector<const char*> extend;
    long point;
  };
  // The point is the record after the next one, also when that is the last record.
  const Case cases[] = {{3, {"Down", "Down"}, 7}, {8, {"Down", "Down"}, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // A new table for each case, because the previous one left its cursor on the point of the
    // move.
    open();
    moveTo(c.first, 1);
    designate("Alt+Down", c.extend);
    s().key("Down");
    EXPECT_EQ(sheet().jobTag, u"moverecord");
    EXPECT_EQ(sheet().movePoint, c.point);
    EXPECT_EQ(storage().currentRecord, c.point);
    // The main window stays disabled as long as the move form is open. Both ways out, Esc here and
    // Enter further down, have to enable it again.
    EXPECT_FALSE(f().Enabled());
    EXPECT_EQ(mssg().Text1.Text(), u"移動記録：記録" + platform::Str(c.first) + u"～" +
                                       platform::Str(c.first + 2) + u" を　記録" +
                                       platform::Str(c.point) + u"の前に");
    s().key("Esc");
    EXPECT_TRUE(f().Enabled());
  }
  open();
  moveTo(3, 1);
  designate("Alt+Down", {"Down", "Down"});
  s().key("Down");
  s().key("Enter");
  s().settle();
  // The point was 7, so records 3 to 5 go in front of record 7 and record 6 moves up to third
  // place.
  EXPECT_EQ(fileIds(), (std::vector<int>{1, 2, 6, 3, 4, 5, 7, 8, 9, 10, 11, 12}));
  EXPECT_TRUE(f().Enabled());
}

TEST_F(RangeCommands, MovesWithoutRoomBeepAndThoseOfNearlyEverythingDropTheRange) {
  open();
  moveTo(1, 0);
  designate("Alt+Right", {"Right"});  // items 0 and 1
  int before = beeps();
  s().key("Left");  // no item before item 0: nothing changes
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(sheet().jobTag, u"");
  // A move without room on one side only keeps the item range (kind 3), so the opposite arrow can
  // still be used. The records below, which have no way to go at all, lose their range.
  EXPECT_EQ(sheet().rangeKind, 3);
  EXPECT_FALSE(program().frmMSSG.isLoaded());
  s().key("Right");  // the other way there is room
  EXPECT_EQ(sheet().jobTag, u"moveitem");
  EXPECT_EQ(sheet().movePoint, 3);
  s().key("Esc");
  EXPECT_EQ(sheet().rangeKind, 0);

  // Records 1 to 10 of 12 cannot move at all, whichever way.
  for (const char* key : {"Up", "Down"}) {
    SCOPED_TRACE(key);
    moveTo(1, 1);
    // Nine Downs from record 1 end on record 10. The range is designated again for each key
    // because the refused move has dropped it.
    designate("Alt+Down", {"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down"});
    before = beeps();
    s().key(key);
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_EQ(sheet().rangeKind, 0);
    EXPECT_EQ(sheet().jobTag, u"");
    EXPECT_FALSE(sheetForm().LblMUSK.Visible());
  }

  // Records 2 to 11 have no room below.
  moveTo(2, 1);
  // Ten records again, but starting at 2. Down would need the point 13, beyond the table, so it
  // beeps and keeps the range. Up finds record 1 free and opens the form with that point.
  designate("Alt+Down", {"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down"});
  before = beeps();
  s().key("Down");
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(sheet().rangeKind, 2);
  EXPECT_EQ(sheet().jobTag, u"");
  s().key("Up");
  EXPECT_EQ(sheet().jobTag, u"moverecord");
  EXPECT_EQ(sheet().movePoint, 1);
}

TEST_F(RangeCommands, AnArrowOnABlockOpensTheCopyOrMoveOfItsCells) {
  open();
  moveTo(3, 2);
  designate("Shift+Down", {"Down", "Right"});
  s().key("Down");
  EXPECT_EQ(sheet().jobTag, u"copy");
  FrmMSSG& form = mssg();
  EXPECT_EQ(form.Caption(), u"ﾃﾞｰﾀｺﾋﾟ-");
  // A copy starts with its destination on the first cell of the block itself, here 3・2, and not
  // beyond the block as a move of records or items does. The arrows then carry it to 4・3.
  EXPECT_EQ(form.Text1.Text(), u"ﾃﾞｰﾀｺﾋﾟｰ：行/列:3・2を3・2にｺﾋﾟ-");
  EXPECT_EQ(form.Command1.Caption(), u"ﾃﾞｰﾀｺﾋﾟｰ\rCR");
  EXPECT_EQ(storage().currentRecord, 3);
  EXPECT_EQ(sheetForm().LblMUSK.BackColor(), 0xC0C0FF);
  EXPECT_EQ(sheetForm().LblPMUSK.BackColor(), 0x80FF80);
  s().key("Down");
  s().key("Right");
  EXPECT_EQ(form.Text1.Text(), u"ﾃﾞｰﾀｺﾋﾟｰ：行/列:3・2を4・3にｺﾋﾟｰ");
  s().key("Enter");
  EXPECT_EQ(fileRecordData(3).substr(0, 12), "   3a3b3c3d3");
  // Source and destination overlap in item 3 of record 4, which receives b3. Record 5 must still
  // get the old c4 from that cell, so the copy may not read a source cell after overwriting it.
  EXPECT_EQ(fileRecordData(4).substr(0, 12), "   4a4b4b3c3");
  EXPECT_EQ(fileRecordData(5).substr(0, 12), "   5a5b5b4c4");
  EXPECT_EQ(sheet().rangeKind, 0);

  moveTo(3, 2);
  designate("Shift+Right");
  s().key("Ctrl+Right");
  EXPECT_EQ(sheet().jobTag, u"move");
  EXPECT_EQ(mssg().Caption(), u"ﾃﾞｰﾀ移動");
  s().key("Right");
  s().key("Enter");
  // Moving the single cell b3 one item to the right replaces c3 and leaves two blanks behind,
  // where a copy would have kept b3 in both places.
  EXPECT_EQ(fileRecordData(3).substr(0, 12), "   3a3  b3d3");
}

TEST_F(RangeCommands, ShiftAloneReadsTheRangeAndKeepsIt) {
  open();
  moveTo(2, 1);
  designate("Shift+Down", {"Down", "Right"});
  // Time has to pass before the first press, since a press too soon after a reading is ignored, as
  // the second one below shows.
  s().wait(2);
  const Text reading = u"たいかく範囲あり" + Text(u"a2b2次記録a3b3次記録") + u"。｡.";
  // Only journal entries equal to the complete reading count, so other speech in between cannot
  // disturb the numbers.
  auto readings = [&] { return std::count(s().journal().begin(), s().journal().end(), reading); };
  // A hand holds the key longer than the reading's one yield takes, so the key-up (which reads
  // the box when paced) comes after the reading.
  auto pressShift = [&] {
    s().down("Shift");
    s().settle();
    s().up("Shift");
  };
  pressShift();
  EXPECT_EQ(readings(), 1);
  EXPECT_EQ(sheet().rangeKind, 1);
  pressShift();  // within the pacing interval
  EXPECT_EQ(readings(), 1);
}

// The letter does two things in one keystroke: it ends the range, which brings Picture2 back in
// place of the mask, and it still arrives in the cell box.
TEST_F(RangeCommands, ALetterDropsTheRangeAndIsTyped) {
  open();
  moveTo(2, 1);
  designate("Shift+Down");
  s().type(u"q");
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_FALSE(sheetForm().LblMUSK.Visible());
  EXPECT_TRUE(sheetForm().Picture2.Visible());
  EXPECT_EQ(box(), u"q");
}

}  // namespace
}  // namespace zob
