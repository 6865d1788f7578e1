#pragma once
// The correlation window's job "RP": r of every item of group 1 with every item of group 2 (with
// Check1 unticked, group 2 is group 1 itself, so each pair comes in both orders and each item
// with itself), over the run's records, into the results file: per pair its label line and its
// value line or kNoCorrelation (pearson.h), an empty line after each item of group 1, then "9999"
// and the record range. The table is read once, and no more of it is held than one record's
// values: the memory a run takes does not grow with the table.
//
// Before each pair the run yields and shows which pair it works on (their places in the two
// lists); a stop is seen once the pair is written. Check2 (standard scores or the values as they
// are) does not change r, which standardising leaves as it is.

#include "stats_correlation/correlation_run.h"

namespace zob {

CorrelationEnd pearsonMatrix(const CorrelationChoice& choice, CorrelationRun& run);

}  // namespace zob
