#include "stats_correlation/factor_run.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/number/format.h"
#include "platform/number/number.h"
#include "speech/question_dialogs.h"
#include "stats_correlation/factor_math.h"
#include "stats_correlation/factor_report.h"
#include "storage/records.h"
#include "storage/text_utilities.h"

namespace zob {

namespace {

using platform::Str;
using platform::Val;

// Varimax sweeps at most; the last one is reported as the final table.
constexpr int kMaxVarimaxSweeps = 1000;
const Text kLineEnd = u"\r\n";

FactorOutcome refused(const Text& message) {
  return {FactorEnd::kRefused, message};
}

// A question left by the user: the run ends where it stands.
struct QuestionLeft {};

class FactorRun {
 public:
  FactorRun(const FactorRunInput& input, FactorDialogs& dialogs,
            const std::function<void(const Text&)>& writeLine)
      : in_(input), ask_(dialogs), writeLine_(writeLine) {}

  FactorOutcome run() {
    if (in_.variables.empty())
      return refused(u"因子分析する項目が指定されていません。群1の項目を[1]で指定してください");
    if (in_.lastRecord - in_.firstRecord + 1 < 2)
      return refused(u"ケース（記録）が2件以上必要です。記録範囲を見直してください");
    if (std::optional<FactorOutcome> error = readData()) return *error;
    stats_ = factorStatistics(data_, sums_);
    if (std::optional<FactorOutcome> refusal = unusableMatrix()) return *refusal;
    reportStatistics();
    try {
      askFactorCount();
      chooseCommunalities();
      if (std::optional<FactorOutcome> refusal = estimateLoadings()) return *refusal;
      reportFit();
      rotate();
      reportScores();
    } catch (const QuestionLeft&) {
      return {FactorEnd::kLeft, u"因子分析を中止しました"};
    }
    return {};
  }

 private:
  int varCount() const { return static_cast<int>(in_.variables.size()); }
  long caseCount() const { return in_.lastRecord - in_.firstRecord + 1; }

  void write(const Text& line) { writeLine_(line); }
  void write(const std::vector<Text>& lines) {
    for (const Text& line : lines) writeLine_(line);
  }

  // The answer to a question. Esc, the cancel button and the frame leave the run; so does an
  // empty answer, which the dialogs give for those and cannot tell from them.
  static Text answered(Text answer) {
    if (answer.empty()) throw QuestionLeft{};
    return answer;
  }
  // Whether the user answered yes; cancel leaves the run.
  bool yes(const Text& question) {
    const int answer = ask_.askCMsg(question);
    if (answer == kAnswerCancel) throw QuestionLeft{};
    return answer == kAnswerYes;
  }
  // The number answered to `ask`, asked again after the user is told `why` while it is not
  // `usable`.
  template <class Ask, class Usable>
  double askNumber(Ask ask, Usable usable, const Text& why) {
    for (;;) {
      const double answer = Val(answered(ask()));
      if (usable(answer)) return answer;
      ask_.tell(why);
    }
  }

  // Each case's values as doubles for the analysis, and as the decimals they are written as into
  // the exact sums its statistics come from.
  std::optional<FactorOutcome> readData() {
    data_ = Matrix(static_cast<int>(caseCount()), varCount());
    sums_ = CaseSums(varCount());
    std::vector<platform::ExactNumber> exact;
    for (long i = 0; i < caseCount(); ++i) {
      const long recNo = in_.firstRecord + i;
      const std::string_view record = in_.record(recNo);
      double* values = data_.row(static_cast<int>(i));
      exact.clear();
      for (int j = 0; j < varCount(); ++j) {
        const FactorVariable& v = in_.variables[j];
        const std::string_view cell = cellView(record, v.start, v.width);
        const std::optional<double> x = cellNumber(cell);
        if (!x) {
          return FactorOutcome{
              FactorEnd::kDataError,
              u"項目ﾃﾞｰﾀに数字以外のﾃﾞｰﾀがありました。ﾃﾞｰﾀをチェｯｸしなおしてください(" +
                  Str(recNo) + u"記録" + Str(v.item) + u"項目" + u")"};
        }
        values[j] = *x;
        exact.emplace_back(cell);
      }
      sums_.add(exact);
    }
    return std::nullopt;
  }

  // A variable without spread has no correlation, and a matrix that cannot be inverted has no
  // squared multiple correlations nor factor score weights: both are refused before anything of
  // the run is written.
  std::optional<FactorOutcome> unusableMatrix() {
    if (const std::vector<int> constant = constantVariables(stats_); !constant.empty()) {
      return refused(
          u"項目" + Str(in_.variables[constant.front()].item) +
          u"のﾃﾞｰﾀがすべて同じ値なので、相関係数が求められません。この項目を外してください");
    }
    inverse_ = stats_.corr;
    if (!invertInPlace(inverse_)) {
      return refused(
          u"相関マトリクスの逆行列が求められません。ほかの項目の値から決まる項目を外してください");
    }
    smc_ = squaredMultipleCorrelations(inverse_);
    return std::nullopt;
  }

  void reportStatistics() {
    write(basicStatisticsLines(caseCount(), stats_));
    progress_ = u"各変量の基本統計量と積率相関係数算出を終了しました" + kLineEnd;
    ask_.showProgress(progress_);
  }

  void reportEigenvalues(const Text& diagonalLabel, Matrix matrix) {
    const EigenvalueReport report = eigenvalueReport(diagonalLabel, jacobiEigen(matrix).values);
    write(report.lines());
    progress_ += report.heading + kLineEnd + report.values + kLineEnd;
    ask_.showProgress(progress_);
  }

  void askFactorCount() {
    reportEigenvalues(u"1.0", stats_.corr);
    reportEigenvalues(u"SMC", withDiagonal(smc_));
    progress_ +=
        kLineEnd + u"上記相関マトリクスの固有値を参考に、因子数を指定して下さい。" + kLineEnd;
    ask_.showProgress(progress_);
    const double count = askNumber(
        [&] {
          ask_.announce(in_.talkPause + u"因子数は？");
          return ask_.askText(u"因子数は", u"因子数の決定", u"3");
        },
        [&](double n) { return n >= 1 && n <= varCount(); },
        u"因子数は1から" + platform::CStr(varCount()) + u"までの数で指定して下さい");
    factorCount_ = static_cast<int>(count);  // a fractional count stands for its whole part
    write({Text(), Text()});
  }

  Matrix withDiagonal(const std::vector<double>& diagonal) const {
    Matrix m = stats_.corr;
    for (int i = 0; i < varCount(); ++i) m(i, i) = diagonal[i];
    return m;
  }

  void chooseCommunalities() {
    const Text prompt =
        u"共通性を評価する方法を入力して下さい。\r"
        u" (1) 相関値の二乗 ( SMC )\r"
        u" (2) 最大相関値 \r"
        u" (3) マニュアル入力";
    const double choice = askNumber(
        [&] {
          ask_.announce(prompt + u".共通性の推定");
          return ask_.inputBox(prompt, u"共通性の推定", u"1");
        },
        [](double n) { return n >= 1 && n <= 3; }, u"1から3までの番号を入力して下さい");
    switch (platform::CInt(choice)) {
      case 1:
        communality_ = smc_;
        communalityLabel_ = u"SMC";
        break;
      case 2:
        communality_ = largestCorrelations(stats_.corr);
        communalityLabel_ = u"max.R";
        break;
      default:
        communality_ = assignedCommunalities();
        communalityLabel_ = u"assigned";
        break;
    }
    setUniqueness();
  }

  std::vector<double> assignedCommunalities() {
    std::vector<double> values;
    for (int i = 1; i <= varCount(); ++i) {
      const Text prompt = u"共通性初期値を入力して下さい \r" + Str(i);
      ask_.announce(prompt);
      values.push_back(Val(answered(ask_.inputBox(prompt, u"", u""))));
    }
    return values;
  }

  void setUniqueness() {
    uniqueness_.clear();
    for (double h : communality_) uniqueness_.push_back(1 - h);
  }

  void askLoadingMethod() {
    const Text prompt =
        u"因子負荷を評価する方法を入力してください\r"
        u" (1)非収束解(non-iterated solution)\r"
        u" (2) 収束解(iterated solution)";
    const double choice = askNumber([&] { return ask_.askText(prompt, u"", u"1"); },
                                    [](double n) { return n >= 1 && n <= 2; },
                                    u"1か2の番号を入力して下さい");
    if (choice == 1) return;
    const Text iterations = u"最大反復数(Maximum iteration number)は ";
    maxIterations_ = askNumber(
        [&] {
          ask_.announce(in_.talkPause + iterations);
          return ask_.inputBox(iterations, u"", u"");
        },
        [](double n) { return n > 1; }, u"最大反復数は1より大きい数を入力して下さい");
    const Text tolerance = u"収束判定値は : eps= ";
    tolerance_ = askNumber(
        [&] {
          ask_.announce(in_.talkPause + tolerance);
          return ask_.inputBox(tolerance, u"", u"");
        },
        [](double n) { return n >= 0; }, u"収束判定値は0以上の数を入力して下さい");
  }

  // The principal factor cycles: each from the correlation matrix with the communalities of the
  // cycle before on its diagonal, until every communality has moved by less than the tolerance
  // or the cycles asked for are done.
  std::optional<FactorOutcome> estimateLoadings() {
    askLoadingMethod();
    write(u" <<<  Estimation of factor loadings  >>>        ( Diagonal = " + communalityLabel_ +
          u" )");
    write(Text());
    const bool reportCycles = maxIterations_ != 0 && yes(u"収束プロセスの経過をレポートしますか");
    const int lastCycle = static_cast<int>(maxIterations_);
    int cyclesDone = lastCycle;
    for (int cycle = 0; cycle <= lastCycle; ++cycle) {
      std::optional<FactorCycle> next = principalFactors(stats_.corr, communality_, factorCount_);
      if (!next) {
        return refused(
            u"固有値が0以下の因子があるため因子負荷が求められません。因子数を少なくしてもう一度実行"
            u"してください");
      }
      loading_ = std::move(next->loading);
      int settled = 0;
      for (int i = 0; i < varCount(); ++i) {
        const double h = next->communality[i];
        if (std::fabs(uniqueness_[i] + h - 1) < tolerance_) ++settled;
        communality_[i] = h;
        uniqueness_[i] = 1 - h;
      }
      if (settled == varCount()) {
        cyclesDone = cycle;
        break;
      }
      if (cycle == 0) {
        write(u"Non-iterated estimates of factor loadings");
        write(loadingTableLines(loading_, communality_));
      } else if (reportCycles) {
        write(u" Cycle   No." + printed(cycle));
        write(loadingTableLines(loading_, communality_));
      }
    }
    if (maxIterations_ == 0) return std::nullopt;
    write({Text(), Text()});
    write(u"Iterated estimates of factor loading   ( " + printed(cyclesDone) + u" - iterations )");
    write(platform::Format(tolerance_, u"  eps                  = 0.00000"));
    write(loadingTableLines(loading_, communality_));
    return std::nullopt;
  }

  void reportFit() {
    const Matrix reproduced = reproducedCorrelation(loading_, uniqueness_);
    write(lowerTriangleLines(u"Calculated correlation matrix   AA'+D", reproduced));
    write(lowerTriangleLines(u"Residual matrix", residualCorrelation(stats_.corr, reproduced)));
  }

  // Kaiser's varimax, sweep after sweep until the criterion moves by less than the tolerance
  // asked for; a tolerance that could never be met is asked again.
  void rotate() {
    write(u" <<<  Varimax rotation  >>>");
    write(Text());
    const bool reportSweeps = yes(u"バリマックス回転における収束プロセスをレポートしますか");
    const double tolerance = askNumber([&] { return ask_.askText(u"収束判定値は: esp= ", u"", u""); },
                                       [](double n) { return n > 0; },
                                       u"収束判定値は0より大きい数を入力して下さい");
    double previous = varimaxCriterion(loading_, communality_);
    write(u"Initial Varimax criterion      V=" + printed(previous));
    write(Text());
    write(loadingTableLines(loading_, communality_));
    double current = previous;
    for (int cycle = 1;; ++cycle) {
      varimaxSweep(loading_, communality_);
      communality_ = communalities(loading_);
      current = varimaxCriterion(loading_, communality_);
      if (std::fabs(current - previous) < tolerance || cycle == kMaxVarimaxSweeps) break;
      previous = current;
      if (reportSweeps) {
        write(u"Cycle  No." + printed(cycle + 1) + u"          V=" + printed(current));
        write(loadingTableLines(loading_, communality_));
      }
    }
    write({Text(), Text()});
    write(u"Final Varimax criterion              V=" + printed(current));
    write(loadingTableLines(loading_, communality_));
  }

  // Thurstone's regression estimates of the scores on the rotated factors. Nothing else reads
  // them, so they are worked out only when they are reported, one line at a time.
  void reportScores() {
    const bool wanted = yes(u"因子得点をレポートしますか Y/N");
    write({Text(), Text(), u" <<<  Estimation of factor scores  >>>", Text()});
    if (!wanted) return;
    const Matrix weights = scoreWeights(loading_, inverse_);
    for (int c0 = 1; c0 <= factorCount_; c0 += kScoreBlock) {
      const int c1 = std::min(c0 + kScoreBlock - 1, factorCount_);
      write(scoreBlockHeading(c0, c1));
      for (int i = 0; i < data_.rows(); ++i)
        write(scoreLine(i + 1, caseScores(weights, data_.row(i), stats_), c0, c1));
      write(scoreBlockEnd(c0, c1));
    }
  }

  const FactorRunInput& in_;
  FactorDialogs& ask_;
  const std::function<void(const Text&)>& writeLine_;
  Matrix data_;
  CaseSums sums_{0};
  FactorStatistics stats_;
  Matrix inverse_;
  std::vector<double> smc_, communality_, uniqueness_;
  Text communalityLabel_;
  Text progress_;
  int factorCount_ = 0;
  double maxIterations_ = 0;
  double tolerance_ = 0;
  Matrix loading_;
};

}  // namespace

FactorOutcome factorAnalysis(const FactorRunInput& input, FactorDialogs& dialogs,
                             const std::function<void(const Text& line)>& writeLine) {
  return FactorRun(input, dialogs, writeLine).run();
}

}  // namespace zob
