#pragma once
// The names of the files the jobs of a run make, so that opening a table can tell exactly which
// files a job that never ended (killed, or the machine stopped) left behind (recoverTableFiles,
// table_swap.h). Every one is the run's own: named after the file it serves, ".~zw" (a work file)
// or ".~zj" (a journal) and a number, created by the run alone and locked while the run holds it
// (platform/files/work_file.h), so that runs beside each other in one folder never share one and
// clearing leftovers passes by a live run's files:
//
// - the work files of a table's data and definition files and the journal of a swap of both,
//   beside the table (table_swap.h); the sort writes its result and its sorted runs as work files
//   of the data file;
// - the work files of a file that a job writes whole, beside that file: the clip file, the copy a
//   sort by several keys leaves, an output table;
// - the work file of a table's paste-undo file, put in place when the paste is (editing/paste.h).

namespace zob {

// What an older version of the program named the journal of a swap, one for a whole folder, and
// the two work files it names, alike for every table of the folder: a swap such a run left
// unfinished is finished when a table of its folder is next opened (table_swap.h).
constexpr char16_t kOlderSwapJournal[] = u"JWORK.QQQ";
constexpr char16_t kOlderDataWorkFile[] = u"WORK.QQQ";
constexpr char16_t kOlderItemWorkFile[] = u"KWORK.QQQ";

// The clip file of a block that is deleted or blanked (editing/clip_file.h), in the current
// folder.
constexpr char16_t kClipFile[] = u"PIMCLip";
// What follows a data file's name in the name of its paste-undo file (editing/paste.h), beside it.
// It takes no number: the file is the table's, and the run holding the table its only user.
constexpr char16_t kPasteUndoSuffix[] = u".~zu";
// The table as it was before the last sort by several keys (storage/sort_work_file.h), in the
// current folder of the table's drive.
constexpr char16_t kSortWorkFile[] = u"pim.$$$";

}  // namespace zob
