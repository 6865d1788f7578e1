#include "storage/table_swap.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/error.h"
#include "platform/files/file_errors.h"
#include "platform/files/file_system.h"
#include "platform/files/names.h"
#include "platform/files/work_file.h"
#include "platform/text/text.h"
#include "storage/item_file.h"
#include "storage/records.h"
#include "storage/work_files.h"

namespace zob {
namespace {

constexpr char kJournalHead[] = "zob table swap";
constexpr char kJournalEnd[] = "end";
constexpr size_t kSwapBlockBytes = 256 * 1024;

Text tablePath(const OpenTable& table) {
  return table.fileDrive + u":" + table.filePath;
}

// What of a record's bytes a swap record holds: the rest of its width is blanks.
std::string_view swapRecordData(std::string_view record) {
  return record.substr(0, std::min<size_t>(record.size(), kRecordDataBytes));
}

// The last part of a drive path.
Text nameOf(const Text& path) {
  size_t separator = path.find_last_of(u"\\/:");
  return separator == Text::npos ? path : path.substr(separator + 1);
}

// drive:folder\ of the file at the drive path `file` ("drive:" alone for a bare name).
Text folderOfFile(const Text& file) {
  return file.substr(0, file.size() - nameOf(file).size());
}

// What a journal says: each work file, the size it had when it was complete, and the file of
// the table it replaces, all in the journal's folder. The names are kept in UTF-8.
struct JournalEntry {
  Text work;
  long long size = 0;
  Text target;
};

std::string journalText(const std::vector<JournalEntry>& entries) {
  std::string text = std::string(kJournalHead) + "\n";
  for (const JournalEntry& e : entries)
    text += platform::toUtf8(e.work) + "\n" + std::to_string(e.size) + "\n" +
            platform::toUtf8(e.target) + "\n";
  return text + kJournalEnd + "\n";
}

// A name that stays within the journal's folder.
bool isPlainName(const Text& name) {
  return !name.empty() && name != u"." && name != u".." &&
         name.find_first_of(u"\\/:") == Text::npos;
}

std::string readWhole(const Text& path) {
  platform::BulkReader reader(platform::fileSystem(), path);
  std::string text;
  char block[4096];
  for (size_t n; (n = reader.read(text.size(), block, sizeof block)) > 0;) text.append(block, n);
  return text;
}

// The entries of a journal that was written to its end; none for a journal cut short.
std::vector<JournalEntry> readJournal(const Text& path) {
  if (!platform::fileSystem().FileExists(path)) return {};
  std::string text = readWhole(path);
  std::vector<std::string> lines;
  for (size_t from = 0, nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
    lines.push_back(text.substr(from, nl - from));
  if (lines.size() < 2 || lines.front() != kJournalHead || lines.back() != kJournalEnd ||
      (lines.size() - 2) % 3 != 0)
    return {};
  std::vector<JournalEntry> entries;
  for (size_t i = 1; i + 1 < lines.size(); i += 3) {
    JournalEntry e{platform::fromUtf8(lines[i]), 0, platform::fromUtf8(lines[i + 2])};
    try {
      e.size = std::stoll(lines[i + 1]);
    } catch (const std::exception&) {
      return {};
    }
    if (!isPlainName(e.work) || !isPlainName(e.target)) return {};
    entries.push_back(e);
  }
  return entries;
}

// Renames what the journal names and is still there whole; a work file already renamed is
// gone, so finishing twice does no harm.
void finishJournaledSwap(const Text& folder, const std::vector<JournalEntry>& entries) {
  platform::FileSystem& fs = platform::fileSystem();
  for (const JournalEntry& e : entries) {
    Text work = folder + e.work;
    if (fs.FileExists(work) && fs.FileLen(work) == e.size) fs.replaceFile(work, folder + e.target);
  }
  fs.syncFolder(folder);
}

// What stands at `name` in `folder`, not followed; false when nothing does.
bool entryAt(const Text& folder, const Text& name, struct stat& st) {
  try {
    return ::lstat(platform::fileSystem().hostPath(folder + name).c_str(), &st) == 0;
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

// Whether `folder` holds a plain file named exactly `name`, its letters' case included.
bool holdsFileSpelled(const Text& folder, const Text& name) {
  try {
    const std::string host = platform::fileSystem().hostPath(folder + name);
    struct stat st {};
    return host.ends_with("/" + platform::toUtf8(name)) && ::lstat(host.c_str(), &st) == 0 &&
           S_ISREG(st.st_mode);
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

// Whether `name` in `folder` is a file this run may have made: a plain file of the user who runs,
// under that one name. What another user or a link put there is nobody's to obey.
bool isOwnFile(const Text& folder, const Text& name) {
  try {
    return platform::ownPlainFile(platform::fileSystem().hostPath(folder + name));
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

// The table whose files a recovery may put work files in place of: its data file and its
// definition file, as it is found and as a writer names a new one, names in one folder.
struct TableFiles {
  Text folder;
  Text data;
  Text items;
  Text newItems;
  std::vector<Text> files() const { return {data, items, newItems}; }
  bool isTarget(const Text& name) const {
    const std::vector<Text> all = files();
    return std::any_of(all.begin(), all.end(),
                       [&](const Text& file) { return platform::sameFileName(name, file); });
  }
  bool isWorkFile(const Text& name) const {
    const std::vector<Text> all = files();
    return std::any_of(all.begin(), all.end(), [&](const Text& file) {
      return platform::namesFileOf(name, file, platform::kWorkSuffix);
    });
  }
};

// Whether every entry puts one of the table's own work files, made by this user, in the place of
// one of the table's files, which is a plain file or not there: only such a journal is one this
// program wrote for the table.
bool swapsOnlyTheTable(const TableFiles& table, const std::vector<JournalEntry>& entries,
                       const std::function<bool(const Text&)>& isTableWorkFile) {
  return std::all_of(entries.begin(), entries.end(), [&](const JournalEntry& e) {
    struct stat target {};
    const bool work = isTableWorkFile(e.work) && (!entryAt(table.folder, e.work, target) ||
                                                  isOwnFile(table.folder, e.work));
    return work && table.isTarget(e.target) &&
           (!entryAt(table.folder, e.target, target) || S_ISREG(target.st_mode));
  });
}

// A swap left unfinished by a run of an older version of the program, which kept one journal for
// a whole folder and named its work files alike for every table (kOlderSwapJournal): a journal of
// that name, spelled so, written to its end and naming those work files and the table's files
// alone, is finished as that version would have finished it at its next start, and then removed.
// Nothing else of that version's is touched: its work files without a complete journal never took
// a table's place, and a user's own file may carry such a name ("work.qqq"); the README says they
// may be removed.
void finishOlderSwap(const TableFiles& table) {
  const Text journal(kOlderSwapJournal);
  if (table.isTarget(journal) || !holdsFileSpelled(table.folder, journal) ||
      !isOwnFile(table.folder, journal))
    return;
  try {
    const std::vector<JournalEntry> entries = readJournal(table.folder + journal);
    const bool olderWorkFiles = swapsOnlyTheTable(table, entries, [](const Text& work) {
      return work == kOlderDataWorkFile || work == kOlderItemWorkFile;
    });
    if (entries.empty() || !olderWorkFiles) return;
    finishJournaledSwap(table.folder, entries);
    platform::fileSystem().Kill(table.folder + journal);
  } catch (const platform::RuntimeError&) {
    // Left as it is, for the next start to finish.
  }
}

// What recovery does with a journal in the table's folder that no live run holds: one of the
// table's own, complete, is finished; one of the table's own cut short names a swap that never
// began; both go. Any other is left, and named in `left`.
bool recoverJournal(const TableFiles& table, const Text& journal, std::vector<Text>& left) {
  const Text name = nameOf(journal);
  const bool obeyed = [&] {
    if (!platform::namesFileOf(name, table.data, platform::kJournalSuffix) ||
        !isOwnFile(table.folder, name))
      return false;
    const std::vector<JournalEntry> entries = readJournal(journal);
    if (entries.empty()) return true;
    if (!swapsOnlyTheTable(table, entries, [&](const Text& work) { return table.isWorkFile(work); }))
      return false;
    finishJournaledSwap(table.folder, entries);
    return true;
  }();
  if (!obeyed) left.push_back(journal);
  return obeyed;
}

}  // namespace

TableReader::TableReader(const OpenTable& table)
    : file_(platform::fileSystem(), tablePath(table)),
      length_(table.recordLength),
      count_(recordCount(table, kTableFile)) {}

TableReader::TableReader(const OpenTable& table, const Text& dataFile)
    : file_(platform::fileSystem(), dataFile),
      length_(table.recordLength),
      count_(static_cast<long>(platform::fileSystem().FileLen(dataFile) / table.recordLength)) {}

TableReader::~TableReader() = default;

std::string_view TableReader::get(long recNo) {
  const size_t length = length_;
  if (recNo < first_ || recNo >= first_ + held_) {
    const long perBlock = std::max<size_t>(kSwapBlockBytes / length, 1);
    // Reading backwards, the block ends at the record asked for.
    long from = held_ > 0 && recNo == first_ - 1 ? std::max(1L, recNo - perBlock + 1) : recNo;
    long want = std::min<long>(count_ - from + 1, perBlock);
    buffer_.resize(want * length);
    size_t got =
        file_.read(static_cast<long long>(from - 1) * length, buffer_.data(), buffer_.size());
    buffer_.resize(got / length * length);
    first_ = from;
    held_ = static_cast<long>(got / length);
    if (recNo >= first_ + held_) throw platform::fileError(platform::err::kInputPastEnd);
  }
  return std::string_view(buffer_).substr((recNo - first_) * length, length);
}

std::string_view TableReader::fetch(long recNo) {
  const size_t length = length_;
  if (recNo < 1 || recNo > count_) throw platform::fileError(platform::err::kInputPastEnd);
  return file_.mapped(count_ * length).substr((recNo - 1) * length, length);
}

std::string TableReader::tail() {
  const size_t length = length_;
  std::string bytes(length, '\0');
  bytes.resize(file_.read(static_cast<long long>(count_) * length, bytes.data(), length));
  return bytes;
}

TableSwap::TableSwap(const OpenTable& table)
    : table_(table),
      dataFile_(platform::fileSystem().linkedFile(tablePath(table))),
      itemFile_(platform::fileSystem().linkedFile(itemFilePath(table.filePath, table.fileDrive))),
      dataWork_(platform::fileSystem(), dataFile_),
      work_(platform::fileSystem(), dataWork_.path()) {}

TableSwap::~TableSwap() = default;

void TableSwap::put(std::string_view record) {
  std::string_view data = swapRecordData(record);
  char* out = putInPlace();
  std::fill(std::copy(data.begin(), data.end(), out), out + kRecordDataBytes, ' ');
}

char* TableSwap::putInPlace() {
  char* record = work_.extend(kRecordDataBytes + 2);
  record[kRecordDataBytes] = '\r';
  record[kRecordDataBytes + 1] = '\n';
  return record;
}

void appendSwapRecord(Bytes& records, std::string_view record) {
  std::string_view data = swapRecordData(record);
  records.append(data).append(kRecordDataBytes - data.size(), ' ').append("\r\n");
}

void TableSwap::putAsIs(std::string_view bytes) {
  work_.write(bytes);
}

void TableSwap::putLayout(int lastItem) {
  platform::FileSystem& fs = platform::fileSystem();
  const auto hostFolder = [&](const Text& file) {
    const std::string host = fs.hostPath(file);
    return host.substr(0, host.find_last_of('/'));
  };
  if (hostFolder(itemFile_) != hostFolder(dataFile_))
    throw platform::fileError(platform::err::kPathFileAccess);
  itemWork_.emplace(fs, itemFile_, platform::kWorkSuffix, platform::WorkFile::TargetName::kExact);
  writeWorkItemFile(table_, lastItem, *itemWork_);
}

void TableSwap::renamePair() {
  itemWork_->sync();
  swapTableFiles(folderOfFile(dataFile_),
                 {{dataWork_.path(), dataFile_}, {itemWork_->path(), itemFile_}}, [this] {
                   dataWork_.release();
                   itemWork_->release();
                 });
}

void TableSwap::commit() {
  work_.finish();
  platform::FileSystem& fs = platform::fileSystem();
  fs.Close(kTableFile);
  auto reopen = [&] {
    fs.Open(tablePath(table_), platform::OpenMode::kRandom, kTableFile, table_.recordLength);
  };
  try {
    if (itemWork_) {
      renamePair();
    } else {
      dataWork_.commitFinished();
    }
  } catch (...) {
    reopen();
    throw;
  }
  reopen();
}

void swapTableFiles(const Text& folder, const std::vector<FileSwap>& swaps,
                    const std::function<void()>& journaled) {
  platform::FileSystem& fs = platform::fileSystem();
  std::vector<JournalEntry> entries;
  for (const FileSwap& swap : swaps)
    entries.push_back({nameOf(swap.work), fs.FileLen(swap.work), nameOf(swap.target)});
  // Named after the first file it replaces, and this run's alone while it lives; one that could
  // not be written whole names a swap that never began, and goes with the object.
  platform::WorkFile journal(fs, swaps.front().target, platform::kJournalSuffix);
  platform::BulkWriter writer(fs, journal.path());
  writer.write(journalText(entries));
  writer.finish();
  fs.syncFolder(folder);
  journaled();
  try {
    finishJournaledSwap(folder, entries);
  } catch (...) {
    journal.release();  // left for the next recovery of the folder to finish
    throw;
  }
}

std::vector<Text> recoverTableFiles(const Text& path, const Text& drive) {
  platform::FileSystem& fs = platform::fileSystem();
  // A table kept as a link: its jobs' files are beside the file the link names.
  const Text dataFile = fs.linkedFile(drive + u":" + path);
  const TableFiles table{folderOfFile(dataFile), nameOf(dataFile),
                         nameOf(fs.linkedFile(itemFilePath(path, drive))),
                         nameOf(newItemFilePath(path, drive))};
  std::vector<Text> left;
  if (fs.FolderExists(table.folder)) {
    finishOlderSwap(table);
    platform::removeLeftoversIn(fs, table.folder, platform::kJournalSuffix, table.files(),
                                [&](const Text& journal) {
                                  return recoverJournal(table, journal, left);
                                });
    for (const Text& file : table.files())
      platform::removeLeftoverWorkFiles(fs, table.folder + file);
  }
  platform::removeLeftoverWorkFiles(fs, kClipFile);
  platform::removeLeftoverWorkFiles(fs, drive + u":" + path + kPasteUndoSuffix);
  platform::removeLeftoverWorkFiles(fs, drive + u":" + kSortWorkFile);
  return left;
}

void putTableFilesInPlace(platform::WorkFile& data, const Text& dataFile, platform::WorkFile& items,
                          const Text& itemFile) {
  data.sync();
  items.sync();
  swapTableFiles(folderOfFile(dataFile), {{data.path(), dataFile}, {items.path(), itemFile}}, [&] {
    data.release();
    items.release();
  });
}

}  // namespace zob
