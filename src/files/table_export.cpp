#include "files/table_export.h"

#include "files/output_jobs.h"
#include "files/text_exchange.h"
#include "sheet/form1.h"
#include "storage/storage_state.h"

namespace zob {

TableExport::TableExport(const Text& path)
    : work_(platform::fileSystem(), path), out_(platform::fileSystem(), work_.path()) {}

void TableExport::finish() {
  out_.finish();
  work_.commit();
}

Text exportPathOfTable(std::u16string_view extension) {
  const StorageState& st = storage();
  return exportPath(st.fileDrive + u":" + st.filePath, extension);
}

void showTableAfterExport() {
  showCursorPage();
  setMainCaption();
}

}  // namespace zob
