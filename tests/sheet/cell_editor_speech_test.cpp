// What releasing a key in the cell input box says: the reading keys, the caret and selection
// readings, and the keys that stay silent. Each key is pressed, held a second and released, so
// that the speech of its key-down (a cursor move, a typed character) cannot pace out the release.

#include "sheet/cell_editor_speech.h"

#include <optional>

#include "cell_editor_fixture.h"
#include "editing/frm_spitem.h"
#include "sheet/status_boxes.h"
#include "speech/speech.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using CellEditorSpeech = CellEditorTest;
using Speech = std::optional<Text>;

const std::vector<Bytes> kData = {
    "     1" + platform::toBytes(u"山田") + "      " + Bytes(18, ' ') + "85",
    "     2ab",
    "     3",
};

constexpr char16_t kEmptyBoxHint[] =
    u"ｲﾏ ﾆｭｳﾘｮｸﾎﾞｯｸｽﾆﾜ ｹﾞﾝｺｳｶﾞｱﾘﾏｾﾝ。CRﾀﾞｹｦﾀﾀｸﾄ ｷｿﾞﾝﾃﾞｰﾀﾜ ｶｷｶﾜﾗﾅｲﾃﾞ、ｼﾞｺｳﾓｸﾆ "
    u"ｶｷｺﾐｺｳﾓｸｶﾞ ｲﾄﾞｳｼﾏｽ";
constexpr char16_t kSelectionHint[] = u"ﾆｭｳﾘｮｸﾎﾞｯｸｽﾅｲｹﾞﾝｺｳｦ ﾖﾐｱｹﾞﾏｼﾀ､ｵﾄｺｺﾞｴﾜ ｾﾝﾀｸｻﾚﾀ ﾃｷｽﾄﾌﾞﾃﾞｽ";
constexpr char16_t kSelected[] = u"。ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.ｶｰｿﾙﾜ ﾖﾐｱｹﾞｹﾞﾝｺｳﾉ ";

// The cell box in a given state on a given cell.
struct BoxState {
  long record = 1;
  int item = 1;
  Text text{};
  int selStart = 0;
  int selLength = 0;
};

class ReadingKeys : public CellEditorSpeech {
 protected:
  void SetUp() override {
    CellEditorSpeech::SetUp();
    open(kData);
  }

  // Moves the cursor as a jump does (the status boxes follow) and fills the box.
  void prepare(const BoxState& state) {
    goTo(state.record, state.item);
    s().call([this, state] {
      updateStatusBoxes(state.record, state.item, u"");
      platform::ui::TextBox& box = mainWindow().txtinputbox;
      box.setText(state.text);
      box.setSelStart(state.selStart);
      box.setSelLength(state.selLength);
    });
    s().wait(1);
  }

  // What the release of `key` says: nothing, or the one text it puts on the clipboard.
  Speech release(const char* key) {
    s().down(key);
    s().wait(1);
    size_t before = s().journal().size();
    s().up(key);
    const auto& journal = s().journal();
    EXPECT_LE(journal.size(), before + 1) << "one release, one speech";
    if (journal.size() == before) return std::nullopt;
    Text said = journal.back();
    EXPECT_TRUE(said.ends_with(kSpeechEndMark));
    return said.substr(0, said.size() - std::u16string_view(kSpeechEndMark).size());
  }
};

TEST_F(ReadingKeys, EveryReadingKeyAnswersOnRelease) {
  struct Case {
    const char* key;
    BoxState state;
    Speech said;
  };
  const Text fileWords = u"T:" + storage().filePath + u"。ｷﾛｸｽｳ3。.ﾋｮｳﾒﾓtest";
  const Case cases[] = {
      // bytes left, or the selection in its context
      {"Shift+PageDown", {}, Text(u" ざん10バイト") + kEmptyBoxHint},
      {"Ctrl+Shift+S", {.text = u"ab"}, u"ab ざん8バイト"},
      {"Shift+PageDown", {.text = u"山田"}, u"山田 ざん6バイト"},
      {"Shift+PageDown",
       {.text = u"abcd", .selStart = 1, .selLength = 2},
       Text(u"abc。d､") + kSelectionHint},
      {"Ctrl+Shift+S",
       {.text = u"abcd", .selStart = 0, .selLength = 4},
       Text(u"abcd。､") + kSelectionHint},
      // the cell as stored, whatever the box holds
      {"Ctrl+PageDown", {.text = u"xy"}, u"山田。ｲﾏﾉ ｺｳﾓｸﾉ ｷｿﾞﾝﾃﾞｰﾀｦ ﾖﾐｱｹﾞﾏｼﾀ"},
      {"Ctrl+Shift+D", {.record = 2, .item = 2}, u"ｲﾏﾉ ｺｳﾓｸ ﾜ ﾐｷﾆｭｳﾃﾞｽ"},
      {"Ctrl+Shift+D", {.record = 4, .item = 1}, u"ｲﾏﾉ ｺｳﾓｸ ﾜ ﾐｷﾆｭｳﾃﾞｽ"},
      // the item, the record, the file
      {"Ctrl+PageUp", {}, u"ｺｳﾓｸ1,氏名。L。ｺｳﾓｸﾊﾊﾞ10"},
      {"Ctrl+Shift+R", {.record = 2, .item = 2}, u"ｺｳﾓｸ2,点数。R。ｺｳﾓｸﾊﾊﾞ20"},
      {"Shift+PageUp", {.record = 2}, u"ｷﾞｮｳ2"},
      {"Ctrl+Shift+W", {.record = 3}, u"ｷﾞｮｳ3"},
      {"Ctrl+Shift+PageUp", {}, fileWords},
      {"Ctrl+Shift+Q", {.record = 4}, fileWords},  // the new line is not in the file yet
      // the table's cell and record
      {"Alt+N", {.text = u"xy"}, u"山田      。ギョウ1 項目1氏名"},
      {"Alt+M", {.record = 2}, u"ギョウ2 2ab"},
      {"Alt+G", {}, u"常時表示項目はありません"},
      // the caret
      {"F12", {.text = u"abc"}, u"先頭ぎょう1もじめキャレットabc"},
      {"F12", {.text = u"abc", .selStart = 3}, u"4もじめabcキャレット"},
      {"F12",
       {.item = 2, .text = u"abcdefghijklmn", .selStart = 12},
       u"13もじめcdefghijklキャレットmn"},
      {"Right", {.text = u"山田"}, u"田"},
      {"Left", {.text = u"山田", .selStart = 2}, u"田"},
      {"Shift", {.text = u"ab"}, u"ab"},
      {"Shift", {}, u"ブランク"},
      // keys that only move, and keys without a reading
      {"Left", {.item = 2}, std::nullopt},
      {"Down", {}, std::nullopt},
      {"Ctrl+Shift+Z", {.text = u"ab"}, std::nullopt},
      // at the start it selects nothing: only the release of the Shift key reads the box
      {"Shift+Left", {.text = u"ab"}, u"ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " on " + platform::toUtf8(c.state.text));
    prepare(c.state);
    EXPECT_EQ(release(c.key), c.said);
  }
}

TEST_F(ReadingKeys, TheAlwaysShownItemIsReadFromItsWindow) {
  prepare({});
  s().call([] {
    sheet().alwaysShownItem = 2;
    frmSPITEM().setCaption(u"常時表示:点数(二十文字を越える長い見出しです)");
    frmSPITEM().Label1.setCaption(u"85");
  });
  EXPECT_EQ(release("Alt+G"), Text(u"85。常時表示:点数(二十文字を越える長い見出"));
}

TEST_F(ReadingKeys, TheEntryItemReadingReadsTheMainWindowLabels) {
  prepare({});
  s().call([this] {
    mainWindow().Label11.setCaption(u"1/2");
    mainWindow().Label13.setCaption(u"     1");
    mainWindow().Label8.setCaption(u" 制限字数: 4 ");
  });
  EXPECT_EQ(release("Ctrl+Shift+PageDown"), Text(u"ｷﾆｭｳｺｳﾓｸわ1/2.IDｺｳﾓｸ.     1.制限字数: 4"));
  s().wait(1);
  EXPECT_EQ(release("Ctrl+Shift+E"), Text(u"ｷﾆｭｳｺｳﾓｸわ1/2.IDｺｳﾓｸ.     1.制限字数: 4"));
}

// The direction word compares the selection with the one the previous Shift+arrow left; a
// release that finds no selection forgets it.
TEST_F(ReadingKeys, TheSelectionReadingTellsWhichEndTheCaretIsOn) {
  prepare({.text = u"abc", .selStart = 3});
  EXPECT_EQ(release("Shift+Left"), Text(u"c") + kSelected + u" ﾊｼﾞﾒﾆ ｱﾘﾏｽ");
  EXPECT_EQ(release("Shift+Left"), Text(u"bc") + kSelected + u" ﾊｼﾞﾒﾆ ｱﾘﾏｽ");
  EXPECT_EQ(release("Shift+Right"), Text(u"c") + kSelected + u" ﾊｼﾞﾒﾆ ｱﾘﾏｽ");
  // the selection is gone: only the release of the Shift key reads the box
  EXPECT_EQ(release("Shift+Right"), Text(u"abc"));
  EXPECT_EQ(release("Shift+Left"), Text(u"c") + kSelected + u" ﾊｼﾞﾒﾆ ｱﾘﾏｽ");
}

TEST_F(ReadingKeys, ASelectionGrownRightwardsKeepsTheCaretAtItsEnd) {
  prepare({.text = u"abc"});
  EXPECT_EQ(release("Shift+Right"), Text(u"a") + kSelected + u" ｵﾜﾘﾆ ｱﾘﾏｽ");
  EXPECT_EQ(release("Shift+Right"), Text(u"ab") + kSelected + u" ｵﾜﾘﾆ ｱﾘﾏｽ");
  EXPECT_EQ(release("Shift+Left"), Text(u"a") + kSelected + u" ｵﾜﾘﾆ ｱﾘﾏｽ");
}

// Space on an empty box lifts the input limit for the moment and leaves its blank in the box;
// the next Space or End brings the limit back, and on release the lone blank goes, silently,
// with speech on or off.
TEST_F(ReadingKeys, ALoneBlankIsDroppedSilentlyWhenTheInputLimitComesBack) {
  for (int mode : {2, 0}) {
    for (const char* key : {"Space", "End"}) {
      SCOPED_TRACE(std::string(key) + " in reading mode " + std::to_string(mode));
      s().call([mode] {
        sheet().inputLimit = 4;
        speech().speechMode = mode;
      });
      prepare({.text = u""});
      s().key("Space");
      ASSERT_EQ(sheet().inputLimit, 0) << "the limit is lifted";
      EXPECT_EQ(box(), u" ") << "the lifting blank stays while no limit holds";
      // Space would type a second blank: it comes back to the box it found empty.
      if (std::string(key) == "Space") s().call([this] { mainWindow().txtinputbox.setText(u""); });
      s().down(key);
      s().wait(1);
      size_t before = s().journal().size();
      s().up(key);
      EXPECT_EQ(sheet().inputLimit, 4);
      EXPECT_EQ(box(), u"");
      EXPECT_EQ(s().journal().size(), before);
    }
  }
}

TEST_F(ReadingKeys, WithoutAnInputLimitTheBlankStays) {
  prepare({.text = u" ", .selStart = 1});
  release("End");
  EXPECT_EQ(box(), u" ");
}

TEST_F(ReadingKeys, NothingIsReadWithSpeechOffOrTooSoonAfterTheLastSpeech) {
  const char* keys[] = {"Shift+PageDown",
                        "Ctrl+Shift+S",
                        "Ctrl+PageDown",
                        "Ctrl+Shift+D",
                        "Ctrl+Shift+PageDown",
                        "Ctrl+Shift+E",
                        "Ctrl+PageUp",
                        "Ctrl+Shift+R",
                        "Shift+PageUp",
                        "Ctrl+Shift+W",
                        "Ctrl+Shift+PageUp",
                        "Ctrl+Shift+Q",
                        "Alt+N",
                        "Alt+M",
                        "Alt+G",
                        "F12",
                        "Right",
                        "Shift",
                        "Shift+Left"};
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    prepare({.text = u"ab", .selStart = 1});
    s().call([] { speech().speechMode = 0; });
    EXPECT_EQ(release(key), std::nullopt);
    s().call([] { speech().speechMode = 2; });
    prepare({.text = u"ab", .selStart = 1});
    s().down(key);
    s().wait(1);
    s().call([] { speech().lastTalkTime = platform::Timer() - 0.1; });
    double last = speech().lastTalkTime;
    size_t before = s().journal().size();
    s().up(key);
    EXPECT_EQ(s().journal().size(), before);
    EXPECT_EQ(speech().lastTalkTime, last);
  }
}

TEST(CellCaret, APastedLineBreakBoundsTheReadingToTheCaretsLine) {
  EXPECT_EQ(describeCellCaret(u"abc\r\ndefg", 7), u"3もじめdeキャレットfg");
  EXPECT_EQ(describeCellCaret(u"abc\r\ndefg", 2), u"3もじめabキャレットc");
  EXPECT_EQ(describeCellCaret(u"abc\r\ndefg", 0), u"先頭ぎょう1もじめキャレットabc");
}

TEST(BytesLeft, AnOverfullBoxKeepsTheMinusSign) {
  SpeechState marks;
  EXPECT_EQ(describeBytesLeft({u"山田太郎", 0, 0}, 6, marks), u"山田太郎 ざん-2バイト");
}

}  // namespace
}  // namespace zob
