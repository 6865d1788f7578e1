#include "storage/sort_work_file.h"

#include "platform/files/durable.h"
#include "platform/files/work_file.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"
#include "storage/work_files.h"

namespace zob {

Text sortWorkFilePath() {
  return storage().fileDrive + u":" + kSortWorkFile;
}

void writeSortWorkFile() {
  platform::FileSystem& fs = platform::fileSystem();
  platform::WorkFile work(fs, sortWorkFilePath());
  {
    TableReader table;
    platform::BulkWriter out(fs, work.path());
    for (long r = 1; r <= table.count(); ++r) out.write(table.get(r));
    out.finish();
  }
  work.commitFinished();
}

}  // namespace zob
