// The range designation window's own keys: the jumps by a typed number, the page keys,
// Ctrl+Shift+T, the read-outs the released keys ask for, Ctrl+Ins to the clip file, the bounds
// typed into its boxes, its labels, boxes and buttons.

#include "sheet/range_fixture.h"
#include "sheet/range_masks.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "speech/spoken_cell.h"
#include "speech/text_input_dialog.h"
#include "storage/storage_state.h"
#include "support/said.h"

namespace zob {
namespace {

using RangeWindow = RangeTest;

// A question of the window answered with `text`.
void answerWith(platform::host::Session& s, const Text& text) {
  // The text goes to whatever has the focus, so the key that opens the question must have been
  // sent just before.
  s.type(text);
  s.key("Enter");
}

TEST_F(RangeWindow, CtrlHJumpsToTheItemTyped) {
  struct Case {
    Text answer;
    int item;
  };
  // The cursor stands on item 4 of items 0 to 9. A sign makes the number relative, also when
  // full-width or after a blank: +3 gives 7. Results are clamped, so -10 gives 0 and 99 gives 9.
  // Empty and non-numeric answers count as item 0, and 2.5 becomes 2.
  const Case cases[] = {{u"+3", 7},   {u"-10", 0},  {u"99", 9},  {u"", 0},  {u"abc", 0},
                        {u"＋２", 6}, {u"－１", 3}, {u"2.5", 2}, {u"7", 7}, {u" +1", 5}};
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.answer));
    moveTo(3, 4);
    // Opening the window leaves the cursor on item 4, which is why the relative answers count from
    // there.
    s().key("Shift+Right");
    s().key("Ctrl+H");
    EXPECT_EQ(frmTin().Caption(), u"指定項目へ移動");
    EXPECT_EQ(frmTin().Label1.Caption(),
              u"第何項目に飛びますか？（なお、＋－付きで数値を指定すると、今の項目からの相対指定に"
              u"なります");
    answerWith(s(), c.answer);
    EXPECT_EQ(storage().currentItem, c.item);
    EXPECT_EQ(sheet().rangeLastItem, c.item);
    EXPECT_EQ(hani().Text4.Text(), platform::CStr(c.item));
    EXPECT_EQ(focused(), &hani().Text5);
    s().key("Esc");
  }
}

TEST_F(RangeWindow, CtrlJJumpsToTheRecordTypedAndKeepsItForNoRecord) {
  struct Case {
    Text answer;
    long record;
  };
  // Starting from record 3 of 12, a result below 1 keeps the record: 3 - 5 = -2 stays on 3, as do
  // 0, empty and abc. Too large a number is clamped to 12 instead. A fraction is not treated as
  // zero: 0.4 lands on record 1, and 7.5 on 8.
  const Case cases[] = {{u"-5", 3}, {u"0", 3},  {u"", 3},    {u"abc", 3}, {u"+1000", 12},
                        {u"５", 5}, {u"+2", 5}, {u"0.4", 1}, {u"7.5", 8}};
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.answer));
    moveTo(3, 1);
    s().key("Alt+Down");
    s().key("Ctrl+J");
    EXPECT_EQ(frmTin().Caption(), u"指定記録へ移動");
    answerWith(s(), c.answer);
    EXPECT_EQ(storage().currentRecord, c.record);
    EXPECT_EQ(sheet().rangeLastRecord, c.record);
    // Esc ends the designation, so the next answer starts from a fresh window and not from the
    // range this jump left.
    s().key("Esc");
  }
}

TEST_F(RangeWindow, PageKeysMoveHalfAPageAndCtrlShiftTFiveItems) {
  struct Case {
    const char* what;
    const char* start;  // the key that opens the window
    long record;
    int item;
    const char* key;
    long toRecord;
    int toItem;
    int beeps;
  };
  // The table has 30 records. Stopping at the end is silent, while PageUp or Ctrl+Shift+T beeps
  // once when cut short: item 4 - 5 = -1 becomes 0. Left from item 0 wraps to item 9 of the record
  // before, and Ctrl+Left stops at item 1, not 0.
  const Case cases[] = {
      {"a block, PageDown", "Shift+Down", 25, 1, "PageDown", 30, 1, 0},
      {"a record range stops 2 before the end", "Alt+Down", 25, 1, "PageDown", 28, 1, 0},
      {"PageUp past record 1", "Shift+Down", 4, 1, "PageUp", 1, 1, 1},
      {"Shift+PageUp is no page key", "Shift+Down", 25, 1, "Shift+PageUp", 25, 1, 0},
      {"Ctrl+Shift+T", "Shift+Right", 3, 8, "Ctrl+Shift+T", 3, 3, 0},
      {"Ctrl+Shift+T past item 0", "Shift+Right", 3, 4, "Ctrl+Shift+T", 3, 0, 1},
      {"Ctrl+Down", "Shift+Down", 3, 1, "Ctrl+Down", 30, 1, 0},
      {"Ctrl+Up", "Shift+Down", 13, 1, "Ctrl+Up", 1, 1, 0},
      {"Down on the last record", "Shift+Up", 30, 1, "Down", 30, 1, 0},
      {"Ctrl+Left goes to item 1", "Shift+Down", 3, 5, "Ctrl+Left", 3, 1, 0},
      {"Ctrl+Right", "Shift+Down", 3, 5, "Ctrl+Right", 3, 9, 0},
      {"Left from item 0", "Shift+Down", 3, 0, "Left", 2, 9, 0},
  };
  open(30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    moveTo(c.record, c.item);
    s().key(c.start);
    // Counted after the window is open, so that a beep from an earlier case or from opening is not
    // charged to the key under test.
    int before = beeps();
    s().key(c.key);
    EXPECT_EQ(storage().currentRecord, c.toRecord);
    EXPECT_EQ(storage().currentItem, c.toItem);
    EXPECT_EQ(beeps() - before, c.beeps);
    s().key("Esc");
  }
}

TEST_F(RangeWindow, PageKeysMoveByHalfThePage) {
  // With 90 records two half pages fit below record 5, so no step is cut short and PageUp returns
  // exactly one half page.
  open(90);
  const long half = storage().pageSize / 2;
  moveTo(5, 1);
  s().key("Shift+Down");
  s().key("PageDown");
  EXPECT_EQ(storage().currentRecord, 5 + half);
  s().key("PageDown");
  EXPECT_EQ(storage().currentRecord, 5 + 2 * half);
  s().key("PageUp");
  EXPECT_EQ(storage().currentRecord, 5 + half);
  EXPECT_EQ(sheet().rangeLastRecord, 5 + half);
}

TEST_F(RangeWindow, PageDownInARecordRangeOfAShortTableStaysOnRecordOne) {
  // Stopping 2 before the end would give record 2 - 2 = 0 here, so the lower bound of 1 has to
  // win.
  open(2);
  moveTo(1, 1);
  s().key("Alt+Down");
  s().key("PageDown");
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_EQ(sheet().rangeLastRecord, 1);
}

TEST_F(RangeWindow, TheReleasedKeyChoosesTheReadOut) {
  struct Case {
    const char* key;
    Text said;                   // what the key says
    void (*sameAs)() = nullptr;  // or the reading it gives, said again for the comparison
  };
  const Case cases[] = {
      {"Ctrl+Shift+Q", u" ｷﾞｮｳ1 b1c1d1 ｷﾞｮｳ2 b2c2d2 ｷﾞｮｳ3 b3c3d3"},
      {"Ctrl+Shift+A",
       u"範囲の指定。矢印操作、ctrl+矢印操作やctrl+Jなどの、ジャンプ操作で、範囲を指定ｼﾃｸﾀﾞｻｲ。"},
      {"Shift+PageDown",
       u"ｷﾞｮｳ1 ｺｳﾓｸ2 .ﾀｲｶｸﾊﾝｲ指定中．今のセルデータはb1．ｷﾞｮｳ3から1 および.ｺｳﾓｸ4から2のﾀｲｶｸﾊﾝｲ指定"
       u"ずみ"},
      {"Ctrl+Shift+D", u"", talkCurrentCell},
      {"Alt+N", u"", talkCurrentCell},
      {"Alt+M", u"", talkCurrentRecord},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    moveTo(3, 4);
    // This key opens the window without moving; the four keys after it make the range.
    s().key("Shift+Up");
    for (const char* k : {"Up", "Up", "Left", "Left"}) s().key(k);  // records 3 to 1, items 4 to 2
    s().wait(1);
    s().key(c.key);
    // Kept before the comparison reading is called, since that reading replaces the last thing
    // said.
    Text said = lastSaid();
    if (c.sameAs) {
      s().wait(1);
      s().call(c.sameAs);
      EXPECT_EQ(said, lastSaid());
    } else {
      EXPECT_EQ(said, c.said + kEndMark);
    }
    s().wait(1);
    s().key("Esc");
  }
}

// The state of a record range as the user hears it; the redraws of the sheet and the status
// boxes say nothing of their own.
TEST_F(RangeWindow, EachKeySaysTheStateOfTheRangeAndNothingElse) {
  std::vector<Bytes> data = rows(12);
  // Record 12 gets a two-byte character at bytes 4 and 5, the cell of item 1, so the second
  // announcement shows that the new record's data is read.
  data[11].replace(4, 2, platform::toBytes(u"山"));
  open(data);
  moveTo(10, 1);
  s().key("Alt+Down");
  s().wait(1);
  // Taken after the opening announcement. Comparing everything added from here on, not just the
  // last entry, makes an extra utterance fail the test.
  size_t before = s().journal().size();
  s().key("Down");
  s().wait(1);
  s().key("Down");
  std::vector<Text> said(s().journal().begin() + static_cast<long>(before), s().journal().end());
  EXPECT_EQ(said,
            (std::vector<Text>{
                u"ｷﾞｮｳ11.ｷﾞｮｳﾊﾝｲ指定中．今のセルデータはa1．ｷﾞｮｳ10から11指定ずみ" + kEndMark,
                u"ｷﾞｮｳ12.ｷﾞｮｳﾊﾝｲ指定中．今のセルデータは山．ｷﾞｮｳ10から12指定ずみ" + kEndMark}));
  EXPECT_EQ(f().txtREC.Text(), u" 12");
}

TEST_F(RangeWindow, CtrlInsWritesTheClipFileAndEndsTheDesignation) {
  open();
  moveTo(2, 1);
  s().key("Shift+Down");
  s().key("Down");
  s().key("Right");
  s().key("Ctrl+Insert");
  s().settle();
  // The block is records 2 to 3 and items 1 to 2. After the numeric lines its cells follow record
  // by record, quoted, one to a line: a2, b2, then a3, b3.
  EXPECT_EQ(readHost("PIMCLip"),
            " 2 \r\n 2 \r\n 3 \r\n 2 \r\n 1 \r\n 2 \r\n\"a2\"\r\n\"b2\"\r\n\"a3\"\r\n\"b3\"\r\n");
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().rangeLastRecord, 0);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_FALSE(frmHANISlot().isLoaded());
  EXPECT_FALSE(sheetForm().LblMUSK.Visible());
  EXPECT_EQ(focused(), &f().txtinputbox);
}

TEST_F(RangeWindow, EnterTakesTypedBoundsWithinTheTable) {
  struct Case {
    Text bounds[4];
    long records[2];
    int items[2];
  };
  // The first two boxes bound the records, the last two the items. Bounds given in reverse are
  // sorted, so 5 and 2 become 2 to 5. Values outside the table are clamped: 99 to 12, -3 to 0.
  // Halves go to the even number: 2.5 gives 2, 3.5 gives 4.
  const Case cases[] = {
      {{u"5", u"2", u"7", u"3"}, {2, 5}, {3, 7}},
      {{u"99", u"abc", u"-3", u"20"}, {1, 12}, {0, 9}},
      {{u"0", u"", u"2.5", u"3.5"}, {1, 1}, {2, 4}},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.bounds[0]));
    moveTo(2, 1);
    s().key("Shift+Down");
    platform::ui::TextBox* boxes[] = {&hani().Text1, &hani().Text2, &hani().Text3, &hani().Text4};
    for (int i = 0; i < 4; ++i) s().call([&, i] { boxes[i]->setText(c.bounds[i]); });
    s().key("Enter");
    EXPECT_EQ(sheet().rangeKind, 1);
    EXPECT_EQ(sheet().rangeFirstRecord, c.records[0]);
    EXPECT_EQ(sheet().rangeLastRecord, c.records[1]);
    EXPECT_EQ(sheet().rangeFirstItem, c.items[0]);
    EXPECT_EQ(sheet().rangeLastItem, c.items[1]);
    // Enter keeps the range, so it is dropped by hand before the next case designates its own.
    s().call(dropRange);
  }
}

TEST_F(RangeWindow, LabelsReachTheirBoxesWhichTurnYellowWhileFocused) {
  open();
  moveTo(2, 1);
  s().key("Shift+Down");
  FrmHANI& form = hani();
  // Colours are written blue, green, red from the high byte down: 0xC0C0FF is a pale red and
  // 0x00FFFF is yellow.
  EXPECT_EQ(form.Text1.BackColor(), 0xC0C0FF);
  s().click(form.Label3);
  EXPECT_EQ(focused(), &form.Text3);
  EXPECT_EQ(form.Text3.BackColor(), 0x00FFFF);
  s().click(form.Label2);
  EXPECT_EQ(focused(), &form.Text2);
  EXPECT_EQ(form.Text3.BackColor(), 0xFFFFFF);
  EXPECT_EQ(form.Text2.BackColor(), 0x00FFFF);
  s().key("Esc");

  // The boxes of the other dimension of a record range take no focus.
  s().key("Alt+Down");
  // Label4 belongs to an item bound, which a record range does not use, so the focus stays on
  // Text5.
  s().click(hani().Label4);
  EXPECT_EQ(focused(), &hani().Text5);
}

TEST_F(RangeWindow, TheButtonsSayWhatTheyDo) {
  open();
  moveTo(2, 1);
  s().key("Shift+Down");
  s().wait(1);
  s().call([] { frmHANI().Command2.SetFocus(); });
  EXPECT_EQ(lastSaid(), u"ﾊﾝｲｼﾃｲ ｵﾜﾘ" + kEndMark);
  s().wait(1);
  s().call([] { frmHANI().Command1.SetFocus(); });
  EXPECT_EQ(lastSaid(), u"ﾊﾝｲｼﾃｲﾄﾘｹｼ(esc)" + kEndMark);
  s().wait(1);
  size_t before = s().journal().size();
  // With a button focused this key repeats the button's name, not the range read-out it gives
  // elsewhere in the window.
  s().key("Shift+PageDown");
  EXPECT_EQ(s().journal().size(), before + 1);
  EXPECT_EQ(lastSaid(), u"ﾊﾝｲｼﾃｲﾄﾘｹｼ(esc)" + kEndMark);
}

// Ctrl+Ins in a bound box copies its selection as the user's own clipboard text; Shift+Ins puts
// that text back.
TEST_F(RangeWindow, TheFormKeepsTheUsersOwnClipboardText) {
  open();
  moveTo(2, 1);
  s().key("Shift+Down");
  // Label1 leads to the first record bound, which holds 2; Home and Shift+End then select all of
  // it for the copy.
  s().click(hani().Label1);
  s().key("Home");
  s().key("Shift+End");
  s().key("Ctrl+Insert");
  EXPECT_EQ(speech().savedClipText, u"2");
  s().wait(1);
  // Speech comes between copy and paste to show that the user's text survives it.
  s().call([] {
    Text words = u"何か";
    talk(words);
  });
  s().key("Shift+Insert");
  EXPECT_EQ(s().host().clipboardText(), u"2");
}

}  // namespace
}  // namespace zob
