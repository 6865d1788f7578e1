#pragma once
// What the export windows (frm_csv.h, frm_wpc.h) share: the file they write beside the open
// table, and the main window shown again when they close.
//
// The export is written into a work file beside its target and renamed over it only when it is
// complete, so an export given up or cut short leaves any earlier export of that name as it was.

#include <string_view>

#include "platform/files/durable.h"
#include "platform/files/work_file.h"
#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

class TableExport {
 public:
  // Starts the export file `path` (a drive path); failures throw platform::RuntimeError (76 a
  // missing folder, 75 a read-only file of that name).
  explicit TableExport(const Text& path);
  TableExport(const TableExport&) = delete;
  TableExport& operator=(const TableExport&) = delete;

  void write(std::string_view bytes) { out_.write(bytes); }
  // Puts the complete export in its place.
  void finish();

 private:
  platform::WorkFile work_;
  platform::BulkWriter out_;
};

// The export file beside the open table: its data file's name with `extension`.
Text exportPathOfTable(std::u16string_view extension);

// The page around the cursor loaded again, the sheet, the caption and the status boxes redrawn.
void showTableAfterExport();

}  // namespace zob
