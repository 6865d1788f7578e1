#pragma once
// The scan of a condition extraction run (Form7): the open table from the cursor's record to the
// last, one record a yield, each record put through the window's condition rows with its options
// read afresh. It runs as a run's first leg, or goes on after the user extracted or skipped a hit.

namespace zob {

class Form7;
class OutputWorkFile;

// Where a scan starts: a new run, or the record after a hit the user extracted or skipped.
enum class ConditionLeg { kRunStart, kAfterExtract, kAfterSkip };

enum class ConditionScanEnd {
  kAtHit,    // one by one: the cursor is on the hit, the record in work slot 1
  kStopped,  // the window's stop request was seen; the cursor is on the record not yet read
  kAtEnd,    // past the last record
};

// Every tenth record's number shown in the window's progress label; automatic hits written to
// `output`, the output-file dialog's caption counting its records. After an extract or a skip
// each hit is beeped and its page loaded (after a skip the extract button takes the focus first).
// The stop request is looked at first after each yield, where the end button may have closed
// the window.
ConditionScanEnd scanForConditions(Form7& window, OutputWorkFile& output, ConditionLeg leg);

// The record in work slot 1 written at the next output record; the counts move on.
void writeConditionHit(OutputWorkFile& output);

}  // namespace zob
