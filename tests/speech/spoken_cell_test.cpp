// Alt+N and Alt+M: the current cell and record as the cache holds them, and the other keys every
// form shares, on the main window and in the message dialog.

#include "../sheet/cell_editor_fixture.h"
#include "sheet/key_guides.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "speech/text_input_dialog.h"

namespace zob {
namespace {

using SpokenCell = CellEditorTest;

// Each announcement is the cell's text padded to the item's width, then the line and the item with
// its number and name. Item 1 is ten columns wide and a kanji takes two, so 山田 is followed by six
// blanks. A cell with nothing in it is said as ブランク.
TEST_F(SpokenCell, AltNSpeaksTheCellWithItsPlace) {
  struct Case {
    long record;
    int item;
    Text said;
  };
  const Case cases[] = {
      {1, 0, u"     1。ギョウ1 項目0ID。｡."},        // right-aligned: its blanks are said
      {1, 1, u"山田      。ギョウ1 項目1氏名。｡."},  // the blanks that fill the item too
      {2, 2, u"ブランク。ギョウ2 項目2点数。｡."},
      {3, 1, u"ブランク。ギョウ3 項目1氏名。｡."},  // the new line after the last record
  };
  open({"     1" + platform::toBytes(u"山田"), "     2"});
  for (const Case& c : cases) {
    goTo(c.record, c.item);
    // Automatic speech is paced, so without this wait the key could fall too close to the previous
    // announcement and stay silent.
    s().wait(1);
    s().key("Alt+N");
    EXPECT_EQ(lastSaid(), c.said);
  }
}

// With range kinds 0 and 2 the whole record is said without its outer blanks. Kinds 1 and 3 say
// just the designated items, blanks kept, and add a closing phrase.
TEST_F(SpokenCell, AltMSpeaksTheRecordOrTheDesignatedItemsOfIt) {
  struct Case {
    const char* name;
    long record;
    int rangeKind;
    Text said;
  };
  const Text items = u"山田" + Text(26, u' ');  // items 1 and 2 with their blanks
  const Case cases[] = {
      {"no range", 1, 0, u"ギョウ1 1山田。｡."},
      {"a record range", 1, 2, u"ギョウ1 1山田。｡."},
      {"items 2 back to 1", 1, 3, u"ギョウ1 " + items + u"ｺｳﾓｸﾊﾝｲ指定ｱﾘ。｡."},
      {"a cell block", 1, 1, u"ギョウ1 " + items + u"ｺｳﾓｸﾊﾝｲ指定ｱﾘ。｡."},
      {"the new line", 2, 0, u"ギョウ2 。｡."},
  };
  open({"     1" + platform::toBytes(u"山田")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    goTo(c.record, 0);
    // The bounds are set for every case, so the first two cases also show that kinds 0 and 2
    // ignore them. They run backwards, 2 to 1, yet item 1 is said before item 2.
    s().call([&c] {
      sheet().rangeKind = c.rangeKind;
      sheet().rangeFirstItem = 2;
      sheet().rangeLastItem = 1;
    });
    s().wait(1);
    s().key("Alt+M");
    EXPECT_EQ(lastSaid(), c.said);
  }
}

// The three typed letters are said with seven blanks, filling the item's ten columns, though the
// edit is still pending.
TEST_F(SpokenCell, AnEditNotYetWrittenIsHeard) {
  open({"     1"});
  s().key("Right");
  s().type(u"abc");
  s().key("Ctrl+Left");
  s().wait(1);
  s().key("Alt+N");
  EXPECT_EQ(lastSaid(), u"abc       。ギョウ1 項目1氏名。｡.");
}

TEST_F(SpokenCell, IsPacedAndSilentWithSpeechOff) {
  open({"     1"});
  s().key("Alt+N");
  // This count is the baseline for both halves: the next two keys come too soon after the first
  // announcement. Later the one-second wait rules out pacing, leaving speechMode 0 as the cause of
  // the silence.
  size_t said = s().journal().size();
  s().key("Alt+N");
  s().key("Alt+M");
  EXPECT_EQ(s().journal().size(), said);
  s().call([] { speech().speechMode = 0; });
  s().wait(1);
  s().key("Alt+N");
  s().key("Alt+M");
  EXPECT_EQ(s().journal().size(), said);
}

TEST_F(SpokenCell, OtherModifiersAreNotTheCommonKeys) {
  open({"     1"});
  size_t said = s().journal().size();
  for (const char* key : {"Ctrl+Alt+A", "Alt+Shift+N", "Ctrl+N", "Alt+Shift+M"}) {
    s().wait(1);
    s().key(key);
  }
  // The last release of a chord with Shift is the Shift key's own, which reads the empty cell box.
  const auto& journal = s().journal();
  // Any cell or record announcement would carry its place and so differ from this text; adding
  // nothing at all passes too.
  for (size_t i = said; i < journal.size(); ++i) EXPECT_EQ(journal[i], u"ブランク。｡.");
}

TEST_F(SpokenCell, InTheMessageDialogAltNSpeaksTheTablesCell) {
  open({"     1"});
  s().call([] { msgOK(u"確認", u"題"); });
  s().wait(1);
  s().key("Alt+N");
  EXPECT_EQ(lastSaid(), u"     1。ギョウ1 項目0ID。｡.");
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), u"題。確認。okならCRを叩いてください。。｡.");
  s().key("Enter");
}

TEST_F(SpokenCell, TheQuestionsAndTheTextInputAnswerAltNWithTheTablesCell) {
  open({"     1"});
  const std::function<void()> questions[] = {[] { askCMsg(u"消しますか"); },
                                             [] { askOkCancel(u"消去します", u"確認"); },
                                             [] { askText(u"数", u"入力", u""); }};
  for (const auto& ask : questions) {
    s().call(ask);
    s().wait(1);
    s().key("Alt+N");
    EXPECT_EQ(lastSaid(), u"     1。ギョウ1 項目0ID。｡.");
    // Esc ends the open dialog before the next question is asked.
    s().key("Esc");
  }
}

TEST_F(SpokenCell, TheKeyGuidesAndTheProgressDialogAnswerAltNAndAltM) {
  open({"     1"});
  // The list names the base type because the two addresses have different form types, from which
  // no common element type could be deduced.
  for (platform::ui::Form* form :
       std::initializer_list<platform::ui::Form*>{&frmALT(), &frmDOE()}) {
    SCOPED_TRACE(form->name());
    s().call([form] { form->Show(); });
    s().wait(1);
    s().key("Alt+N");
    EXPECT_EQ(lastSaid(), u"     1。ギョウ1 項目0ID。｡.");
    s().wait(1);
    s().key("Alt+M");
    EXPECT_EQ(lastSaid(), u"ギョウ1 1。｡.");
    s().call([form] { form->Unload(); });
  }
}

TEST_F(SpokenCell, ShiftInsWithSpeechOffPastesWhateverTheClipboardHolds) {
  writeHost("pimTalk", " 0 \r\n");
  open({"     1"});
  s().call([] { speech().savedClipText = u"mine"; });
  // The clipboard and the saved text differ, so the box shows which of them was pasted.
  s().host().setClipboardText(u"zz");
  s().key("Right");
  s().key("Shift+Insert");
  EXPECT_EQ(box(), u"zz");
}

}  // namespace
}  // namespace zob
