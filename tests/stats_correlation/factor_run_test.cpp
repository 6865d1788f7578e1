// The factor analysis job through its seams: cases read from records, the questions asked in
// order with their re-asks, the report byte for byte, the data errors and the refusals.

#include "stats_correlation/factor_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "factor_prompts.h"
#include "platform/number/number.h"
#include "platform/text/encoding.h"

namespace zob {
namespace {

constexpr int kCellWidth = 6;
const Text kPauseMark = u"<pause>";

// Answers the run's questions from a list, in order, and notes every call.
class ScriptedDialogs : public FactorDialogs {
 public:
  explicit ScriptedDialogs(std::vector<Text> answers) : answers_(std::move(answers)) {}

  void announce(const Text& text) override { log.push_back(u"announce " + text); }
  Text askText(const Text& prompt, const Text& title, const Text& proposed) override {
    log.push_back(u"askText " + prompt + u"|" + title + u"|" + proposed);
    return next();
  }
  Text inputBox(const Text& prompt, const Text& title, const Text& defaultText) override {
    log.push_back(u"inputBox " + prompt + u"|" + title + u"|" + defaultText);
    return next();
  }
  int askCMsg(const Text& question) override {
    log.push_back(u"askCMsg " + question);
    return static_cast<int>(platform::Val(next()));
  }
  void beep() override { log.push_back(u"beep"); }
  void tell(const Text& why) override { log.push_back(u"tell " + why); }
  void showProgress(const Text& text) override { progress = text; }

  std::vector<Text> log;
  Text progress;
  bool allAnswered() const { return at_ == answers_.size(); }

 private:
  Text next() {
    if (at_ == answers_.size()) throw std::runtime_error("asked more than the script answers");
    return answers_[at_++];
  }
  std::vector<Text> answers_;
  size_t at_ = 0;
};

using FactorRows = std::vector<std::vector<const char*>>;

// Records of kCellWidth-byte cells, item k + 1 holding cell k of a row.
std::vector<std::string> records(const FactorRows& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) {
    std::string record;
    for (const char* cell : row) {
      std::string c = cell;
      c.resize(kCellWidth, ' ');
      record += c;
    }
    record.resize(254, ' ');
    out.push_back(record + "\r\n");
  }
  return out;
}

struct FactorRunResult {
  FactorOutcome outcome;
  std::vector<Text> lines;
  std::vector<Text> log;
  Text progress;
};

// The run over records first..last of the rows (from 1) with `variables` items (from 1).
FactorRunResult runFactor(const FactorRows& rows, std::vector<Text> answers, int variables = -1,
                          long first = 1, long last = -1) {
  const std::vector<std::string> table = records(rows);
  FactorRunInput input;
  if (variables < 0) variables = static_cast<int>(rows.front().size());
  for (int k = 0; k < variables; ++k)
    input.variables.push_back({k + 1, 1 + k * kCellWidth, kCellWidth});
  input.firstRecord = first;
  input.lastRecord = last < 0 ? static_cast<long>(table.size()) : last;
  input.record = [&](long recNo) { return std::string_view(table.at(recNo - 1)); };
  input.talkPause = kPauseMark;
  ScriptedDialogs dialogs(std::move(answers));
  FactorRunResult run;
  run.outcome =
      factorAnalysis(input, dialogs, [&](const Text& line) { run.lines.push_back(line); });
  EXPECT_TRUE(dialogs.allAnswered());
  run.log = dialogs.log;
  run.progress = dialogs.progress;
  return run;
}

const FactorRows kTwoFactors = {
    {"5.0", "4.5", "6.0", "2.0", "3.0"}, {"7.0", "6.5", "7.5", "3.0", "2.5"},
    {"3.0", "2.0", "4.0", "6.0", "6.5"}, {"6.0", "6.0", "5.5", "5.0", "4.0"},
    {"8.0", "7.0", "8.5", "4.0", "5.0"}, {"2.0", "3.0", "2.5", "7.0", "7.5"},
    {"4.5", "5.0", "4.0", "3.5", "2.0"}, {"6.5", "5.5", "7.0", "6.5", "6.0"},
    {"3.5", "4.0", "3.0", "2.5", "3.5"}, {"9.0", "8.5", "8.0", "5.5", "6.5"},
    {"5.5", "4.0", "6.5", "8.0", "7.0"}, {"1.0", "2.5", "2.0", "4.5", "5.5"},
};

// Ten variables of no structure, for the blocks that more variables and factors need.
const FactorRows kTenVariables = {
    {"5.1", "3", "7", "1.6", "2", "9", "2.2", "6", "1", "7.4"},
    {"4", "1", "2.1", "7", "7", "1.8", "4", "2", "8.0", "7"},
    {"1", "8.2", "2", "4", "9.0", "1", "7", "1.6", "4", "1"},
    {"8.1", "3", "5", "6.3", "3", "9", "2.5", "5", "9", "3.3"},
    {"2", "4", "5.7", "2", "9", "1.8", "1", "4", "7.3", "9"},
    {"7", "5.0", "8", "8", "5.6", "5", "4", "3.3", "4", "2"},
    {"8.3", "5", "9", "7.3", "6", "8", "4.6", "2", "2", "7.5"},
    {"7", "3", "5.3", "3", "8", "6.3", "1", "2", "8.1", "6"},
    {"6", "5.4", "8", "8", "1.8", "2", "5", "7.0", "2", "1"},
    {"4.9", "8", "5", "5.9", "6", "1", "6.9", "6", "3", "8.8"},
    {"2", "8", "1.7", "4", "5", "2.6", "4", "7", "6.0", "8"},
    {"2", "3.1", "8", "7", "8.0", "5", "3", "6.5", "9", "5"},
    {"6.3", "6", "7", "3.9", "3", "2", "3.2", "3", "4", "3.9"},
    {"1", "8", "8.5", "3", "5", "4.6", "1", "3", "6.3", "9"},
};

Text joined(const std::vector<Text>& lines) {
  Text all;
  for (const Text& line : lines) all += line + u"\n";
  return all;
}

Text expectedFile(const char* name) {
  std::ifstream in(std::string(ZOB_TEST_DIR) + "/stats_correlation/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string utf8 = bytes.str();
  EXPECT_FALSE(utf8.empty()) << name;
  return platform::fromUtf8(utf8);
}

// Two factors, SMC, iterated (25 cycles at most, eps .001) with its cycles, varimax with its
// cycles, scores: every block of the report.
TEST(FactorRun, WholeReportByteForByte) {
  const FactorRunResult run =
      runFactor(kTwoFactors, {u"2", u"1", u"2", u"25", u".001", u"6", u"6", u".00001", u"6"});
  ASSERT_EQ(run.outcome.end, FactorEnd::kCompleted);
  EXPECT_EQ(joined(run.lines), expectedFile("two_factors.expected"));
  EXPECT_EQ(run.progress,
            u"各変量の基本統計量と積率相関係数算出を終了しました\r\n"
            u"相関マトリクスの固有値　　（ Diagonal = 1.0 )\r\n"
            u" 2.877 1.825  .158  .129  .011\r\n"
            u"相関マトリクスの固有値　　（ Diagonal = SMC )\r\n"
            u" 2.828 1.619  .104 -.016 -.093\r\n"
            u"\r\n"
            u"上記相関マトリクスの固有値を参考に、因子数を指定して下さい。\r\n");
  const std::vector<Text> questions = {
      u"announce <pause>因子数は？",
      u"askText 因子数は|因子数の決定|3",
      u"announce " + kCommunalityPrompt + u".共通性の推定",
      u"inputBox " + kCommunalityPrompt + u"|共通性の推定|1",
      u"askText " + kLoadingPrompt + u"||1",
      u"announce <pause>" + kIterations,
      u"inputBox " + kIterations + u"||",
      u"announce <pause>収束判定値は : eps= ",
      u"inputBox 収束判定値は : eps= ||",
      u"askCMsg 収束プロセスの経過をレポートしますか",
      u"askCMsg バリマックス回転における収束プロセスをレポートしますか",
      u"askText 収束判定値は: esp= ||",
      u"askCMsg 因子得点をレポートしますか Y/N",
  };
  EXPECT_EQ(run.log, questions);
}

// Ten variables, nine factors from communalities of 1, not iterated: the matrices in blocks of
// 8 columns with their numbers, the loadings in blocks of 6 factors, the scores in blocks of 8.
TEST(FactorRun, ReportBlocksOfManyVariablesAndFactors) {
  std::vector<Text> answers = {u"9", u"3"};
  answers.insert(answers.end(), 10, u"1");
  answers.insert(answers.end(), {u"1", u"7", u".00001", u"6"});
  const FactorRunResult run = runFactor(kTenVariables, answers);
  ASSERT_EQ(run.outcome.end, FactorEnd::kCompleted);
  EXPECT_EQ(joined(run.lines), expectedFile("ten_variables.expected"));
}

// Answers out of range are told why and asked again; 1.5 selects max.R; the iteration count
// again at 1 or less, a loading tolerance of 0 taken, a varimax tolerance of 0 asked again.
TEST(FactorRun, QuestionsAskedAgain) {
  const FactorRunResult run =
      runFactor(kTwoFactors, {u"7", u"0.5", u"2", u"0.5", u"3.5", u"1.5", u"3", u"2", u"1",
                              u"1.5", u"-1", u"0", u"7", u"7", u"0", u"1E-5", u"7"});
  ASSERT_EQ(run.outcome.end, FactorEnd::kCompleted);
  const Text count = u"askText 因子数は|因子数の決定|3";
  const Text pauseCount = u"announce <pause>因子数は？";
  const Text countWhy = u"tell 因子数は1から5までの数で指定して下さい";
  const Text method = u"inputBox " + kCommunalityPrompt + u"|共通性の推定|1";
  const Text methodSaid = u"announce " + kCommunalityPrompt + u".共通性の推定";
  const Text methodWhy = u"tell 1から3までの番号を入力して下さい";
  const Text loading = u"askText " + kLoadingPrompt + u"||1";
  const Text iterations = u"inputBox " + kIterations + u"||";
  const Text iterationsSaid = u"announce <pause>" + kIterations;
  const Text eps = u"inputBox 収束判定値は : eps= ||";
  const Text epsSaid = u"announce <pause>収束判定値は : eps= ";
  const Text esp = u"askText 収束判定値は: esp= ||";
  const std::vector<Text> questions = {
      pauseCount,
      count,
      countWhy,
      pauseCount,
      count,
      countWhy,
      pauseCount,
      count,
      methodSaid,
      method,
      methodWhy,
      methodSaid,
      method,
      methodWhy,
      methodSaid,
      method,
      loading,
      u"tell 1か2の番号を入力して下さい",
      loading,
      iterationsSaid,
      iterations,
      u"tell 最大反復数は1より大きい数を入力して下さい",
      iterationsSaid,
      iterations,
      epsSaid,
      eps,
      u"tell 収束判定値は0以上の数を入力して下さい",
      epsSaid,
      eps,
      u"askCMsg 収束プロセスの経過をレポートしますか",
      u"askCMsg バリマックス回転における収束プロセスをレポートしますか",
      esp,
      u"tell 収束判定値は0より大きい数を入力して下さい",
      esp,
      u"askCMsg 因子得点をレポートしますか Y/N",
  };
  EXPECT_EQ(run.log, questions);
  const Text report = joined(run.lines);
  EXPECT_NE(report.find(u" <<<  Estimation of factor loadings  >>>        ( Diagonal = max.R )\n"),
            Text::npos);
  // 1.5 iterations are cycles 0 and 1; with eps 0 nothing settles.
  EXPECT_NE(report.find(u"Iterated estimates of factor loading   (  1  - iterations )\n"
                        u"  eps                  = 0.00000\n"),
            Text::npos);
  EXPECT_EQ(report.find(u" Cycle   No."), Text::npos);
  EXPECT_EQ(report.find(u"Cycle  No."), Text::npos);
  // No scores asked for: the title alone ends the report.
  EXPECT_TRUE(report.ends_with(u"\n\n <<<  Estimation of factor scores  >>>\n\n"));
}

// Esc at any question (an empty answer, or cancel to a yes/no question) ends the run there, with
// the lines written so far and nothing of what the answer would have brought.
TEST(FactorRun, EveryQuestionIsLeftWithEsc) {
  const struct {
    const char* question;
    std::vector<Text> answers;
    const char16_t* written;     // before the question
    const char16_t* notWritten;  // after it
  } cases[] = {
      {"factors", {u""}, u"Diagonal = SMC )", u"Estimation of factor loadings"},
      {"communality method", {u"2", u""}, u"Diagonal = SMC )", u"Estimation of factor loadings"},
      {"assigned communality", {u"2", u"3", u".9", u""}, u"Diagonal = SMC )",
       u"Estimation of factor loadings"},
      {"loading method", {u"2", u"1", u""}, u"Diagonal = SMC )", u"Estimation of factor loadings"},
      {"iterations", {u"2", u"1", u"2", u""}, u"Diagonal = SMC )",
       u"Estimation of factor loadings"},
      {"loading tolerance", {u"2", u"1", u"2", u"25", u""}, u"Diagonal = SMC )",
       u"Estimation of factor loadings"},
      {"cycles reported", {u"2", u"1", u"2", u"25", u".001", u"2"},
       u"Estimation of factor loadings", u"Non-iterated estimates"},
      {"sweeps reported", {u"2", u"1", u"2", u"25", u".001", u"6", u"2"}, u"Varimax rotation",
       u"Initial Varimax criterion"},
      {"varimax tolerance", {u"2", u"1", u"2", u"25", u".001", u"6", u"6", u""},
       u"Varimax rotation", u"Initial Varimax criterion"},
      {"scores reported", {u"2", u"1", u"2", u"25", u".001", u"6", u"6", u".00001", u"2"},
       u"Final Varimax criterion", u"Estimation of factor scores"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    const FactorRunResult run = runFactor(kTwoFactors, c.answers);
    EXPECT_EQ(run.outcome.end, FactorEnd::kLeft);
    EXPECT_EQ(run.outcome.message, u"因子分析を中止しました");
    const Text report = joined(run.lines);
    EXPECT_NE(report.find(c.written), Text::npos);
    EXPECT_EQ(report.find(c.notWritten), Text::npos);
  }
}

// A solution whose communalities settle in cycle 0 writes no non-iterated table and reports 0
// iterations; the non-iterated solution writes only its table.
TEST(FactorRun, LoadingSolutions) {
  const FactorRunResult settled =
      runFactor(kTwoFactors, {u"2", u"1", u"2", u"5", u"100", u"6", u"7", u"1", u"7"});
  const Text iterated = joined(settled.lines);
  EXPECT_EQ(iterated.find(u"Non-iterated estimates"), Text::npos);
  EXPECT_NE(iterated.find(u"Iterated estimates of factor loading   (  0  - iterations )\n"
                          u"  eps                  = 100.00000\n"),
            Text::npos);
  const FactorRunResult once = runFactor(kTwoFactors, {u"2", u"1", u"1", u"7", u"1", u"7"});
  const Text nonIterated = joined(once.lines);
  EXPECT_NE(nonIterated.find(u"Non-iterated estimates of factor loadings\n"), Text::npos);
  EXPECT_EQ(nonIterated.find(u"Iterated estimates"), Text::npos);
  EXPECT_EQ(
      std::count(once.log.begin(), once.log.end(), u"askCMsg 収束プロセスの経過をレポートしますか"),
      0);
}

// Manual communalities: each asked with the variable's number, any answer but an empty one taken.
TEST(FactorRun, AssignedCommunalities) {
  const FactorRunResult run = runFactor(
      kTwoFactors, {u"2", u"3", u".9", u".8", u"0", u".7", u"abc", u"1", u"7", u"1", u"7"});
  ASSERT_EQ(run.outcome.end, FactorEnd::kCompleted);
  for (int i = 1; i <= 5; ++i) {
    const Text prompt = u"共通性初期値を入力して下さい \r" + platform::Str(i);
    EXPECT_NE(std::find(run.log.begin(), run.log.end(), u"inputBox " + prompt + u"||"),
              run.log.end());
    EXPECT_NE(std::find(run.log.begin(), run.log.end(), u"announce " + prompt), run.log.end());
  }
  EXPECT_NE(joined(run.lines).find(u"( Diagonal = assigned )"), Text::npos);
}

TEST(FactorRun, CellsThatAreNoNumberStopTheRun) {
  struct Case {
    const char* cell;
    bool accepted;
  } cases[] = {{"12abc", true}, {"0", true},   {"0.0", true},
               {"", false},     {"-0", false}, {"abc", false}};
  for (const Case& c : cases) {
    FactorRows rows = kTwoFactors;
    rows[2][3] = c.cell;
    if (c.accepted) {
      EXPECT_EQ(runFactor(rows, {u"2", u"1", u"1", u"7", u"1", u"7"}).outcome.end,
                FactorEnd::kCompleted)
          << c.cell;
      continue;
    }
    const FactorRunResult run = runFactor(rows, {});
    EXPECT_EQ(run.outcome.end, FactorEnd::kDataError) << c.cell;
    EXPECT_EQ(
        run.outcome.message,
        u"項目ﾃﾞｰﾀに数字以外のﾃﾞｰﾀがありました。ﾃﾞｰﾀをチェｯｸしなおしてください( 3記録 4項目)");
    EXPECT_TRUE(run.lines.empty());
    EXPECT_TRUE(run.log.empty());
  }
}

// Records 10 to 20 are the cases: a bad cell in the third of them names record 12, and one in
// record 9 or 21 is never read.
TEST(FactorRun, TheRecordRangeBoundsTheCases) {
  FactorRows rows;
  for (int i = 0; i < 25; ++i) rows.push_back(kTwoFactors[i % kTwoFactors.size()]);
  rows[8][0] = "x";
  rows[20][0] = "x";
  EXPECT_EQ(runFactor(rows, {u"2", u"1", u"1", u"7", u"1", u"7"}, -1, 10, 20).outcome.end,
            FactorEnd::kCompleted);
  rows[11][1] = "";
  const FactorRunResult run = runFactor(rows, {}, -1, 10, 20);
  EXPECT_EQ(run.outcome.message,
            u"項目ﾃﾞｰﾀに数字以外のﾃﾞｰﾀがありました。ﾃﾞｰﾀをチェｯｸしなおしてください( 12記録 2項目)");
}

// Data the run cannot analyse is refused before the first question, nothing of it written.
TEST(FactorRun, RefusalsBeforeTheFirstQuestion) {
  FactorRows constant = kTwoFactors;
  for (auto& row : constant) row[1] = "4";
  FactorRows twins = kTwoFactors;
  for (auto& row : twins) row[4] = row[0];
  struct Case {
    const char* what;
    FactorRows rows;
    int variables;
    long first, last;
    const char16_t* message;
  } cases[] = {
      {"no variable", kTwoFactors, 0, 1, 12,
       u"因子分析する項目が指定されていません。群1の項目を[1]で指定してください"},
      {"one case", kTwoFactors, 5, 3, 3,
       u"ケース（記録）が2件以上必要です。記録範囲を見直してください"},
      {"no case", kTwoFactors, 5, 1, 0,
       u"ケース（記録）が2件以上必要です。記録範囲を見直してください"},
      {"constant", constant, 5, 1, 12,
       u"項目 2のﾃﾞｰﾀがすべて同じ値なので、相関係数が求められません。この項目を外してください"},
      {"twins", twins, 5, 1, 12,
       u"相関マトリクスの逆行列が求められません。ほかの項目の値から決まる項目を外してください"},
  };
  for (const Case& c : cases) {
    const FactorRunResult run = runFactor(c.rows, {}, c.variables, c.first, c.last);
    EXPECT_EQ(run.outcome.end, FactorEnd::kRefused) << c.what;
    EXPECT_EQ(run.outcome.message, c.message) << c.what;
    EXPECT_TRUE(run.lines.empty()) << c.what;
    EXPECT_TRUE(run.log.empty()) << c.what;
  }
}

// With SMC on the diagonal this table has only three positive eigenvalues: four factors are
// refused at the first loading cycle, after the lines written so far.
TEST(FactorRun, AFactorWithoutPositiveEigenvalueIsRefused) {
  const FactorRunResult run = runFactor(kTwoFactors, {u"4", u"1", u"1"});
  EXPECT_EQ(run.outcome.end, FactorEnd::kRefused);
  EXPECT_EQ(run.outcome.message,
            u"固有値が0以下の因子があるため因子負荷が求められません。因子数を少なくしてもう一度実行"
            u"してください");
  EXPECT_EQ(run.lines.back(), Text());
  EXPECT_EQ(run.lines[run.lines.size() - 2],
            u" <<<  Estimation of factor loadings  >>>        ( Diagonal = SMC )");
}

}  // namespace
}  // namespace zob
