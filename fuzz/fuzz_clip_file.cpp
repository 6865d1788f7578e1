// The clip file "PIMCLip" and the run's paste-undo file (a work file of "PIMCLip.bak") as the
// paste and its undo read them, whatever they hold: the input's first byte picks the file and, for
// the clip file, an overwrite or an insert from a cell of the table; the rest is the file. A clip
// file that passes the check is pasted and an undo file is taken back: either way the table is left
// whole records with no work file, and an undo refused leaves it byte for byte.

#include <cstdint>
#include <memory>

#include "editing/paste.h"
#include "fuzz_session.h"
#include "platform/files/file_system.h"
#include "platform/files/work_file.h"
#include "sheet/sheet_state.h"
#include "storage/storage_state.h"

namespace {

using zob_fuzz::require;

const std::string kTable = std::string("         1A") + std::string(243, ' ') + "\r\n" +
                           std::string("         2B") + std::string(243, ' ') + "\r\n" +
                           std::string("         3C") + std::string(243, ' ') + "\r\n";

bool isWorkFile(const std::string& name) {
  return name.find(".~zw") != std::string::npos || name.find("WORK.QQQ") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
  const bool undo = data[0] & 1;
  const bool insert = data[0] & 2;
  zob_fuzz::Drive& drive = zob_fuzz::Drive::fresh();
  drive.write("Kt.txt", zob_fuzz::kThreeItems);
  drive.write("t.txt", kTable);
  if (!undo) drive.write("PIMCLip", file);
  zob_fuzz::ProgramThread program;
  zob::JobEnd end = zob::JobEnd::kRefused;
  program.run([&] {
    require(!zob::openTableModel(zob::storage(), u"\\t.txt", u"T").failed(),
            "the table did not open");
    zob::StorageState& st = zob::storage();
    st.currentRecord = 1 + data[0] / 4 % 4;
    st.currentItem = data[0] / 16 % 3;
    zob::JobHooks hooks;
    if (undo) {
      drive.write("t.txt.~zu", file);  // the bytes as the table's paste-undo file
      end = zob::undoLastPaste(hooks);
    } else if (zob::checkClipFile()) {
      end = zob::pasteClip(insert, hooks);
    }
    zob::closeAllFiles();
  });
  for (const std::string& name : drive.names())
    require(!isWorkFile(name), "the job left a work file");
  const std::string table = drive.read("t.txt");
  require(table.size() % 256 == 0, "the table ends in a part of a record");
  for (size_t at = 0; at < table.size(); at += 256)
    require(table.compare(at + 254, 2, "\r\n") == 0, "a record does not end in CR LF");
  if (end != zob::JobEnd::kCompleted)
    require(table == kTable, "a job that did not end changed the table");
  return 0;
}
