#pragma once
// Timing of whole-table operations against a reference command on the same data.
//
// Each case builds a data file in a fresh temporary folder, which is mapped as drive B: and
// removed afterwards. The operation runs on a copy of it opened as the table (#1), as the
// program opens tables; the reference command then runs in the same folder with the shell,
// reading data.txt and writing ref.txt. Both times and their ratio are printed, with how far the
// operation raised the process's peak resident memory, and, where the case says the results
// must agree, whether the two output files are the same.

#include <functional>
#include <string>
#include <vector>

#include "platform/text/encoding.h"

namespace zob::bench {

using platform::Bytes;

struct Case {
  std::string name;
  int recordLength;
  std::vector<int> itemWidths;
  std::function<Bytes()> makeData;  // the whole data file
  std::function<void()> run;        // the timed operation on the open table
  std::string reference;            // shell command: data.txt -> ref.txt; "" for none
  bool sameOutput;                  // the table afterwards must equal ref.txt
  std::function<void()> prepare{};  // untimed, before the operation (after the table opens)
  std::function<void()> finish{};   // untimed, after the operation
};

// Runs the cases whose name contains `filter`; false when any output differed.
bool runCases(const std::vector<Case>& cases, const std::string& filter);

}  // namespace zob::bench
