// The factor analysis run from the correlation window opened by its menu: the questions as the
// program's dialogs ask them, answered by keys, the whole report in KEKKA.TXT behind its header
// and in the viewer with the closing words, and every refusal ending the run with the header
// kept.

#include <fstream>
#include <sstream>

#include "../sheet/sheet_test_fixture.h"
#include "factor_prompts.h"
#include "report_body.h"
#include "sheet/sheet_state.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "stats_correlation/factor_job.h"
#include "stats_correlation/frm_rp.h"
#include "storage/storage_state.h"
#include "support/said.h"
#include "viewers/frm_help.h"
#include "viewers/frm_outf.h"

namespace zob {
namespace {

constexpr int kWindowCellWidth = 6;

// Items 1-5 two factors over 12 records; item 6 the same value throughout, item 7 a copy of
// item 1, item 8 a cell that is no number in record 3.
const std::vector<std::vector<const char*>> kRows = {
    {"5.0", "4.5", "6.0", "2.0", "3.0", "4", "5.0", "1"},
    {"7.0", "6.5", "7.5", "3.0", "2.5", "4", "7.0", "2"},
    {"3.0", "2.0", "4.0", "6.0", "6.5", "4", "3.0", "abc"},
    {"6.0", "6.0", "5.5", "5.0", "4.0", "4", "6.0", "4"},
    {"8.0", "7.0", "8.5", "4.0", "5.0", "4", "8.0", "5"},
    {"2.0", "3.0", "2.5", "7.0", "7.5", "4", "2.0", "6"},
    {"4.5", "5.0", "4.0", "3.5", "2.0", "4", "4.5", "7"},
    {"6.5", "5.5", "7.0", "6.5", "6.0", "4", "6.5", "8"},
    {"3.5", "4.0", "3.0", "2.5", "3.5", "4", "3.5", "9"},
    {"9.0", "8.5", "8.0", "5.5", "6.5", "4", "9.0", "1"},
    {"5.5", "4.0", "6.5", "8.0", "7.0", "4", "5.5", "2"},
    {"1.0", "2.5", "2.0", "4.5", "5.5", "4", "1.0", "3"},
};

// A question as its dialog shows it: the dialog, its caption, its prompt and the text proposed.
struct Asked {
  std::string dialog;
  Text caption, prompt, proposed;
  bool operator==(const Asked&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Asked& a) {
  return out << a.dialog << " [" << platform::toUtf8(a.caption) << "] "
             << platform::toUtf8(a.prompt) << " {" << platform::toUtf8(a.proposed) << "}";
}

class FactorWindow : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    std::vector<ItemSpec> items = {{u"ID", u"R", 4}};
    for (const char16_t* name : {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"})
      items.push_back({name, u"L", kWindowCellWidth});
    std::vector<Bytes> data;
    for (size_t r = 0; r < kRows.size(); ++r) {
      Bytes record = platform::toBytes(platform::Str(static_cast<long>(r + 1)));
      record.insert(0, 4 - record.size(), ' ');
      for (const char* cell : kRows[r]) {
        Bytes c = cell;
        c.resize(kWindowCellWidth, ' ');
        record += c;
      }
      data.push_back(record);
    }
    writeItems("f", items, data);
    begin(u"f.txt");
    s().wait(1);
    s().menu(f().mnuFCTOR);
    s().wait(1);
  }
  FrmRP& form() { return frmRPSlot().object(); }
  FrmHelp& viewer() { return frmHelpSlot().object(); }
  void mark(const std::vector<int>& items) {
    for (int item : items) s().click(form().Grid1, item, 1);
  }
  void designateRecords(long first, long last) {
    s().call([=] {
      SheetState& sh = sheet();
      sh.rangeKind = 2;
      sh.rangeFirstRecord = first;
      sh.rangeLastRecord = last;
    });
  }

  // What the dialog that waits asks.
  Asked asked() {
    platform::ui::Form* dialog = s().runtime().modalForm();
    if (dialog == nullptr) return {"none"};
    if (dialog == &frmTinSlot().object()) {
      const FrmTin& tin = frmTin();
      return {"text", tin.Caption(), tin.Label1.Caption(), tin.Text1.Text()};
    }
    if (dialog == &frmCMSGSlot().object()) return {"yes/no", u"", frmCMSG().lblMSG.Caption(), u""};
    return {dialog->name(), s().property("InputBox.Caption"),
            s().property("InputBox.Label1.Caption"), s().property("InputBox.Text1.Text")};
  }
  // Answers the dialog that waits by keys, as the user does: the proposed text rubbed out in
  // the text-input dialog, replaced by typing in the input box, "y" or "n" to a question.
  void answer(const Text& text) {
    asks.push_back(asked());
    heard.push_back(lastSaid());
    if (asks.back().dialog == "yes/no") {
      s().type(text);
      return;
    }
    if (asks.back().dialog == "text") {
      for (size_t k = 0; k < asks.back().proposed.size(); ++k) s().key("Backspace");
    }
    s().type(text);
    s().key("Enter");
  }
  void answerAll(std::initializer_list<Text> texts) {
    for (const Text& text : texts) answer(text);
  }
  std::string kekka() { return readHost("KEKKA.TXT"); }
  // KEKKA.TXT's three header lines, the date and time apart.
  void expectHeader(const std::string& all) {
    const Bytes head = platform::toBytes(u"因子分析（主因子法）\r\nﾌｧｲﾙ名:\\f.txt\r\n");
    ASSERT_TRUE(all.starts_with(head));
    EXPECT_EQ(all.substr(head.size() + 2, 1), "-");
    EXPECT_EQ(all.substr(head.size() + 10, 4), "    ") << "the time in the next print zone";
    EXPECT_EQ(all.substr(head.size() + 16, 1), ":");
    EXPECT_EQ(all.substr(head.size() + 22, 2), "\r\n");
  }
  std::string reportBody() { return reportAfterHeader(kekka()); }

  std::vector<Asked> asks;
  std::vector<Text> heard;  // the last the user heard while each question waited
};

// Two factors, SMC, iterated with its cycles, varimax with its cycles, scores: every block of
// the report, behind the header, in the file and in the viewer.
TEST_F(FactorWindow, TheWholeRunAnsweredByKeysReportsEveryBlockAndShowsTheFile) {
  EXPECT_EQ(form().Caption(), u"因子分析（主成分法）");
  mark({1, 2, 3, 4, 5});
  s().click(form().Command1);
  EXPECT_TRUE(viewer().RichTextBox1.Text().starts_with(
      u"各変量の基本統計量と積率相関係数算出を終了しました"))
      << "the progress shown while the run asks";
  answerAll({u"2", u"1", u"2", u"25", u".001", u"y", u"y", u".00001", u"y"});
  s().settle();
  const std::vector<Asked> questions = {
      {"text", u"因子数の決定", u"因子数は", u"3"},
      {"InputBox", u"共通性の推定", kCommunalityPrompt, u"1"},
      {"text", u"", kLoadingPrompt, u"1"},
      {"InputBox", u"", kIterations, u""},
      {"InputBox", u"", u"収束判定値は : eps= ", u""},
      {"yes/no", u"", u"収束プロセスの経過をレポートしますか", u""},
      {"yes/no", u"", u"バリマックス回転における収束プロセスをレポートしますか", u""},
      {"text", u"", u"収束判定値は: esp= ", u""},
      {"yes/no", u"", u"因子得点をレポートしますか Y/N", u""},
  };
  EXPECT_EQ(asks, questions);
  const Text yes = u"?[はい](Y)､ｺﾏﾝﾄﾞぼたん";
  const std::vector<Text> said = {
      zob::said(u"3。因子数は"),
      zob::said(u"1。" + kCommunalityPrompt + u".共通性の推定"),
      zob::said(u"1。" + kLoadingPrompt),
      zob::said(kIterations),
      zob::said(u"収束判定値は : eps= "),
      zob::said(u"収束プロセスの経過をレポートしますか" + yes),
      zob::said(u"バリマックス回転における収束プロセスをレポートしますか" + yes),
      zob::said(u"収束判定値は: esp= "),
      zob::said(u"因子得点をレポートしますか Y/N" + yes),
  };
  EXPECT_EQ(heard, said) << "every question is said while it waits";
  const std::string all = kekka();
  expectHeader(all);
  EXPECT_EQ(reportBody(), expectedReport("two_factors.expected"));
  EXPECT_FALSE(frmRPSlot().isLoaded());
  EXPECT_FALSE(frmOUTFSlot().isLoaded());
  ASSERT_TRUE(viewer().Visible());
  EXPECT_EQ(viewer().Caption(), u"T:\\KEKKA.TXT");
  EXPECT_EQ(viewer().RichTextBox1.Text(), platform::toText(all));
  EXPECT_EQ(focused(), &viewer().RichTextBox1);
  EXPECT_TRUE(viewer().Command1.Enabled());
  EXPECT_EQ(storage().otherPath, u"T:\\KEKKA.TXT");
  EXPECT_EQ(sheet().job, Job::kNone);
  const Text closing = kFactorClosing + kEndMark;  // the leading pause is not written
  EXPECT_EQ(lastSaid(), closing) << "the last the user hears";
}

// An answer out of range is told why and asked again. The communality box says its text with
// its question when it opens and at each change typed there; Esc in it ends the run with a word,
// the window and the viewer closed, the report kept as far as it was written.
TEST_F(FactorWindow, TheCommunalityBoxIsHeardAndEscThereEndsTheRunWithAWord) {
  mark({1, 2, 3, 4, 5});
  s().click(form().Command1);
  const int beeps = s().host().beepCount();
  answer(u"9");
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"不適当な値"), Text(u"因子数は1から5までの数で指定して下さい")));
  EXPECT_EQ(s().host().beepCount(), beeps + 1);
  answer(u"2");
  ASSERT_EQ(asked(), (Asked{"InputBox", u"共通性の推定", kCommunalityPrompt, u"1"}));
  const Text question = kCommunalityPrompt + u".共通性の推定";
  EXPECT_EQ(lastSaid(), said(u"1。" + question));
  const struct {
    const char* key;
    const char16_t* text;
  } typed[] = {{"Backspace", u""}, {"5", u"5"}, {"Backspace", u""}, {"1", u"1"}};
  for (const auto& t : typed) {
    SCOPED_TRACE(t.key);
    s().wait(1);
    s().key(t.key);
    // An empty box is said as its question alone.
    EXPECT_EQ(lastSaid(), said(*t.text ? Text(t.text) + u"。" + question : question));
  }
  s().key("Esc");
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"因子分析の中止"), Text(u"因子分析を中止しました")));
  s().settle();
  EXPECT_EQ(s().runtime().modalForm(), nullptr) << "no question after Esc";
  EXPECT_FALSE(frmHelpSlot().isLoaded());
  EXPECT_FALSE(frmRPSlot().isLoaded());
  EXPECT_FALSE(fs_->isOpen(2));
  EXPECT_EQ(sheet().job, Job::kNone);
  const std::string body = reportBody();
  EXPECT_NE(body.find(platform::toBytes(u"（ Diagonal = SMC )")), std::string::npos);
  EXPECT_EQ(body.find("Estimation"), std::string::npos);
}

// Each refusal: its beep (none for a cell that is no number), its message, then the viewer and
// the window gone, the results file closed with what was written, the record range kept.
TEST_F(FactorWindow, EveryRefusalEndsTheRunWithTheHeaderKept) {
  const Bytes asking = platform::toBytes(
      u" <<<  Estimation of factor loadings  >>>        ( Diagonal = SMC )\r\n\r\n");
  struct Case {
    const char* what;
    std::vector<int> items;
    long first, last;  // 0: no record range
    std::vector<Text> answers;
    int beeps;
    Text message;
    bool questionsAsked;  // the report written up to the loadings
  } cases[] = {
      {"nothing marked",
       {},
       0,
       0,
       {},
       1,
       u"因子分析する項目が指定されていません。群1の項目を[1]で指定してください",
       false},
      {"one case",
       {1, 2, 3},
       4,
       4,
       {},
       1,
       u"ケース（記録）が2件以上必要です。記録範囲を見直してください",
       false},
      {"an item of one value",
       {1, 2, 6},
       0,
       0,
       {},
       1,
       u"項目 6のﾃﾞｰﾀがすべて同じ値なので、相関係数が求められません。この項目を外してください",
       false},
      {"an item that copies another",
       {1, 2, 7},
       0,
       0,
       {},
       1,
       u"相関マトリクスの逆行列が求められません。ほかの項目の値から決まる項目を外してください",
       false},
      {"a cell that is no number",
       {1, 8},
       0,
       0,
       {},
       0,
       u"項目ﾃﾞｰﾀに数字以外のﾃﾞｰﾀがありました。ﾃﾞｰﾀをチェｯｸしなおしてください( 3記録 8項目)",
       false},
      {"a record past the end",
       {1, 2},
       10,
       13,
       {},
       0,
       u"項目ﾃﾞｰﾀに数字以外のﾃﾞｰﾀがありました。ﾃﾞｰﾀをチェｯｸしなおしてください( 13記録 1項目)",
       false},
      {"more factors than positive eigenvalues",
       {1, 2, 3, 4, 5},
       0,
       0,
       {u"4", u"1", u"1"},
       1,
       u"固有値が0以下の因子があるため因子負荷が求められません。因子数を少なくしてもう一度実行"
       u"してください",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeHost("KEKKA.TXT", "");
    if (!frmRPSlot().isLoaded()) s().menu(f().mnuFCTOR);
    if (c.first > 0) {
      designateRecords(c.first, c.last);
    } else {
      s().call([] { sheet().rangeKind = 0; });
    }
    mark(c.items);
    const int beeps = s().host().beepCount();
    s().click(form().Command1);
    for (const Text& text : c.answers) answer(text);
    EXPECT_EQ(closeMessage(), std::make_pair(Text(u"ﾃﾞｰﾀの見直し"), c.message));
    s().settle();
    EXPECT_EQ(s().runtime().modalForm(), nullptr) << "no question after the refusal";
    EXPECT_EQ(s().host().beepCount(), beeps + c.beeps);
    EXPECT_FALSE(frmHelpSlot().isLoaded());
    EXPECT_FALSE(frmRPSlot().isLoaded());
    EXPECT_FALSE(fs_->isOpen(2));
    EXPECT_EQ(sheet().job, Job::kNone);
    EXPECT_EQ(sheet().rangeKind, c.first > 0 ? 2 : 0) << "the record range kept";
    expectHeader(kekka());
    if (c.questionsAsked) {
      EXPECT_TRUE(reportBody().ends_with(asking));
      EXPECT_TRUE(reportBody().starts_with(platform::toBytes(u"****")));
    } else {
      EXPECT_EQ(reportBody(), "");
    }
  }
}

}  // namespace
}  // namespace zob
