#pragma once
// The runtime's files: drive letters over host folders, a current folder per drive, names
// matched without regard to case, and the program-wide file numbers #1..#255 with the file
// statements that work on them.
//
// Names. "X:\a\b" names a file on drive X; "\a\b" starts at the current drive's root; any
// other name is relative to its drive's current folder ("X:a" to X's). "/" separates as "\"
// does; "." and ".." work, ".." stopping at the root. Every part of a name finds an existing
// entry of any letter case (the exact spelling first); a missing part keeps the given
// spelling, so creating "Kname.txt" over an existing "kname.txt" replaces that file. Host
// names are UTF-8.
//
// Drives. A fresh FileSystem maps C: to the host root "/", makes C: current and takes the
// host's working folder as C:'s current folder. A drive that is not mapped, or is mapped to a
// folder that does not exist, is not ready.
//
// Failures throw RuntimeError with the runtime's number (a failure on an open file number also
// with the file's drive path as RuntimeError::file): 52 bad file name or number, 53 file
// not found, 54 bad file mode, 55 file already open, 58 file already exists, 59 bad record
// length, 61 disk full, 62 input past end, 63 bad record number, 67 too many files, 70
// permission denied, 71 disk not ready, 74 rename across drives, 75 path/file access error
// (also: writing to a read-only file, opening a folder, a pipe or a socket), 76 path not found.

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/files/open_file.h"
#include "platform/text/encoding.h"

namespace platform {

namespace attr {
constexpr int kNormal = 0;
constexpr int kReadOnly = 1;
constexpr int kDirectory = 16;
}  // namespace attr

// One item of a Print # statement. Text is written in CP932; raw Bytes as they are. zone()
// stands for ",": the next 14-column print zone. join() stands for ";". tab(n) moves to
// column n, on a new line when the line is already past it.
class PrintItem {
 public:
  enum class Kind { kBytes, kZone, kJoin, kTab };
  PrintItem(const Text& text) : kind_(Kind::kBytes), bytes_(toBytes(text)) {}
  PrintItem(const char16_t* text) : PrintItem(Text(text)) {}
  static PrintItem raw(Bytes bytes) { return PrintItem(Kind::kBytes, std::move(bytes), 0); }
  static PrintItem zone() { return PrintItem(Kind::kZone, {}, 0); }
  static PrintItem join() { return PrintItem(Kind::kJoin, {}, 0); }
  static PrintItem tab(int column) { return PrintItem(Kind::kTab, {}, column); }
  Kind kind() const { return kind_; }
  const Bytes& bytes() const { return bytes_; }
  int column() const { return column_; }

 private:
  PrintItem(Kind kind, Bytes bytes, int column)
      : kind_(kind), bytes_(std::move(bytes)), column_(column) {}
  Kind kind_;
  Bytes bytes_;
  int column_;
};

// One item of a Write # statement: a string is written in quotes, a number (already turned
// into text by the caller) without.
struct WriteItem {
  static WriteItem string(Text text) { return {std::move(text), true}; }
  static WriteItem number(Text text) { return {std::move(text), false}; }
  Text text;
  bool quoted;
};

// What FileSystem::OpenPlainFile raises for a link or anything but a file at its name, or for a
// file to write that has another name too (75).
class NotAPlainFile : public RuntimeError {
 public:
  NotAPlainFile();
};

// Opens the host file with `flags` (O_NOFOLLOW and O_NONBLOCK added) as a plain file only: a
// link, a folder, a pipe or a device at the name raises NotAPlainFile, and so does a file of more
// names than one when `soleName` (one to be written, whose other names would change with it).
// Other failures give -1 with errno set.
int openPlainHostFile(const std::string& host, int flags, bool soleName);

class FileSystem {
 public:
  FileSystem();
  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  // Drives and folders.
  void mapDrive(char16_t letter, std::string hostFolder);  // its current folder is its root
  std::vector<char16_t> drives() const;                    // the mapped letters, A to Z
  bool driveReady(char16_t letter) const;
  char16_t currentDrive() const { return currentDrive_; }
  void ChDrive(std::u16string_view drive);  // the first letter counts; "" changes nothing
  void ChDir(std::u16string_view path);     // sets that drive's current folder, not the drive
  Text CurDir(std::u16string_view drive = u"") const;  // "C:\data"; "C:\" at the root

  // The host path a name stands for (see Names above). Throws 52 or 71 only.
  std::string hostPath(std::u16string_view path) const;
  // The drive path of a host path (relative ones taken from the host's working folder) under
  // the mapped drive with the deepest root; "" when no drive holds it.
  Text drivePathOfHost(std::string_view hostPath) const;
  // The drive path of the file that a symbolic link at `path` names, links followed to the end:
  // what a job writes for a table kept as a link, so that the link stays and leads to the new
  // file. `path` itself when no link stands there, for a link that leads to nothing or outside
  // every drive, for one that another user made (root's links excepted) and for a name the file
  // system refuses (the open that follows tells why). Never throws.
  Text linkedFile(std::u16string_view path) const;

  // Entries. The existence tests never throw: a bad name or a drive not ready is "no".
  bool FileExists(std::u16string_view path) const;
  bool FolderExists(std::u16string_view path) const;
  // The names in a folder that match the last part of `pattern` (wildcards allowed), files
  // and/or folders, sorted without regard to case. A missing folder lists nothing; a drive
  // that is not ready raises 71.
  std::vector<Text> listEntries(std::u16string_view pattern, bool files, bool folders) const;
  // Dir(pattern) returns the first match ("" when none) and Dir() each next one, "" at the
  // end; attr::kDirectory lists folders too. Dir() without a pattern before raises 5.
  Text Dir(std::u16string_view pattern, int attributes = attr::kNormal);
  Text Dir();
  // Kill: wildcards allowed; no match 53; a read-only or open file 75.
  void Kill(std::u16string_view pattern);
  // Name: also into another folder of the same drive; another drive 74, an existing target 58,
  // an open file 55.
  void Name(std::u16string_view from, std::u16string_view to);
  // FileCopy replaces the target whole (through a WorkFile); a source open for writing or an
  // open target 70, a read-only target 75.
  void FileCopy(std::u16string_view from, std::u16string_view to);
  // Puts the file `from` in the place of `to` in one atomic step, replacing a file there, so
  // that a crash leaves either the old target or the new one. Another drive 74, a missing
  // source 53, an open source 55, a folder on either side 75. An open target keeps reading
  // what it held.
  void replaceFile(std::u16string_view from, std::u16string_view to);
  // Brings the names made, renamed or removed in a folder to the disk, so that they outlast a
  // crash; not a folder 76.
  void syncFolder(std::u16string_view path);
  void MkDir(std::u16string_view path);         // an existing entry 75
  void RmDir(std::u16string_view path);         // a folder that is not empty 75
  long long FileLen(std::u16string_view path);  // counts what open files still buffer
  int GetAttr(std::u16string_view path) const;  // attr::kReadOnly | attr::kDirectory

  // File numbers.
  int FreeFile() const;  // the lowest free number; 67 when all are taken
  // Input needs an existing file (53); Output empties or creates, Append creates; Random and
  // Binary create a missing file and open a read-only one for reading only. A file open for
  // Output or Append cannot be opened again, nor can an open file be opened for Output or
  // Append (55).
  void Open(std::u16string_view path, OpenMode mode, int fileNo, int recordLength = 128);
  // Open for a file that others writing in its folder may have named first, and that is appended
  // to or emptied rather than replaced whole (the results file): never through a link, and only a
  // file. A link, a folder, a pipe or a device at the name raises NotAPlainFile, and nothing is
  // written, emptied or made through it; a missing file is made by this call. Open for Output or
  // Append is opened so too, and a file of another name as well refused.
  void OpenPlainFile(std::u16string_view path, OpenMode mode, int fileNo);
  void Close(int fileNo);  // a number that is not open is ignored
  void Close();            // every open file
  bool isOpen(int fileNo) const;

  Bytes Get(int fileNo, long long recNo);
  void Put(int fileNo, long long recNo, std::string_view record);
  // Several records in one host call (open_file.h).
  Bytes GetRecords(int fileNo, long long recNo, long long count);
  void PutRecords(int fileNo, long long recNo, std::string_view records);
  Bytes GetBytes(int fileNo, long long position, size_t count);
  void PutBytes(int fileNo, long long position, std::string_view bytes);

  Text LineInput(int fileNo);
  Bytes LineInputBytes(int fileNo);
  // Line Input in pieces of at most `most` bytes, so that a line without an end costs no more
  // memory than a piece (open_file.h).
  Bytes LineInputPiece(int fileNo, size_t most, bool& ended);
  // Input # into a string; a field longer than `most` bytes is cut there, the rest left for the
  // next read.
  Bytes InputField(int fileNo, size_t most = std::numeric_limits<size_t>::max());
  double InputNumber(int fileNo);  // Input # into a number; 13 when the field is no number

  // Print #: the items, then CR LF unless the last item is zone() or join().
  void Print(int fileNo, const std::vector<PrintItem>& items = {});
  // Write #: the items separated by commas, then CR LF.
  void Write(int fileNo, const std::vector<WriteItem>& items);

  bool Eof(int fileNo);
  long long Lof(int fileNo) const;
  long long Loc(int fileNo) const;

  // Host reads and writes made by open files so far: the seam that shows a Random record
  // costs one system call.
  std::uint64_t ioCalls() const { return ioCalls_; }

 private:
  struct Drive {
    std::string host;
    std::vector<Text> current;  // folder names from the root, as spelled on the host
  };
  // Where a name leads on the host.
  struct Location {
    char16_t drive = 0;
    std::vector<Text> parts;  // from the drive's root, existing ones spelled as on the host
    Text lastAsGiven;         // the last part as the caller spelled it
    std::string folderHost;   // the folder holding the last part
    std::string host;
    bool folderFound = false;  // every folder above the last part exists
    bool exists = false;
    struct stat st {};
    bool isFolder() const { return exists && S_ISDIR(st.st_mode); }
    bool isFile() const { return exists && !S_ISDIR(st.st_mode); }
    bool readOnly() const { return exists && (st.st_mode & S_IWUSR) == 0; }
    // A pipe or a socket: opening one waits for a writer, and its bytes are gone once read.
    bool isStream() const { return exists && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)); }
  };

  const Drive& readyDrive(char16_t letter) const;
  Location locate(std::u16string_view path, bool wildcardsInLast = false) const;
  OpenFile& file(int fileNo) const;
  // Runs op on the open file #fileNo; a RuntimeError it raises names that file.
  template <typename Op>
  auto onFile(int fileNo, Op op) const;
  enum class OpenUse { kAny, kWrite, kSequentialWrite };
  bool isOpenHere(const struct stat& st, OpenUse use) const;
  void flushAll();
  void openFile(std::u16string_view path, OpenMode mode, int fileNo, int recordLength,
                bool plainFileOnly);
  void killOne(const std::string& host);
  // The host descriptor of a BulkReader or BulkWriter (durable.h), after the checks it states.
  int openForBulk(std::u16string_view path, bool writing) const;

  std::map<char16_t, Drive> drives_;
  char16_t currentDrive_ = u'C';
  std::array<std::unique_ptr<OpenFile>, 256> files_;
  std::vector<Text> dirMatches_;
  size_t dirNext_ = 0;
  bool dirActive_ = false;
  std::uint64_t ioCalls_ = 0;

  friend class WorkFile;
  friend class BulkReader;
  friend class BulkWriter;
};

// The program's file system; a host or a test installs a fresh one with setFileSystem. Until
// then it is a default FileSystem.
FileSystem& fileSystem();
// The same, for what must reach the file system it began with for as long as it lives: a job's
// open file may be let go only after the program's run, when the one above may be gone.
std::shared_ptr<FileSystem> sharedFileSystem();
void setFileSystem(std::shared_ptr<FileSystem> fs);

}  // namespace platform
