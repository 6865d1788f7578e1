#include "storage/table_swap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/error.h"
#include "platform/files/file_errors.h"
#include "platform/files/file_system.h"
#include "platform/text/text.h"
#include "storage/item_file.h"
#include "storage/records.h"

namespace zob {
namespace {

constexpr char16_t kDataWork[] = u"WORK.QQQ";
constexpr char16_t kItemWork[] = u"KWORK.QQQ";
constexpr char16_t kJournal[] = u"JWORK.QQQ";
constexpr char kJournalHead[] = "zob table swap";
constexpr char kJournalEnd[] = "end";
constexpr size_t kBlockBytes = 256 * 1024;

[[noreturn]] void throwErrno() {
  throw platform::errorFromErrno(errno);
}

// drive:folder\ of the data file drive:path ("drive:" alone for a bare name).
Text folderOf(const Text& path, const Text& drive) {
  return drive + u":" + platform::Left(path, platform::InStrRev(path, u"\\"));
}

std::string hostFolderOf(const std::string& host) {
  return std::filesystem::path(host).parent_path().string();
}

std::string hostName(const std::string& host) {
  return std::filesystem::path(host).filename().string();
}

std::string inFolder(const std::string& folder, const std::string& name) {
  return folder + "/" + name;
}

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throwErrno();
    bytes.remove_prefix(n);
  }
}

// A rename is only lasting once the folder that holds the names has reached the disk.
void syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throwErrno();
  int result = ::fsync(fd);
  ::close(fd);
  if (result != 0) throwErrno();
}

void renameHost(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) throwErrno();
}

long long hostSize(const std::string& host) {
  struct stat st {};
  return ::stat(host.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

void writeFileSynced(const std::string& host, std::string_view bytes) {
  int fd = ::open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throwErrno();
  try {
    writeAll(fd, bytes);
    if (::fsync(fd) != 0) throwErrno();
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) throwErrno();
}

// What a journal says: each work file, the size it had when it was complete, and the file of
// the table it replaces, all in the journal's folder.
struct JournalEntry {
  std::string work;
  long long size = 0;
  std::string target;
};

std::string journalText(const std::vector<JournalEntry>& entries) {
  std::string text = std::string(kJournalHead) + "\n";
  for (const JournalEntry& e : entries)
    text += e.work + "\n" + std::to_string(e.size) + "\n" + e.target + "\n";
  return text + kJournalEnd + "\n";
}

bool isPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The entries of a journal that was written to its end; none for a journal cut short.
std::vector<JournalEntry> readJournal(const std::string& host) {
  std::vector<std::string> lines;
  int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text;
  char block[4096];
  for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;) text.append(block, n);
  ::close(fd);
  for (size_t from = 0, nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
    lines.push_back(text.substr(from, nl - from));
  if (lines.size() < 2 || lines.front() != kJournalHead || lines.back() != kJournalEnd ||
      (lines.size() - 2) % 3 != 0)
    return {};
  std::vector<JournalEntry> entries;
  for (size_t i = 1; i + 1 < lines.size(); i += 3) {
    JournalEntry e{lines[i], 0, lines[i + 2]};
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
void finishJournaledSwap(const std::string& folder, const std::vector<JournalEntry>& entries) {
  for (const JournalEntry& e : entries) {
    std::string work = inFolder(folder, e.work);
    if (hostSize(work) == e.size) renameHost(work, inFolder(folder, e.target));
  }
  syncFolder(folder);
}

// Work files and journals of this folder, also the temporary files a work file is written
// through before it takes its name.
void removeLeftovers(const Text& folder) {
  platform::FileSystem& fs = platform::fileSystem();
  for (const char16_t* name : {kJournal, kDataWork, kItemWork})
    for (const Text& entry : fs.listEntries(folder + name + u"*", true, false))
      fs.Kill(folder + entry);
}

}  // namespace

TableReader::TableReader() : count_(recordCount(kTableFile)) {
  const StorageState& st = storage();
  std::string host = platform::fileSystem().hostPath(st.fileDrive + u":" + st.filePath);
  fd_ = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) throwErrno();
}

TableReader::~TableReader() {
  ::close(fd_);
}

std::string_view TableReader::get(long recNo) {
  const size_t length = storage().recordLength;
  if (recNo < first_ || recNo >= first_ + held_) {
    long want = std::min<long>(count_ - recNo + 1, std::max<size_t>(kBlockBytes / length, 1));
    buffer_.resize(want * length);
    size_t got = 0;
    off_t offset = static_cast<off_t>(recNo - 1) * length;
    while (got < buffer_.size()) {
      ssize_t n = ::pread(fd_, buffer_.data() + got, buffer_.size() - got, offset + got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throwErrno();
      if (n == 0) break;
      got += n;
    }
    buffer_.resize(got / length * length);
    first_ = recNo;
    held_ = static_cast<long>(got / length);
    if (held_ == 0) throw platform::fileError(platform::err::kInputPastEnd);
  }
  return std::string_view(buffer_).substr((recNo - first_) * length, length);
}

TableSwap::TableSwap() {
  const StorageState& st = storage();
  platform::FileSystem& fs = platform::fileSystem();
  Text folder = folderOf(st.filePath, st.fileDrive);
  std::string data = fs.hostPath(st.fileDrive + u":" + st.filePath);
  folder_ = hostFolderOf(data);
  dataFile_ = hostName(data);
  itemFile_ = hostName(fs.hostPath(itemFilePath(st.filePath)));
  dataWork_ = hostName(fs.hostPath(folder + kDataWork));
  itemWork_ = hostName(fs.hostPath(folder + kItemWork));
  fd_ =
      ::open(inFolder(folder_, dataWork_).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) throw platform::errorFromErrno(errno, platform::Missing::kFolder);
  buffer_.reserve(kBlockBytes + kRecordDataBytes + 2);
}

TableSwap::~TableSwap() {
  if (fd_ >= 0) ::close(fd_);
  if (committed_ || journaled_) return;
  ::unlink(inFolder(folder_, dataWork_).c_str());
  if (withLayout_) ::unlink(inFolder(folder_, itemWork_).c_str());
}

void TableSwap::put(std::string_view record) {
  std::string_view data = record.substr(0, std::min<size_t>(record.size(), kRecordDataBytes));
  buffer_ += data;
  buffer_.append(kRecordDataBytes - data.size(), ' ');
  buffer_ += "\r\n";
  if (buffer_.size() >= kBlockBytes) flush();
}

void TableSwap::putLayout(int lastItem) {
  withLayout_ = true;
  writeWorkItemFile(lastItem);
}

void TableSwap::flush() {
  writeAll(fd_, buffer_);
  buffer_.clear();
}

void TableSwap::finishDataWorkFile() {
  flush();
  if (::fsync(fd_) != 0) throwErrno();
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throwErrno();
}

void TableSwap::renamePair() {
  std::string journal =
      platform::fileSystem().hostPath(folderOf(storage().filePath, storage().fileDrive) + kJournal);
  std::vector<JournalEntry> entries{{dataWork_, hostSize(inFolder(folder_, dataWork_)), dataFile_},
                                    {itemWork_, hostSize(inFolder(folder_, itemWork_)), itemFile_}};
  writeFileSynced(journal, journalText(entries));
  syncFolder(folder_);
  journaled_ = true;
  finishJournaledSwap(folder_, entries);
  if (::unlink(journal.c_str()) != 0) throwErrno();
}

void TableSwap::commit() {
  finishDataWorkFile();
  const StorageState& st = storage();
  platform::FileSystem& fs = platform::fileSystem();
  fs.Close(kTableFile);
  auto reopen = [&] {
    fs.Open(st.fileDrive + u":" + st.filePath, platform::OpenMode::kRandom, kTableFile,
            st.recordLength);
  };
  try {
    if (withLayout_) {
      renamePair();
    } else {
      renameHost(inFolder(folder_, dataWork_), inFolder(folder_, dataFile_));
      syncFolder(folder_);
    }
  } catch (...) {
    reopen();
    throw;
  }
  committed_ = true;
  reopen();
}

void recoverTableSwap(const Text& path, const Text& drive) {
  platform::FileSystem& fs = platform::fileSystem();
  std::string folderHost;
  try {
    folderHost = hostFolderOf(fs.hostPath(drive + u":" + path));
  } catch (const platform::RuntimeError&) {
    return;  // a bad name or a drive that is not ready: the open itself will say so
  }
  if (!std::filesystem::is_directory(folderHost)) return;
  Text folder = folderOf(path, drive);
  std::vector<JournalEntry> entries = readJournal(fs.hostPath(folder + kJournal));
  if (!entries.empty()) finishJournaledSwap(folderHost, entries);
  removeLeftovers(folder);
}

}  // namespace zob
