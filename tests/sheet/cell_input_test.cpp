// The cell input box: the store at the item's width or the input limit, Enter, and what a change
// says.

#include "cell_editor_fixture.h"
#include "sheet/cell_editor.h"
#include "speech/character_names.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

using CellInput = CellEditorTest;

TEST(CutToItemWidth, CutsTwoBytesAtATimeAndNeverLeavesHalfACharacter) {
  struct Case {
    Text input;
    int width;
    Text text;
    int cuts;
  };
  const Case cases[] = {
      {u"abc", 10, u"abc", 0},
      {u"abcdefghiあ", 10, u"abcdefghi", 1},
      {u"abcdefghijklmn", 10, u"abcdefghij", 2},
      {u"aaaaaaaaあb", 10, u"aaaaaaaa ", 1},  // the cut would keep the lead byte of あ
      {u"あいう", 1, u"", 3},
      // No width may keep the cut going for ever.
      {u"ab", 0, u"", 1},
      {u"ab", -5, u"", 1},
      {u"", -5, u"", 0},
  };
  for (const Case& c : cases) {
    CutInput cut = cutToItemWidth(c.input, c.width);
    EXPECT_EQ(cut.text, c.text) << platform::toUtf8(c.input);
    EXPECT_EQ(cut.cuts, c.cuts) << platform::toUtf8(c.input);
  }
}

TEST_F(CellInput, TypingPastTheWidthStoresTheFittingTextOnceAndMovesOn) {
  open({"     1", "     2"});
  s().key("Right");
  s().type(u"abcdefghi");
  EXPECT_EQ(cursorItem(), 1);
  s().type(u"あ");
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(cursorItem(), 2);
  EXPECT_EQ(box(), u"");
  EXPECT_EQ(cachedCurrent(), record("     1abcdefghi"));  // item 2 untouched
  s().key("Down");
  EXPECT_EQ(fileRecord(1), record("     1abcdefghi"));
  EXPECT_EQ(fileRecord(2), record("     2"));
}

TEST_F(CellInput, TypingExactlyToTheWidthStoresWithoutABeep) {
  open({"     1"});
  s().key("Right");
  s().type(u"山田花子ab");
  EXPECT_EQ(beeps(), 0);
  EXPECT_EQ(cursorItem(), 2);
  EXPECT_EQ(cachedCurrent(), record("     1" + platform::toBytes(u"山田花子ab")));
}

TEST_F(CellInput, AnOverlongTextPutIntoTheBoxLeavesNoStrayByteInTheFile) {
  open({"     1"});
  s().key("Right");
  s().call([] { form1().txtinputbox.setText(u"aaaaaaaaあb"); });
  EXPECT_EQ(beeps(), 1);
  s().key("Down");
  EXPECT_EQ(fileRecord(1), record("     1aaaaaaaa"));
}

TEST_F(CellInput, EnterAndTheArrowsStoreOrKeepAsTheyShould) {
  struct Case {
    const char* name;
    Text typed;
    const char* key;
    Bytes stored;  // record 1 in the file afterwards
    long record;   // the cursor afterwards
    int item;
  };
  const Case cases[] = {
      {"text, Enter", u"xy", "Enter", "     1xy", 1, 2},
      {"text, Down", u"xy", "Down", "     1xy", 2, 1},
      {"blanks, Enter", u"  ", "Enter", "     1", 1, 2},
      {"blanks, Down", u"  ", "Down", "     1山田", 2, 1},
      {"nothing, Enter", u"", "Enter", "     1山田", 1, 2},
      {"text, Up", u"xy", "Up", "     1xy", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open({"     1山田", "     2"});
    s().key("Right");
    s().type(c.typed);
    s().key(c.key);
    EXPECT_EQ(cursorRecord(), c.record);
    EXPECT_EQ(cursorItem(), c.item);
    if (cursorRecord() == 1) s().key("Down");
    EXPECT_EQ(fileRecord(1), record(c.stored));
    EXPECT_EQ(fileRecord(2), record("     2"));
  }
}

TEST_F(CellInput, TheInputLimitCountsTrimmedBytes) {
  open({"     1"});
  s().call([] { sheet().inputLimit = 3; });
  s().key("Right");
  // A leading blank would go: the release of Space drops a lone blank under an input limit.
  s().type(u"ab ");
  EXPECT_EQ(cursorItem(), 1);
  s().type(u"c");
  EXPECT_EQ(cursorItem(), 2);
  EXPECT_EQ(box(), u"");
  EXPECT_EQ(beeps(), 0);
  s().key("Down");
  EXPECT_EQ(fileRecord(1), record("     1ab c"));
}

TEST_F(CellInput, TheInputLimitAlsoStoresAtTheWidthWithoutCutting) {
  open({"     1"});
  s().call([] { sheet().inputLimit = 200; });
  // The ID item holds 6 bytes: the store fits the last six.
  s().call([] { form1().txtinputbox.setText(u"1234567"); });
  EXPECT_EQ(cursorItem(), 1);
  EXPECT_EQ(beeps(), 0);
  EXPECT_EQ(cachedCurrent(), record("234567"));
}

TEST_F(CellInput, ACharacterAddedIsSpokenByItsNameAndPastedTextAsItIs) {
  open({"     1"});
  s().key("Right");
  s().wait(1);
  s().type(u"a");
  EXPECT_EQ(lastSaid(), charReading(u"a") + u" ざん9バイト。｡.");
  size_t said = s().journal().size();
  s().type(u"b");  // within the pacing interval: never said
  s().wait(1);
  EXPECT_EQ(s().journal().size(), said);
  s().call([] { form1().txtinputbox.setSelStart(2); });
  s().call([] { form1().txtinputbox.setSelText(u"xyz"); });
  EXPECT_EQ(lastSaid(), u"xyz ざん5バイト。｡.");
}

// The texts printed in the standard sheet's current-cell box since it was last cleared.
std::vector<Text> printedInCellBox() {
  std::vector<Text> texts;
  for (const platform::ui::DrawEntry& entry : frmSHEET().Picture2.entries())
    texts.push_back(entry.text);
  return texts;
}

TEST_F(CellInput, TheSheetsCellBoxEchoesTheInputAndEscShowsTheStoredCellAgain) {
  open({"     1" + platform::toBytes(u"山田")});
  s().key("Right");
  s().type(u"ab");
  EXPECT_EQ(frmSHEET().Picture2.BackColor(), 0xC0FFFFu);
  EXPECT_EQ(printedInCellBox(), std::vector<Text>{u"ab"});
  s().key("Esc");
  EXPECT_EQ(printedInCellBox(), std::vector<Text>{u"山田      "});
}

TEST_F(CellInput, OnArrivalTheBoxIsAsWideAsTheItemWithinTheWindow) {
  open({"     1"});
  Form1& main = mainWindow();
  s().key("Ctrl+Right");  // item 2: 20 bytes
  s().call([] { form1().setWidth(2400); });
  s().click(main.Label2);  // the record box takes the focus
  s().call([] { form1().txtinputbox.SetFocus(); });
  EXPECT_EQ(main.txtinputbox.Width(), 2400 - main.txtinputbox.Left() - 200);
  s().call([] { form1().setWidth(9600); });
  s().click(main.Label2);
  s().call([] { form1().txtinputbox.SetFocus(); });
  EXPECT_EQ(main.txtinputbox.Width(), 20 * 136);
}

TEST_F(CellInput, WithSpeechOffNothingIsSaid) {
  writeHost("pimTalk", " 0 \r\n");
  open({"     1"});
  size_t said = s().journal().size();
  s().key("Right");
  s().type(u"abc");
  s().key("Enter");
  EXPECT_EQ(s().journal().size(), said);
}

// Items ID (6), A (240) and B (10): B starts at byte 247 and has 8 bytes of room in the record.
// A longer text is refused by every key that would store it, and nothing moves.
TEST_F(CellInput, TextPastTheRecordsDataIsStoredByNoKey) {
  for (const char* key : {"Enter", "Down", "Up", "Ctrl+Down", "PageDown", "Ctrl+Left"}) {
    SCOPED_TRACE(key);
    writeHost("Kt.txt", definitionBytes({u"100  ' 0,,, 2", u"1000 'ID,R", u"1001 'A,L",
                                         u"1002 'B,L", u"2000 ' 6", u"2001 ' 240", u"2002 ' 10"}));
    writeHost("t.txt", record("     1") + record("     2"));
    begin(u"t.txt");
    goTo(1, 2);
    s().call([] { form1().txtinputbox.setText(u"abcdefghi"); });
    int before = beeps();
    s().key(key);
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_EQ(box(), u"abcdefghi");
    EXPECT_EQ(cursorRecord(), 1);
    EXPECT_EQ(cursorItem(), 2);
    EXPECT_EQ(cachedCurrent(), record("     1"));
  }
}

// Widths adding up to 256 are accepted at open, so the last item reaches past the record's 254
// data bytes: what is typed beyond them beeps and stays in the box instead of vanishing.
TEST(CellInputScenario, TextPastTheRecordsDataBeepsAndStaysInTheBox) {
  zob_test::expectGoldenRun("widths_to_256", "t.txt");
}

}  // namespace
}  // namespace zob
