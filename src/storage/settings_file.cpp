/*
 * Prints the lines to a work file under a free file number, closes it, then commits; a
 * RuntimeError on the way becomes false.
 */
#include "storage/settings_file.h"

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/files/work_file.h"

namespace zob {

bool writeSettingsFile(const platform::Text& path, const std::vector<platform::Text>& lines) {
  platform::FileSystem& fs = platform::fileSystem();
  int fileNo = 0;
  try {
    platform::WorkFile work(fs, path);
    fileNo = fs.FreeFile();
    fs.Open(work.path(), platform::OpenMode::kOutput, fileNo);
    for (const platform::Text& line : lines) fs.Print(fileNo, {line});
    fs.Close(fileNo);
    work.commit();
    return true;
  } catch (const platform::RuntimeError&) {
    // Still 0 when the failure came before a number was drawn.
    if (fileNo != 0) fs.Close(fileNo);
    return false;
  }
}

}  // namespace zob
