// The score summary window after a scoring run: its fields before and after the run fills them,
// its readout's pacing, its buttons' speech, printing and its failures, and each way of closing.

#include "stats_correlation/frm_mean.h"

#include "../scoring/scoring_fixture.h"
#include "platform/ui/devices.h"
#include "platform/ui/printer.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"
#include "speech/speech_state.h"

namespace zob {
namespace {

class FrmMean : public ScoringTest {
 protected:
  // A deviation run over two scores, 50 and 70, and a record without one; the summary waits.
  void runToSummary() {
    openTable({line({u"A", u"", u"", u"", u"50"}), line({u"A", u"", u"", u"", u"70"}),
               line({u"A", u"", u"", u"", u""})});
    openForm(Job::kDeviationScores);
    setBoxes(u"4", u"5", u"", u"");
    run();
    ASSERT_TRUE(summaryShown());
  }
  FrmMEAN& summary() { return frmMEAN(); }
  platform::ui::Printer& printer() { return s().runtime().devices().printer(); }
};

// Until a run fills them the value fields are empty, so nothing stands in for a figure.
TEST_F(FrmMean, TheValueFieldsStartEmpty) {
  openTable({line({u"A", u"", u"", u"", u"50"})});
  s().call([] { frmMEAN(); });
  FrmMEAN& form = summary();
  EXPECT_EQ(form.Caption(), u"平均値、標準偏差");
  for (const platform::ui::TextBox* box : {&form.Text1, &form.Text2, &form.Text3})
    EXPECT_EQ(box->Text(), u"") << box->name();
  for (const platform::ui::Label* label :
       {&form.Label25, &form.Label13, &form.Label14, &form.Label15, &form.Label16, &form.Label17,
        &form.Label23, &form.Label18, &form.Label19, &form.Label20, &form.Label21, &form.Label12})
    EXPECT_EQ(label->Caption(), u"") << label->name();
}

// The readout once per pacing interval and never with speech off; the buttons say their captions.
TEST_F(FrmMean, SpeaksItsButtonsAndItsReadoutPaced) {
  runToSummary();
  EXPECT_EQ(saidOn("Shift+PageDown"), u"OKｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.");
  EXPECT_EQ(saidOn("Tab"), u"ﾌﾟﾘﾝﾄｱｳﾄｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.");
  EXPECT_EQ(saidOn("Ctrl+Shift+S"), u"ﾌﾟﾘﾝﾄｱｳﾄｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.");
  const Text readout = saidOn("Ctrl+Shift+A");
  EXPECT_EQ(readout.substr(0, 30), u"平均値、標準偏差 4 素点項目の集計結果が表示されています.");
  const size_t after = session->journal().size();
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(session->journal().size(), after) << "within the pacing interval";
  s().call([] { speech().speechMode = 0; });
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(session->journal().size(), after) << "speech off";
}

// The readout gives every figure without its blanks but the item's name as it stands, and leaves
// out the run's title; Alt+N and Alt+M tell the table's cell and record as on the sheet.
TEST_F(FrmMean, ReadsTheFieldsAsTheyStand) {
  openTable({line({u"A", u"", u"", u"", u"50"}), line({u"A", u"", u"", u"", u"70"})});
  const Text cell = saidOn("Alt+N");
  const Text record = saidOn("Alt+M");
  ASSERT_FALSE(cell.empty() || record.empty());
  openForm(Job::kDeviationScores);
  setBoxes(u"4", u"5", u"", u"");
  run();
  ASSERT_TRUE(summaryShown());
  EXPECT_EQ(saidOn("Alt+N"), cell);
  EXPECT_EQ(saidOn("Alt+M"), record);
  s().call([this] {
    FrmMEAN& form = summary();
    form.Text3.setText(u" 4 ");
    form.Label25.setCaption(u" 素 点 ");
    form.Text1.setText(u" 1");
    form.Text2.setText(u"2 ");
    const Text values[] = {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10"};
    platform::ui::Label* labels[] = {&form.Label13, &form.Label14, &form.Label15, &form.Label16,
                                     &form.Label17, &form.Label23, &form.Label18, &form.Label19,
                                     &form.Label20, &form.Label21};
    for (size_t i = 0; i < std::size(labels); ++i) labels[i]->setCaption(u"  " + values[i] + u" ");
    form.Label12.setCaption(u"TITLE");
  });
  EXPECT_EQ(saidOn("Ctrl+Shift+A"),
            u"平均値、標準偏差 4  素 点 項目の集計結果が表示されています. 集計対象記録ﾊﾝｲは1から2 "
            u"合計は1 平均は2 SDは3 nﾏｲﾅｽ1で割ったSDは4 Nは5 データ未記入は6 最大値と最小値は7 "
            u"SDﾌﾟﾗｽﾏｲﾅｽ0.5SDのハンイは8 SDﾌﾟﾗｽﾏｲﾅｽ1.0SDのハンイは9 SDﾌﾟﾗｽﾏｲﾅｽ1.5SDのハンイは10 "
            u"。｡.");
}

// The print button puts the window's image with its fields on one page and says nothing; a
// failing printer is told, and the window stays either way.
TEST_F(FrmMean, PrintsTheWindowOnOnePage) {
  runToSummary();
  s().key("Tab");
  s().wait(1);
  const size_t before = session->journal().size();
  s().key("Space");
  EXPECT_EQ(session->journal().size(), before);
  const auto& documents = printer().documents();
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_EQ(documents[0].pages.size(), 1u);
  ASSERT_EQ(documents[0].pages[0].pictures.size(), 1u);
  std::vector<Text> texts;
  for (const auto& entry : documents[0].pages[0].pictures[0].picture.entries)
    if (entry.shape == platform::ui::Shape::kText) texts.push_back(entry.text);
  for (const Text& shown : {Text(u"素点"), Text(u" 60"), Text(u" 65 ---  55")})
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << platform::toUtf8(shown);
  EXPECT_TRUE(summaryShown());

  printer().setFailing(true);
  const int beeps = s().host().beepCount();
  s().key("Space");
  ASSERT_TRUE(frmOKSlot().isLoaded());
  EXPECT_EQ(frmOK().Caption(), u"プリンタエラー");
  EXPECT_EQ(frmOK().Label1.Caption(), u"プリンタエラーです。プリンタをチェックしてください");
  EXPECT_GT(s().host().beepCount(), beeps);
  s().key("Enter");
  EXPECT_TRUE(summaryShown());
  EXPECT_EQ(printer().documents().size(), 1u);
}

// Esc does nothing; OK closes the window and the run ends on the sheet; so does the close box.
TEST_F(FrmMean, OnlyOkAndTheCloseBoxClose) {
  runToSummary();
  s().key("Esc");
  EXPECT_TRUE(summaryShown());
  s().key("Enter");
  EXPECT_FALSE(frmMEANSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(s().runtime().activeForm(), &f());

  runToSummary();
  s().close(summary());
  EXPECT_FALSE(frmMEANSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(s().runtime().activeForm(), &f());
}

}  // namespace
}  // namespace zob
