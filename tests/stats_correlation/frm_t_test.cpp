// The t and F window over typed figures: its opening, the figures it shows for typed groups
// (among them the worked cases users check it by), the inputs that leave no test, and what
// every box and key says.

#include "stats_correlation/frm_t.h"

#include "speech/speech_state.h"
#include "typed_window_fixture.h"

namespace zob {
namespace {

using platform::ui::TextBox;

class FrmTTest : public TypedWindowTest {
 protected:
  void SetUp() override {
    TypedWindowTest::SetUp();
    s().menu(mainWindow().mnut);
  }

  FrmT& form() { return frmTSlot().object(); }

  // M, SD and N of group 1, then of group 2, as the user leaves them in the boxes.
  void setFigures(const std::vector<Text>& figures) {
    s().call([&] {
      TextBox* boxes[] = {&form().Text1, &form().Text2, &form().Text3,
                          &form().Text4, &form().Text5, &form().Text6};
      for (size_t i = 0; i < figures.size(); ++i) boxes[i]->setText(figures[i]);
    });
  }
  std::vector<Text> shown() {
    return {form().lblT.Caption(), form().lblTDF.Caption(), form().lblF.Caption(),
            form().lblFDF.Caption()};
  }
};

const std::vector<Text> kNoTest = {u".", u" 0", u".", u"**"};

TEST_F(FrmTTest, OpensShowingNoTest) {
  EXPECT_EQ(form().Caption(), u"t,F検定");
  EXPECT_EQ(form().Label1.Caption(),
            u"2群の平均値、散布度の差を検定します.平均値,sd､Nを入力して下さい。");
  EXPECT_EQ(shown(), kNoTest);
  EXPECT_EQ(s().runtime().activeForm()->ActiveControl(), &form().Text1);
}

TEST_F(FrmTTest, ShowsTAndFWithTheirDegreesOfFreedom) {
  struct Case {
    std::vector<Text> figures;
    std::vector<Text> shown;
  } cases[] = {
      {{u"10", u"2", u"10", u"8", u"3", u"10"}, {u"1.664", u" 18", u"2.25", u"9 / 9"}},
      {{u"5", u"4", u"8", u"6", u"2", u"12"}, {u"-.701", u" 18", u"4.", u"7 / 11"}},
      {{u"10", u"0", u"10", u"8", u"1", u"10"}, {u"6.", u" 18", u"10000000000.", u"9 / 9"}},
      {{u"7", u"2", u"10", u"7", u"3", u"12"}, {u".", u" 20", u"2.25", u"11 / 9"}},
      {{u"7", u"2", u"2", u"3", u"2", u"2"}, {u"1.414", u" 2", u"1.", u"1 / 1"}},
      // Text that is not a number counts 0, a number read as far as it goes.
      {{u"abc", u"2", u"10abc", u"-4", u"2", u"10"}, {u"4.243", u" 18", u"1.", u"9 / 9"}},
      // No test.
      {{u"10", u"2", u"1", u"8", u"3", u"10"}, kNoTest},
      {{u"10", u"2", u"0", u"8", u"3", u"10"}, kNoTest},
      {{u"10", u"2", u"", u"8", u"3", u"10"}, kNoTest},
      {{u"10", u"2", u"10", u"8", u"3", u"1"}, kNoTest},
      {{u"10", u"0", u"10", u"8", u"0", u"10"}, kNoTest},
      {{u"10", u"1e200", u"10", u"8", u"3", u"10"}, kNoTest},
      {{u"1e999", u"2", u"10", u"8", u"3", u"10"}, kNoTest},
  };
  for (const Case& c : cases) {
    setFigures(c.figures);
    EXPECT_EQ(shown(), c.shown) << platform::toUtf8(c.figures[0] + u"," + c.figures[1] + u"," +
                                                    c.figures[2] + u"," + c.figures[3] + u"," +
                                                    c.figures[4] + u"," + c.figures[5]);
  }
}

// Each box speaks its change and its name on arrival; the key-up feedback names it with the
// digits of its own table; Ctrl+PageDown reads the results from any box. Typed in tab order,
// the figures give no test until N2.
TEST_F(FrmTTest, BoxesSpeakAndCtrlPageDownReadsTheResults) {
  const struct {
    const char16_t* typed;
    const char16_t* name;
    const char16_t* keyUpName;
  } boxes[] = {
      {u"10", u"ｸﾞﾙｰﾌﾟ１の平均値", u"ｸﾞﾙｰﾌﾟ１の平均値"},
      {u"2", u"ｸﾞﾙｰﾌﾟ１の標準偏差", u"ｸﾞﾙｰﾌﾟ１の標準偏差"},
      {u"10", u"ｸﾞﾙｰﾌﾟ１のﾃﾞｰﾀｽｳ", u"ｸﾞﾙｰﾌﾟ１のﾃﾞｰﾀｽｳ"},
      {u"8", u"ｸﾞﾙｰﾌﾟ２の平均値", u"ｸﾞﾙｰﾌﾟ2の平均値"},
      {u"3", u"ｸﾞﾙｰﾌﾟ2の標準偏差", u"ｸﾞﾙｰﾌﾟ2の標準偏差"},
      {u"10", u"ｸﾞﾙｰﾌﾟ2のﾃﾞｰﾀｽｳ", u"ｸﾞﾙｰﾌﾟ2のﾃﾞｰﾀｽｳ"},
  };
  bool first = true;
  for (const auto& b : boxes) {
    const Text name = b.name;
    if (!first) {
      EXPECT_EQ(saidOn("Tab"), name + u"ﾃｷｽﾄﾎﾞｯｸｽ。｡.");
    }
    first = false;
    EXPECT_EQ(shown(), kNoTest);
    s().wait(1);
    const Text typed = b.typed;
    s().type(typed);
    EXPECT_EQ(lastSaid(), typed.substr(0, 1) + u"。" + name + u"。｡.");
    EXPECT_EQ(saidOn("Shift+PageDown"), typed + u"。" + b.keyUpName + u"ﾃｷｽﾄﾎﾞｯｸｽ。｡.");
  }
  EXPECT_EQ(shown(), (std::vector<Text>{u"1.664", u" 18", u"2.25", u"9 / 9"}));
  EXPECT_EQ(saidOn("Ctrl+PageDown"), u"ｔ値は｡1.664｡自由度｡ 18｡F値は｡2.25｡自由度｡9 / 9。｡.");
  EXPECT_EQ(saidOn("Tab"), u"ESCｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.");
  EXPECT_EQ(saidOn("Ctrl+Shift+S"), u"ESCｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.");
  EXPECT_EQ(
      saidOn("Ctrl+Shift+A"),
      u"t,F検定。ctrl+ ページダウン キーで　現在の２ｸﾞﾙｰﾌﾟの平均値、標準偏差、ﾃﾞｰﾀすう　を　"
      u"もとに　した　Ｔ値、Ｆ値、とそれぞれの自由度、が　読み上げられます。統計表から、確率を"
      u"調べてください。。｡.");
}

TEST_F(FrmTTest, SaysNothingWithSpeechOffButStillRecomputes) {
  s().call([] { speech().speechMode = 0; });
  setFigures({u"10", u"2", u"10", u"8", u"3"});
  const size_t before = session->journal().size();
  s().wait(1);
  s().call([this] { form().Text6.SetFocus(); });
  s().type(u"10");
  s().key("Ctrl+PageDown");
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(session->journal().size(), before);
  EXPECT_EQ(form().lblT.Caption(), u"1.664");
}

// Esc closes the window and ends the job with the range kept; the figures are gone at the next
// opening.
TEST_F(FrmTTest, EscClosesAndTheNextOpeningStartsEmpty) {
  startJobOverRange();
  setFigures({u"10", u"2", u"10", u"8", u"3", u"10"});
  s().key("Esc");
  EXPECT_FALSE(frmTSlot().isLoaded());
  expectJobEndedWithRangeKept();
  s().menu(mainWindow().mnut);
  EXPECT_EQ(form().Text1.Text(), u"");
  EXPECT_EQ(shown(), kNoTest);
}

}  // namespace
}  // namespace zob
