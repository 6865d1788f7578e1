#pragma once
// The factor analysis job, from the marked items to the factor scores: reads and checks the
// cases, reports the summary statistics and the correlation matrix, the eigenvalues, asks the
// number of factors, the communality and loading methods, estimates and reports the loadings
// with the reproduced and residual matrices, rotates them by varimax and, when asked, reports
// the factor scores. The run frame around it opens the results file, writes its header before
// and shows the file at the end; the job writes only its own lines through `writeLine`.
//
// It never yields to the interface and tests for no stop: it takes input only through its own
// modal questions. Each of them is left with Esc, which ends the run with the lines written so
// far; an answer it cannot use is told why and asked again. Data it cannot analyse is refused before the first question, with nothing
// of the job written: no variable, fewer than 2 cases, a variable whose values are all equal,
// a correlation matrix that cannot be inverted; so is a factor whose eigenvalue is 0 or less in
// a loading cycle, after the lines written so far.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

// An item marked "1" and where its cell lies in a record (start from 1, width in bytes).
struct FactorVariable {
  int item = 0;
  int start = 1;
  int width = 0;
};

struct FactorRunInput {
  std::vector<FactorVariable> variables;  // in item order
  long firstRecord = 1;                   // the cases: these records of the table
  long lastRecord = 0;
  // The table's record recNo (as file #1 reads it: "/" runs past its end); valid until the next
  // call.
  std::function<std::string_view(long recNo)> record;
  Text talkPause;  // spoken before the questions that the speech pauses for
};

// The run's dialogs and its progress display, as the run window provides them.
class FactorDialogs {
 public:
  virtual ~FactorDialogs() = default;
  virtual void announce(const Text& text) = 0;
  // The spoken text-input dialog; "" when cancelled.
  virtual Text askText(const Text& prompt, const Text& title, const Text& proposed) = 0;
  // The runtime's input box; "" when cancelled.
  virtual Text inputBox(const Text& prompt, const Text& title, const Text& defaultText) = 0;
  // Yes/no/cancel: 6 for yes.
  virtual int askCMsg(const Text& question) = 0;
  virtual void beep() = 0;
  // Tells the user why an answer cannot be used, before it is asked again.
  virtual void tell(const Text& why) = 0;
  // Replaces the text the results viewer shows while the run works.
  virtual void showProgress(const Text& text) = 0;
};

enum class FactorEnd {
  kCompleted,
  kDataError,  // a cell that is no number: message names its record and item
  kRefused,    // data the run cannot analyse: the caller beeps before the message
  kLeft,       // a question left by the user
};

// The message is shown when the run did not complete: titled "ﾃﾞｰﾀの見直し" for the data, and
// telling that the run ends for a question left.
struct FactorOutcome {
  FactorEnd end = FactorEnd::kCompleted;
  Text message;
};

FactorOutcome factorAnalysis(const FactorRunInput& input, FactorDialogs& dialogs,
                             const std::function<void(const Text& line)>& writeLine);

}  // namespace zob
