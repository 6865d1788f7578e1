// The repeat dialog: Enter says the handed-over summary again, paced; Esc empties it and lets
// the opener go on; Ctrl+Shift+A and the buttons' own keys speak the form and its buttons.

#include "speech/frm_repeat.h"
#include "speech_test_fixture.h"

namespace zob {
namespace {

class RepeatDialog : public SpeechTest {
 protected:
  // Shows the dialog as a statistics run does; `returned` turns true when the opener goes on.
  void open(const Text& summary) {
    s().call([this, summary] {
      speech().handoverText = summary;
      frmRepeat().Show(platform::ui::vbModal);
      returned = true;
    });
  }
  bool returned = false;
};

TEST_F(RepeatDialog, EnterRepeatsTheSummaryAndEscClosesIt) {
  open(u"平均 12.5。再度読み上げはリターンキーを、不要の場合はキャンセルを。");
  FrmRepeat& f = frmRepeat();
  EXPECT_EQ(s().runtime().modalForm(), &f);
  EXPECT_EQ(f.Caption(), u"結果読み上げ");
  EXPECT_EQ(f.Label1.Caption(),
            u"計算が終了しています。読み上げボタン(CR)で読み上げが繰り返します。終了ボタンでKEKKA."
            u"TXTが表示されます");
  EXPECT_EQ(lastSaid(), u"再読み上げ(CR)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.");
  const Text repeated = u"平均 12.5。再度読み上げはリターンキーを、不要の場合はキャンセルを。。｡.";
  for (int time = 0; time < 2; ++time) {
    s().wait(1);
    s().key("Enter");
    EXPECT_EQ(lastSaid(), repeated);
  }
  EXPECT_FALSE(returned);
  s().key("Esc");
  EXPECT_TRUE(returned);
  EXPECT_EQ(speech().handoverText, u"");
  EXPECT_FALSE(frmRepeatSlot().isLoaded());
}

TEST_F(RepeatDialog, EnterTwiceWithinThePacingIntervalSpeaksOnce) {
  open(u"相関 .5");
  s().wait(1);
  s().key("Enter");
  size_t said = session->journal().size();
  s().wait(0.1);
  s().key("Enter");
  EXPECT_EQ(session->journal().size(), said);
  s().wait(0.2);
  s().key("Enter");
  EXPECT_EQ(session->journal().size(), said + 1);
  s().key("Esc");
}

TEST_F(RepeatDialog, TheLeadingMarkTalkDropsIsGoneFromTheSummaryForGood) {
  open(u"。､平均 3");
  s().wait(1);
  s().key("Enter");
  EXPECT_EQ(lastSaid(), u"平均 3。｡.");
  EXPECT_EQ(speech().handoverText, u"平均 3");
  s().key("Esc");
}

TEST_F(RepeatDialog, WithSpeechOffNothingIsSaidAndEscStillEmptiesTheSummary) {
  speech().speechMode = 0;
  open(u"平均 3");
  s().wait(1);
  s().key("Enter");
  s().key("Ctrl+Shift+A");
  s().key("Esc");
  EXPECT_TRUE(session->journal().empty());
  EXPECT_TRUE(returned);
  EXPECT_EQ(speech().handoverText, u"");
}

TEST_F(RepeatDialog, SpeaksItsFormAndButtonsOnTheirKeys) {
  open(u"平均 3");
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(),
            u"結果読み上げ。計算が終了しています。読み上げボタン(CR)で読み上げが繰り返します。終了"
            u"ボタンでKEKKA.TXTが表示されます。｡.");
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(lastSaid(), u"終了(esc)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.");
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), u"終了(esc)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.");
  s().wait(1);
  s().key("Shift+Tab");
  s().wait(1);
  s().key("Ctrl+Shift+S");
  EXPECT_EQ(lastSaid(), u"再読み上げ(CR)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.");
  size_t said = session->journal().size();
  s().wait(1);
  s().key("Alt+N");
  s().key("Alt+M");
  EXPECT_EQ(session->journal().size(), said);
  s().wait(1);
  s().key("Enter");  // Enter on the focused repeat button repeats
  EXPECT_EQ(lastSaid(), u"平均 3。｡.");
  s().key("Tab");
  s().key("Enter");  // and on the end button ends
  EXPECT_TRUE(returned);
}

}  // namespace
}  // namespace zob
