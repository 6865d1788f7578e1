// The chi-square window over typed counts: what it shows on opening, the totals and the test of
// typed tables against R's chisq.test and pchisq, how typed text is read as a count, the
// failures that show "error !!", and what every box and key says.

#include "stats_correlation/frm_kai.h"

#include <cmath>

#include "speech/speech_state.h"
#include "support/said.h"
#include "support/scenario_runs.h"
#include "typed_window_fixture.h"

namespace zob {
namespace {

using platform::ui::TextBox;

class FrmKai : public TypedWindowTest {
 protected:
  void SetUp() override {
    TypedWindowTest::SetUp();
    s().menu(mainWindow().mnuKAI);
  }

  FrmKAI& kai() { return frmKAISlot().object(); }
  int beeps() { return s().host().beepCount(); }

  // The four counts as the user leaves them in the boxes: a b over c d.
  void setCounts(const Text& a, const Text& b, const Text& c, const Text& d) {
    s().call([&] {
      kai().Text1.setText(a);
      kai().Text3.setText(b);
      kai().Text2.setText(c);
      kai().Text4.setText(d);
    });
  }
  std::vector<Text> totals() {
    return {kai().Label1.Caption(), kai().Label2.Caption(), kai().Label3.Caption(),
            kai().Label4.Caption()};
  }
  std::vector<Text> results() {
    return {kai().Label5.Caption(), kai().Label6.Caption(), kai().Label7.Caption(),
            kai().Label12.Caption(), kai().Label13.Caption()};
  }
};

const std::vector<Text> kZeroResults = {u".0000000000", u".000000000", u"1", u".000000000", u""};

TEST_F(FrmKai, OpensWithZeroTotalsAndTheResultsOfAZeroCount) {
  EXPECT_EQ(kai().Caption(), u"２×２カイ自乗検定");
  EXPECT_EQ(totals(), (std::vector<Text>{u"0", u"0", u"0", u"0"}));
  EXPECT_EQ(results(), kZeroResults);
  EXPECT_EQ(s().runtime().activeForm()->ActiveControl(), &kai().Text1);
}

// R: chisq.test(matrix(c(a, c, b, d), 2), correct = any count <= 5)$statistic, the signed phi
// (ad − bc) / √(product of the margins) and pchisq(x, 1, lower.tail = FALSE). Every table has
// |ad − bc| >= n/2, where R's correction and the window's agree.
TEST_F(FrmKai, TypedTablesAgreeWithR) {
  struct Case {
    int a, b, c, d;
    double chiSquare, phi, p;
    bool corrected;
  } cases[] = {
      {10, 30, 20, 40, 0.7936507937, -0.08908708064, 0.372998483613, false},
      {3, 12, 9, 8, 2.417777778, -0.3395498751, 0.119965003122, true},
      {50, 5, 20, 60, 54.10152816, 0.6481357266, 1.90393133057e-13, true},
      {40, 10, 10, 40, 36, 0.6, 1.97317529008e-09, false},
      {1000, 2000, 3000, 1500, 803.5714286, -0.3273268354, 9.02756059287e-177, false},
      {7, 6, 6, 7, 0.1538461538, 0.07692307692, 0.694886602372, false},
      {120, 80, 60, 140, 36.36363636, 0.3015113446, 1.6372964503e-09, false},
      {2, 30, 25, 4, 36.24841209, -0.8039121206, 1.73701483328e-09, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c << " " << c.d);
    using platform::CStr;
    setCounts(CStr(c.a), CStr(c.b), CStr(c.c), CStr(c.d));
    EXPECT_EQ(totals(), (std::vector<Text>{CStr(c.a + c.b), CStr(c.c + c.d), CStr(c.a + c.c),
                                           CStr(c.b + c.d)}));
    const double chiSquare = platform::Val(kai().Label5.Caption());
    EXPECT_NEAR(chiSquare, c.chiSquare, c.chiSquare * 1e-6);
    EXPECT_NEAR(platform::Val(kai().Label6.Caption()), c.phi, 1e-6);
    EXPECT_NEAR(platform::Val(kai().Label12.Caption()), c.p, 1e-8);
    EXPECT_EQ(kai().Label7.Caption(), u"1");
    EXPECT_EQ(kai().Label13.Caption(), c.corrected ? u"Yete's修正済" : u"");
  }
}

// Single-precision figures keep their own seven digits; the places beyond are zeros.
TEST_F(FrmKai, ShowsSinglePrecisionFiguresInTheirPlaces) {
  setCounts(u"10", u"30", u"20", u"40");
  EXPECT_EQ(totals(), (std::vector<Text>{u"40", u"60", u"30", u"70"}));
  EXPECT_EQ(results(),
            (std::vector<Text>{u".7936508000", u"-.089087080", u"1", u".372998480", u""}));
}

// A zero count gives the zero results without a note, whatever the others.
TEST_F(FrmKai, AnyZeroCountGivesTheZeroResults) {
  const Text tables[][4] = {
      {u"0", u"30", u"20", u"40"}, {u"10", u"0", u"20", u"40"}, {u"10", u"30", u"0", u"40"},
      {u"10", u"30", u"20", u"0"}, {u"3", u"0", u"2", u"1"},
  };
  for (const auto& t : tables) {
    setCounts(u"10", u"30", u"20", u"40");
    setCounts(t[0], t[1], t[2], t[3]);
    EXPECT_EQ(results(), kZeroResults) << platform::toUtf8(t[0] + t[1] + t[2] + t[3]);
  }
}

// Val's number, then the nearest 16-bit integer with a half to the even one.
TEST_F(FrmKai, TypedTextIsReadAsACount) {
  const struct {
    const char16_t* typed;
    const char16_t* counted;
  } cases[] = {
      {u"2.5", u"2"},         {u"3.5", u"4"},    {u"12abc", u"12"},
      {u"-3", u"-3"},         {u"abc", u"0"},    {u"", u"0"},
      {u" 7 ", u"7"},         {u"1e3", u"1000"}, {u"32767", u"32767"},
      {u"-32768", u"-32768"}, {u"１２", u"0"},
  };
  for (const auto& c : cases) {
    setCounts(c.typed, u"", u"", u"");
    EXPECT_EQ(kai().Label1.Caption(), c.counted) << platform::toUtf8(c.typed);
    EXPECT_EQ(kai().Label3.Caption(), c.counted);
  }
}

// A count or a total out of the 16-bit range, or margins whose product is 0 or negative: a beep
// and "error !!"; the labels the recomputation had not reached keep their texts, and reading the
// results says there are none rather than the figures left over. The next change recomputes from
// scratch.
TEST_F(FrmKai, FailuresBeepAndKeepWhatWasNotReached) {
  struct Case {
    const char* what;
    TextBox FrmKAI::*box;
    Text typed;
    std::vector<Text> totals;
  } cases[] = {
      {"a count above the range", &FrmKAI::Text1, u"32768", {u"40", u"60", u"30", u"70"}},
      {"a count below the range", &FrmKAI::Text4, u"-32769", {u"40", u"60", u"30", u"70"}},
      {"a count past the double range", &FrmKAI::Text2, u"1e999", {u"40", u"60", u"30", u"70"}},
      {"the second column's total", &FrmKAI::Text3, u"32740", {u"32750", u"60", u"30", u"70"}},
      {"a row total of 0", &FrmKAI::Text1, u"-30", {u"0", u"60", u"-10", u"70"}},
      {"a negative product of the margins", &FrmKAI::Text1, u"-25", {u"5", u"60", u"-5", u"70"}},
  };
  const std::vector<Text> shown = {u".7936508000", u"-.089087080", u"1", u".372998480",
                                   u"error !!"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setCounts(u"10", u"30", u"20", u"40");
    const int before = beeps();
    s().call([&] { (kai().*c.box).setText(c.typed); });
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_EQ(totals(), c.totals);
    EXPECT_EQ(results(), shown);
    EXPECT_EQ(saidOn("Ctrl+PageDown"), said(kNoTestSaid));
  }
  s().call([this] { kai().Text1.setText(u"3"); });
  EXPECT_EQ(totals(), (std::vector<Text>{u"33", u"60", u"23", u"70"}));
  EXPECT_EQ(kai().Label13.Caption(), u"Yete's修正済");
}

// Each box speaks its change with its own name and tag, and its name on arrival; Ctrl+PageDown
// reads the results from any box.
TEST_F(FrmKai, BoxesSpeakTheirChangesAndCtrlPageDownReadsTheResults) {
  const struct {
    const char* tab;
    TextBox FrmKAI::*box;
    const char16_t* arrival;
    const char16_t* change;
  } boxes[] = {
      {nullptr, &FrmKAI::Text1, nullptr, u"10。ｾﾙ　１　の　１の頻度。｡."},
      {"Tab", &FrmKAI::Text2, u"ｾﾙ　２　の　１　の頻度ﾃｷｽﾄﾎﾞｯｸｽ。｡.",
       u"20。ｾﾙ　２　の　１　の頻度。｡."},
      {"Tab", &FrmKAI::Text3, u"ｾﾙ　１　の　２　の　頻度？ﾃｷｽﾄﾎﾞｯｸｽ。｡.",
       u"30。ｾﾙ　１　の　２　の　頻度？。｡."},
      {"Tab", &FrmKAI::Text4, u"ｾﾙ　２　の　２　の頻度ﾃｷｽﾄﾎﾞｯｸｽ。｡.",
       u"40。ｾﾙ　２　の　２　の頻度。｡."},
  };
  for (const auto& b : boxes) {
    if (b.tab) {
      EXPECT_EQ(saidOn(b.tab), b.arrival);
      EXPECT_EQ(s().runtime().activeForm()->ActiveControl(), &(kai().*b.box));
    }
    const Text typed = b.change;
    s().wait(1);
    s().type(typed.substr(0, 1));
    s().type(typed.substr(1, 1));  // within the pacing interval: silent, but counted
    EXPECT_EQ(lastSaid(), typed.substr(0, 1) + u"。" + typed.substr(typed.find(u'ｾ')));
    EXPECT_EQ((kai().*b.box).Text(), typed.substr(0, 2));
  }
  EXPECT_EQ(totals(), (std::vector<Text>{u"40", u"60", u"30", u"70"}));
  EXPECT_EQ(saidOn("Ctrl+PageDown"),
            u"ｶｲ､ｼﾞｼﾞｮｳﾁﾊ｡.7936508000｡連関値は｡-.089087080｡自由度は｡1｡確率は.372998480。｡.");
  EXPECT_EQ(saidOn("Shift+PageDown"), u"40ｾﾙ　2　の　2の頻度ﾃｷｽﾄﾎﾞｯｸｽ。｡.");
  EXPECT_EQ(saidOn("Tab"), u"") << "the button says nothing when it gets the focus";
  EXPECT_EQ(saidOn("Shift+PageDown"), u"ESCｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.");
  EXPECT_EQ(saidOn("Shift+Insert"), u"mine") << "the user's own clipboard text back";
  EXPECT_EQ(saidOn("Ctrl+Shift+A"),
            u"２×２カイ自乗検定。ctrl+pageDownで　現在のセルﾃﾞｰﾀ　を　もとに　した　"
            u"かいじじょうち、連関値、自由度、確率が　読み上げられます。。｡.");
}

TEST_F(FrmKai, SaysNothingWithSpeechOffButStillRecomputes) {
  s().call([] { speech().speechMode = 0; });
  const size_t before = session->journal().size();
  s().wait(1);
  s().type(u"4");
  s().key("Ctrl+PageDown");
  s().key("Tab");
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(session->journal().size(), before);
  EXPECT_EQ(kai().Label1.Caption(), u"4");
}

// Esc from a box closes the window and ends the job with the range kept; the counts are gone at
// the next opening.
TEST_F(FrmKai, EscClosesAndTheNextOpeningStartsEmpty) {
  startJobOverRange();
  s().type(u"12");
  s().key("Esc");
  EXPECT_FALSE(frmKAISlot().isLoaded());
  expectJobEndedWithRangeKept();
  s().menu(mainWindow().mnuKAI);
  EXPECT_EQ(kai().Text1.Text(), u"");
  EXPECT_EQ(kai().Label1.Caption(), u"0");
}

// As the user meets it: the counts typed down the columns, the results read, the window closed.
TEST(ChiSquareScenarios, ATableTypedByKeys) {
  zob_test::expectGoldenRun("chi_square_typed_by_keys", "t.txt");
}

}  // namespace
}  // namespace zob
