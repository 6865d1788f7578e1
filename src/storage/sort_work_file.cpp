/*
 * Streams the table's whole records through a bulk writer into a work file, then commits it.
 */
#include "storage/sort_work_file.h"

#include "platform/files/durable.h"
#include "platform/files/work_file.h"
#include "storage/table_swap.h"
#include "storage/work_files.h"

namespace zob {

Text sortWorkFilePath(const OpenTable& table) {
  return table.fileDrive + u":" + kSortWorkFile;
}

void writeSortWorkFile(const OpenTable& table) {
  platform::FileSystem& fs = platform::fileSystem();
  platform::WorkFile work(fs, sortWorkFilePath(table));
  {
    // This scope destroys the reader and the writer before the commit.
    TableReader reader(table);
    platform::BulkWriter out(fs, work.path());
    // Records count from 1; an empty table gives an empty copy.
    for (long r = 1; r <= reader.count(); ++r) out.write(reader.get(r));
    out.finish();
  }
  work.commitFinished();
}

}  // namespace zob
