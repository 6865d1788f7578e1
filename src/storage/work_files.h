#pragma once
// The names of the work files of the open table's jobs, so that opening a table can tell
// exactly which files a job that never ended (killed, or the machine stopped) left behind
// (recoverTableFiles, table_swap.h):
//
// - WORK.QQQ and KWORK.QQQ, the data and item-definition work files of the restructuring jobs,
//   and JWORK.QQQ, the journal of a swap of both, in the table's folder (table_swap.h). The
//   tables of a folder share them, one job at a time, as each job replaces what it finds.
// - the work files of a file that a job writes whole, beside that file (platform/files/
//   work_file.h): its name, ".~zw" and a number. The sort writes its result and its sorted
//   runs as work files of the data file; the definition file, KWORK.QQQ, the clip file and the
//   paste-undo file and the copy a sort by several keys leaves are each written through their own.

namespace zob {

constexpr char16_t kDataWorkFile[] = u"WORK.QQQ";
constexpr char16_t kItemWorkFile[] = u"KWORK.QQQ";
constexpr char16_t kSwapJournal[] = u"JWORK.QQQ";
// The clip file of a block that is deleted or blanked (editing/clip_file.h), in the current
// folder.
constexpr char16_t kClipFile[] = u"PIMCLip";
// What the last paste wrote over (editing/paste.h), beside the clip file.
constexpr char16_t kPasteUndoFile[] = u"PIMCLip.bak";
// The table as it was before the last sort by several keys (storage/sort_work_file.h), in the
// current folder of the table's drive.
constexpr char16_t kSortWorkFile[] = u"pim.$$$";

}  // namespace zob
