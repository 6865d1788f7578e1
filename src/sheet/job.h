#pragma once
// The job under way. A command sets SheetState::job as its job begins, so that the main window
// and the sheet know what runs or waits (a range waiting for its target point, a stop asked of a
// running statistics job), and the job's end sets it back to kNone. A window that serves several
// jobs is handed which by its opener (openDialogFor, runWindowFor, ...), often as one of these
// values, and does not read the sheet's job to learn it. Beside each value is the job word that
// named it in the program's first form, so that a reader who knows the words finds the job; no
// word is spoken, stored or written anywhere.

namespace zob {

enum class Job {
  kNone,  // ""
  // the sheet and the cell box
  kRangeDesignation,  // "HTYU": the arrows stretch a range from its first corner
  kMoveItems,         // "moveitem": the items of the range wait for their target point
  kMoveRecords,       // "moverecord": the records of the range wait for their target point
  kMoveBlock,         // "move": a cell block waits for its target point
  kCopyBlock,         // "copy": a cell block waits for its target point
  kMoveRunning,       // "work": a move of items or records is under way
  kInsertRecords,     // "insertrecord"
  kDeleteRecords,     // "killrecord"
  kInsertItems,       // "insitem"
  kDeleteItems,       // "killitem"
  kItemWidth,         // "chfln": the item width dialog previews its width on the sheet
  kCellBoxDeviation,  // "SIKISYORI": deviation scores asked for from the cell box
  // tables and files
  kOpenTable,        // "YOMIKOMI"
  kDeleteFile,       // "delfile"
  kConvertText,      // "CVPIMF": a text file of another layout converted into a table
  kCsvRead,          // "SVCread": a CSV file read into a new table
  kRedesign,         // "tdesign": the design of the open table changed
  kSaveAs,           // "saveas"
  kRangeCopy,        // "rtenki": the range written into a new table
  kSortIntoFile,     // "narabekaef": the sorted table written into a new table
  kKeySort,          // "MSORT": the sort by several keys, in place
  kKeySortIntoFile,  // "MSORTF": the sort by several keys, into a new table
  // search
  kSearch,           // "srch": the search, replacement and extraction windows
  kConditionSearch,  // "MSRCH": the search by conditions
  kBlockExtraction,  // "BTYU": the listed items of the listed records into a new table
  // statistics and charts
  kStop,               // "BREAK": the user stopped a running statistics job
  kTrendChart,         // "MLINE": the trend chart of every record
  kTrendItemMeans,     // "MLINE0"
  kTrendGroupMeans,    // "MLINE1"
  kTrendBlockMeans,    // "MLINE2"
  kTrendSearchMeans,   // "MLINE3"
  kGroupDistribution,  // "MDIST": the distribution charts of the group means
  kDistributionTable,  // "TABLE": the frequency distribution's class table
  kFrequencyCount,     // "SFCC": the frequency count of data kinds
  kPearson,            // "RP"
  kCrossTabulation,    // "CROS"
  kFactorAnalysis,     // "FACTOR"
  kRankCorrelation,    // "RS"
  // scoring and printing
  kScoring,          // "SAITEN"
  kDeviationScores,  // "HENSA"
  kPrint,            // "PRINT"
  kAddressLabels,    // "labelp"
};

// The five trend jobs, all of which the trend chart's windows serve ("MLINE" ..).
constexpr bool isTrendJob(Job job) {
  return job == Job::kTrendChart || job == Job::kTrendItemMeans || job == Job::kTrendGroupMeans ||
         job == Job::kTrendBlockMeans || job == Job::kTrendSearchMeans;
}

}  // namespace zob
