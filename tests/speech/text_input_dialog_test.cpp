// The text-input dialog: what it shows and says, what each way out returns, the spoken edits and
// keys of its box, the clipboard pair of Shift+Ins and Ctrl+Ins, and Ctrl+L through the item
// list.

#include "speech/text_input_dialog.h"

#include <functional>
#include <optional>

#include "platform/number/number.h"
#include "speech/frm_item_list.h"
#include "speech/speech_state.h"
#include "speech_test_fixture.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// The announcements expected below spell this prompt out, so a change here has to be made there
// too.
constexpr char16_t kPrompt[] = u"記録数を入力してください";

// A test opens the dialog with ask, drives it with keys or clicks while it waits, and reads the
// answer once it has closed.
class TextInputDialog : public SpeechTest {
 protected:
  // Asks on the program's thread; the dialog is then waiting. The answer arrives in `answer`.
  void ask(const platform::Variant& proposed) {
    answer.reset();
    // The proposed value is captured by copy because askText is still running when ask returns,
    // and a reference could then dangle.
    s().call([this, proposed] { answer = askText(kPrompt, u"記録の挿入", proposed); });
  }
  platform::ui::Control* focused() { return s().runtime().focusedControl(); }
  // The index is a journal size taken earlier. Clipboard texts set by a test enter the journal
  // too, not just speech.
  std::vector<Text> saidSince(size_t from) const {
    const auto& journal = session->journal();
    return {journal.begin() + static_cast<long>(from), journal.end()};
  }

  // Empty while the dialog waits, which keeps an unanswered question apart from the "" that
  // cancelling returns.
  std::optional<Text> answer;
};

TEST_F(TextInputDialog, ShowsThePromptTitleAndProposedTextAndSaysThemTwice) {
  s().wait(1);
  ask(u"10");
  FrmTin& f = frmTin();
  EXPECT_EQ(f.Caption(), u"記録の挿入");
  EXPECT_EQ(f.Label1.Caption(), kPrompt);
  EXPECT_EQ(f.Text1.Text(), u"10");
  EXPECT_EQ(focused(), &f.Text1);
  EXPECT_EQ(f.Text1.SelStart(), 2);
  // Once as the text is set, once as the box takes the focus after the activation's wait.
  const Text said = u"10。記録数を入力してください。｡.";
  // Counting from 0 also shows that nothing else was said since the session began.
  EXPECT_EQ(saidSince(0), (std::vector<Text>{said, said}));
  s().key("Enter");
  EXPECT_EQ(answer, u"10");
}

// Cancelling and confirming an empty box both return "", so a caller can't tell them apart.
TEST_F(TextInputDialog, ReturnsTheTypedTextOnOkAndNothingOnEveryOtherWayOut) {
  struct Case {
    const char* what;
    std::function<void(platform::host::Session&, FrmTin&)> act;
    Text expected;
  };
  std::vector<Case> cases = {
      {"typed text, Enter, kept untrimmed",
       [](auto& s, auto&) {
         // Backspace turns 12 into 1, and the typed text then makes "1 5 " with its last blank
         // kept.
         s.key("Backspace");
         s.type(u" 5 ");
         s.key("Enter");
       },
       u"1 5 "},
      {"a click on OK", [](auto& s, auto& f) { s.click(f.Command1); }, u"12"},
      {"Esc", [](auto& s, auto&) { s.key("Esc"); }, u""},
      {"Enter on cancel",
       [](auto& s, auto&) {
         // The first Tab goes from the box to OK and the second to cancel, so Enter presses
         // cancel.
         s.key("Tab");
         s.key("Tab");
         s.key("Enter");
       },
       u""},
      {"the window frame", [](auto& s, auto& f) { s.close(f); }, u""},
      {"OK on an empty box",
       [](auto& s, auto&) {
         s.key("Backspace");
         s.key("Backspace");
         s.key("Enter");
       },
       u""},
  };
  for (const Case& c : cases) {
    speech().inputResult = u"前の答え";  // an earlier answer must not come back
    ask(u"12");
    c.act(s(), frmTin());
    EXPECT_EQ(answer, c.expected) << c.what;
    EXPECT_EQ(speech().inputResult.text(), c.expected) << c.what;
    EXPECT_FALSE(frmTinSlot().isLoaded()) << c.what;
  }
}

TEST_F(TextInputDialog, TakesNumbersAsTheirText) {
  // Title and proposed value are numbers here; 0.5 appears without a zero before the point, and
  // the answer comes back as that same text.
  s().call([this] { answer = askText(u"間隔", 2, 0.5); });
  EXPECT_EQ(frmTin().Caption(), u"2");
  EXPECT_EQ(frmTin().Text1.Text(), u".5");
  s().key("Enter");
  EXPECT_EQ(answer, u".5");
}

TEST_F(TextInputDialog, SpeaksEachChangeAndKeyOfTheBoxAndItsButtons) {
  ask(u"12");
  struct Step {
    const char* key;
    Text said;
  };
  // The steps build on one another in a single dialog: 3 is added to the proposed 12, Left puts
  // the caret before that 3, and each Tab moves on to the next button.
  std::vector<Step> steps = {
      {"3", u"123。記録数を入力してください。｡."},
      {"Left", u"3。｡."},
      {"Shift+PageDown", u"123ﾃｷｽﾄﾎﾞｯｸｽ 記録数を入力してください。｡."},
      {"Ctrl+Shift+A", u"記録の挿入。｡."},
      {"Tab", u""},  // the buttons say nothing on taking the focus
      {"Ctrl+Shift+S", u"OKOKｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {"Tab", u""},
      {"Shift+PageDown", u"ｷｬﾝｾﾙｷｬﾝｾﾙｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
  };
  for (const Step& step : steps) {
    s().wait(1);
    const size_t before = session->journal().size();
    s().key(step.key);
    // A silent key leaves the previous announcement last in the journal, so lastSaid alone would
    // report the wrong step; an unchanged size counts as "".
    Text said = session->journal().size() > before ? lastSaid() : Text();
    EXPECT_EQ(said, step.said) << step.key;
  }
  s().key("Esc");
}

TEST_F(TextInputDialog, ChangesWithinThePacingIntervalAreSilent) {
  ask(u"");
  // This separates the typing from the opening announcement, so that the first letter is heard and
  // just b and c fall within the interval.
  s().wait(1);
  const size_t before = session->journal().size();
  s().type(u"abc");
  EXPECT_EQ(saidSince(before), (std::vector<Text>{u"a。記録数を入力してください。｡."}));
  s().key("Esc");
}

TEST_F(TextInputDialog, PastesTheUsersOwnClipboardTextWithSpeechOnOnly) {
  session->host().setClipboardText(u"自分の");
  ask(u"");  // its speech keeps the user's text apart
  s().key("Shift+Insert");
  EXPECT_EQ(frmTin().Text1.Text(), u"自分の");
  s().key("Esc");

  speech().speechMode = 0;
  // The text ends like an announcement, yet with speech off it is pasted unchanged.
  session->host().setClipboardText(u"最後の読み上げ。｡.");
  ask(u"");
  s().key("Shift+Insert");
  EXPECT_EQ(frmTin().Text1.Text(), u"最後の読み上げ。｡.");
  s().key("Esc");
}

TEST_F(TextInputDialog, CopyingFromTheBoxMakesTheUsersOwnClipboardText) {
  ask(u"山田太郎");
  s().key("Shift+Home");
  s().key("Ctrl+Insert");
  // The saved text is checked because a later announcement may replace what the clipboard holds.
  EXPECT_EQ(speech().savedClipText, u"山田太郎");
  s().key("Esc");
}

class TextInputItemList : public TextInputDialog {
 protected:
  void SetUp() override {
    // The base set-up starts a fresh program, so the items are filled in after it.
    TextInputDialog::SetUp();
    StorageState& st = storage();
    st.itemCount = 6;
    // Entry 0 is filled as well, giving the seven rows that the list shows for an itemCount of 6.
    for (int i = 0; i <= st.itemCount; ++i) {
      st.itemName[i] = u"項目" + platform::CStr(i);
      st.itemWidth[i] = 10;
      st.itemAlign[i] = u"L";
    }
  }
};

TEST_F(TextInputItemList, CtrlLPutsTheChosenItemNumberInPlaceOfTheText) {
  ask(u"12");
  s().key("Ctrl+L");
  FrmItemList& list = frmItemList();
  EXPECT_EQ(s().runtime().modalForm(), &list);
  EXPECT_EQ(list.Caption(), u"項目一覧");
  EXPECT_EQ(list.List1.ListCount(), 7);
  EXPECT_EQ(focused(), &list.List1);
  // No row is chosen at first: the first Down lands on row 0 and the sixth on row 5, the number
  // written to the box.
  for (int i = 0; i < 6; ++i) s().key("Down");
  // The wait lets the announcement of the changed box pass the pacing.
  s().wait(1);
  s().key("Enter");
  EXPECT_FALSE(frmItemListSlot().isLoaded());
  EXPECT_EQ(speech().dialogAnswer, 0);
  EXPECT_EQ(frmTin().Text1.Text(), u"5");
  EXPECT_EQ(session->journal().front(), u"12。記録数を入力してください。｡.");
  EXPECT_EQ(lastSaid(), u"5。記録数を入力してください。｡.");
  EXPECT_EQ(focused(), &frmTin().Text1);
  s().key("Enter");
  EXPECT_EQ(answer, u"5");
}

TEST_F(TextInputItemList, LeavingTheListWritesNothingOrMinusOneWithoutAChoice) {
  ask(u"12");
  s().key("Ctrl+L");
  s().key("Down");
  s().key("Esc");
  // dialogAnswer is 0 here just as after a choice; what tells the two apart is the text in the
  // box.
  EXPECT_EQ(speech().dialogAnswer, 0);
  EXPECT_EQ(frmTin().Text1.Text(), u"12");
  s().key("Ctrl+L");
  s().close(frmItemList());
  EXPECT_EQ(speech().dialogAnswer, 0);
  EXPECT_EQ(frmTin().Text1.Text(), u"12");
  // The row reached on the first visit is not remembered: Enter finds no choice and writes -1, not
  // 0.
  s().key("Ctrl+L");
  s().key("Enter");
  EXPECT_EQ(frmTin().Text1.Text(), u"-1");
  s().key("Esc");
}

}  // namespace
}  // namespace zob
