/*
 * Carries out the runtime's file statements on host files. A drive path first goes through
 * locate(), which gives a host path with its stat data; the operation checks that result against
 * the runtime's rules and then makes the host call. Open files stand in files_ under their
 * numbers, and reads and writes by number go through onFile(), which adds the file's name to an
 * error. Rules about open files compare device and inode through isOpenHere(), not names. Dir
 * keeps its matches between calls, so the form with a pattern has to come before the one without.
 */
#include "platform/files/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>

#include "platform/files/disk_steps.h"
#include "platform/files/file_errors.h"
#include "platform/files/names.h"
#include "platform/files/work_file.h"

namespace platform {
namespace {

// File numbers index files_ directly, from 1 up to this one, so files_ needs one place more than
// this; place 0 is not given out.
constexpr int kMaxFileNo = 255;
constexpr int kMaxRecordLength = 32767;
constexpr int kZoneWidth = 14;

// Adds no second slash after one that is there: "/" and "etc" give "/etc", "/srv" and "a" give
// "/srv/a".
std::string joinHost(const std::string& folder, std::string_view name) {
  std::string out = folder;
  if (out.empty() || out.back() != '/') out.push_back('/');
  out.append(name);
  return out;
}

// Follows links, so a link is judged by what it leads to and a broken one counts as missing. On
// false, errno holds the reason, which killOne() passes on.
bool statHost(const std::string& host, struct stat& st) {
  return ::stat(host.c_str(), &st) == 0;
}

bool isHostFolder(const std::string& host) {
  struct stat st {};
  return statHost(host, st) && S_ISDIR(st.st_mode);
}

// The names in a host folder, "." and ".." left out; empty when it cannot be read.
std::vector<std::string> hostEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

// The spelling of the entry of `folder` that `name` finds: the exact one when it exists, else
// the first (in byte order) that equals it without regard to case.
std::optional<std::string> findEntry(const std::string& folder, const Text& name) {
  // The exact name costs a single stat; the folder is read only when that fails.
  std::string exact = toUtf8(name);
  struct stat st {};
  if (statHost(joinHost(folder, exact), st)) return exact;
  std::optional<std::string> found;
  // Taking the smallest spelling makes the choice independent of the order in which the host lists
  // the folder: with Readme and README both there, readme finds README.
  for (std::string& entry : hostEntries(folder))
    if (sameFileName(fromUtf8(entry), name) && (!found || entry < *found)) found = entry;
  return found;
}

char16_t upperLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') ? c - (u'a' - u'A') : c;
}

Text joinDrivePath(char16_t drive, const std::vector<Text>& parts) {
  Text out{drive, u':', u'\\'};
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out.push_back(u'\\');
    out += parts[i];
  }
  return out;
}

// relative_path() leaves out the leading slash, and a trailing slash shows up as an empty part,
// which is skipped: /home/work/ gives home and work.
std::vector<Text> hostFolderParts(const std::filesystem::path& path) {
  std::vector<Text> parts;
  for (const auto& part : path.relative_path()) {
    std::string name = part.string();
    if (!name.empty()) parts.push_back(fromUtf8(name));
  }
  return parts;
}

bool endsWithSeparator(std::u16string_view path) {
  return !path.empty() && (path.back() == u'\\' || path.back() == u'/');
}

// Input # into a number: sign, digits, one point, an exponent (E or D); a field that does not
// start with digits is no number, and what follows the number is ignored. Read with from_chars,
// since the host's locale may have changed the decimal point that strtod expects.
std::optional<double> readNumber(std::string_view field) {
  // An empty field is 0, while a field without digits is no number and becomes a type mismatch in
  // InputNumber().
  if (field.empty()) return 0.0;
  std::string text;
  size_t i = 0;
  // False at the end of the field too, so the steps below need no bounds check of their own.
  auto at = [&](std::string_view set) {
    return i < field.size() && set.find(field[i]) != set.npos;
  };
  auto digits = [&] {
    size_t start = i;
    while (at("0123456789")) text.push_back(field[i++]);
    return i - start;
  };
  // Either sign is stepped over, but only a minus is copied, because from_chars does not accept a
  // plus in front.
  if (at("+-") && field[i++] == '-') text.push_back('-');
  size_t mantissa = digits();
  if (at(".")) {
    text.push_back(field[i++]);
    mantissa += digits();
  }
  // Digits on one side of the point are enough: "5." and ".5" pass, a lone sign or point does not.
  if (mantissa == 0) return std::nullopt;
  if (at("EeDd")) {
    // The exponent is taken back when no digits follow it, so "12E+" reads as 12. D is rewritten
    // as e, the letter from_chars knows: "1.5D3" becomes 1.5e3, which is 1500.
    size_t withoutExponent = text.size();
    text.push_back('e');
    ++i;
    if (at("+-")) text.push_back(field[i++]);
    if (digits() == 0) text.resize(withoutExponent);
  }
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

FileSystem::FileSystem() {
  // Mapping resets a drive's current folder, so it comes before the process's own folder is
  // stored. If that folder cannot be read, C starts at its root.
  mapDrive(u'C', "/");
  std::error_code ec;
  auto cwd = std::filesystem::current_path(ec);
  if (!ec) drives_[u'C'].current = hostFolderParts(cwd);
}

FileSystem::~FileSystem() = default;

// Mapping a letter again replaces its host folder and puts its current folder back to the root.
void FileSystem::mapDrive(char16_t letter, std::string hostFolder) {
  drives_[upperLetter(letter)] = Drive{std::move(hostFolder), {}};
}

std::vector<char16_t> FileSystem::drives() const {
  std::vector<char16_t> letters;
  for (const auto& [letter, drive] : drives_) letters.push_back(letter);
  return letters;
}

bool FileSystem::driveReady(char16_t letter) const {
  auto it = drives_.find(upperLetter(letter));
  return it != drives_.end() && isHostFolder(it->second.host);
}

// driveReady() has found the letter in drives_, so at() cannot fail here. The host folder is
// looked at anew on each call, so a drive can stop being ready while it stays mapped.
const FileSystem::Drive& FileSystem::readyDrive(char16_t letter) const {
  if (!driveReady(letter)) throw fileError(err::kDiskNotReady);
  return drives_.at(upperLetter(letter));
}

// Only the first character counts, and an empty string changes nothing. readyDrive() throws before
// currentDrive_ is set, so a failed call keeps the old drive.
void FileSystem::ChDrive(std::u16string_view drive) {
  if (drive.empty()) return;
  readyDrive(drive[0]);
  currentDrive_ = upperLetter(drive[0]);
}

// Changes the current folder of the drive the path lies on, without making that drive the current
// one.
void FileSystem::ChDir(std::u16string_view path) {
  Location loc = locate(path);
  if (!loc.isFolder()) throw fileError(err::kPathNotFound);
  drives_[loc.drive].current = loc.parts;
}

// Needs the drive to be mapped but not ready, since the answer comes from memory and not from the
// host.
Text FileSystem::CurDir(std::u16string_view drive) const {
  char16_t letter = drive.empty() ? currentDrive_ : upperLetter(drive[0]);
  auto it = drives_.find(letter);
  if (it == drives_.end()) throw fileError(err::kDiskNotReady);
  return joinDrivePath(letter, it->second.current);
}

// Settles the parts against the drive's current folder, then walks them down the host, taking over
// the spelling found there. With C on / and the current folder home\work, ..\data\a.txt becomes
// /home/data/a.txt. A part that is not found is no error here: it keeps its given spelling, and
// callers look at folderFound and exists.
FileSystem::Location FileSystem::locate(std::u16string_view path, bool wildcardsInLast) const {
  SplitPath split = splitPath(path, wildcardsInLast);
  Location loc;
  loc.drive = split.drive ? split.drive : currentDrive_;
  const Drive& drive = readyDrive(loc.drive);
  if (!split.rooted) loc.parts = drive.current;
  for (Text& part : split.parts) {
    if (part == u".") continue;
    // At the drive's root this does nothing. It works on names before the host is asked, so it
    // takes away the part before it even when that part is a link leading elsewhere.
    if (part == u"..") {
      if (!loc.parts.empty()) loc.parts.pop_back();
      continue;
    }
    loc.parts.push_back(std::move(part));
  }
  std::string host = drive.host;
  std::string folder = host;
  bool present = true;  // every part so far exists as a folder
  for (size_t i = 0; i < loc.parts.size(); ++i) {
    Text& part = loc.parts[i];
    bool last = i + 1 == loc.parts.size();
    // Kept before the host's spelling replaces it: Name() needs the new spelling as given, and
    // listEntries() the pattern.
    if (last) loc.lastAsGiven = part;
    std::optional<std::string> found;
    if (present && !(last && hasWildcards(part))) found = findEntry(host, part);
    if (found) part = fromUtf8(*found);
    folder = host;
    host = joinHost(host, found ? *found : toUtf8(part));
    // Once false it stays false, because nothing is looked up any more and found stays empty. The
    // last part leaves it alone, so after the loop it tells whether the folder holding that part
    // is there.
    if (!last) present = found && isHostFolder(host);
  }
  // For the drive's root, which has no parts, both paths are the drive's own host folder and
  // folderFound is true.
  loc.folderHost = folder;
  loc.host = host;
  loc.folderFound = present;
  loc.exists = present && statHost(host, loc.st);
  return loc;
}

std::string FileSystem::hostPath(std::u16string_view path) const {
  return locate(path).host;
}

// The way back from locate(): of the drives whose folder holds the path, the deepest wins. With C
// on / and D on /srv/data, /srv/data/x.txt gives D:\x.txt and /etc/hosts gives C:\etc\hosts. Names
// alone are compared, links are not resolved, and the result is empty when no drive holds the
// path.
Text FileSystem::drivePathOfHost(std::string_view hostPath) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target = fs::absolute(fs::path(std::string(hostPath)), ec).lexically_normal();
  if (ec) return u"";
  char16_t best = 0;
  size_t bestDepth = 0;
  fs::path bestRest;
  for (const auto& [letter, drive] : drives_) {
    fs::path root = fs::absolute(fs::path(drive.host), ec).lexically_normal();
    fs::path rest = target.lexically_relative(root);
    // A rest that begins with .. lies outside this drive's folder.
    if (rest.empty() || *rest.begin() == "..") continue;
    size_t depth = std::distance(root.begin(), root.end());
    if (!best || depth > bestDepth) best = letter, bestDepth = depth, bestRest = rest;
  }
  if (!best) return u"";
  std::vector<Text> parts;
  // The drive's own folder comes out as the single part ".", which is dropped to leave the bare
  // root.
  for (const auto& part : bestRest)
    if (part != "." && !part.empty()) parts.push_back(fromUtf8(part.string()));
  return joinDrivePath(best, parts);
}

// The path comes back unchanged whenever there is no link to follow to its end: it cannot be
// located, is no link, leads to nothing, or leads to a place no drive holds.
Text FileSystem::linkedFile(std::u16string_view path) const {
  std::string host;
  try {
    host = locate(path).host;
  } catch (const RuntimeError&) {
    return Text(path);
  }
  struct stat st {};
  // Only a link of this user's own (or the system's) leads a write elsewhere: one that another
  // user put at the name is replaced, as any file there would be, never written through.
  if (::lstat(host.c_str(), &st) != 0 || !S_ISLNK(st.st_mode) ||
      (st.st_uid != ::geteuid() && st.st_uid != 0))
    return Text(path);
  std::error_code ec;
  const std::filesystem::path named = std::filesystem::canonical(host, ec);
  if (ec) return Text(path);
  const Text drivePath = drivePathOfHost(named.string());
  return drivePath.empty() ? Text(path) : drivePath;
}

// An error from locate(), such as a drive that is not ready, counts as no instead of reaching the
// caller.
bool FileSystem::FileExists(std::u16string_view path) const {
  try {
    return locate(path).isFile();
  } catch (const RuntimeError&) {
    return false;
  }
}

bool FileSystem::FolderExists(std::u16string_view path) const {
  try {
    return locate(path).isFolder();
  } catch (const RuntimeError&) {
    return false;
  }
}

std::vector<Text> FileSystem::listEntries(std::u16string_view pattern, bool files,
                                          bool folders) const {
  Text full(pattern);
  if (endsWithSeparator(full)) full += u"*";
  Location loc = locate(full, true);
  std::vector<Text> names;
  // The drive's root is an entry of no folder, so it matches nothing; a missing folder gives an
  // empty list, not an error.
  if (loc.parts.empty() || !loc.folderFound) return names;
  for (const std::string& entry : hostEntries(loc.folderHost)) {
    Text name = fromUtf8(entry);
    if (!matchesPattern(name, loc.lastAsGiven)) continue;
    bool folder = isHostFolder(joinHost(loc.folderHost, entry));
    // A link to a folder counts as a folder here, and whatever is not a folder counts as a file.
    if (folder ? folders : files) names.push_back(std::move(name));
  }
  // Names that differ only in case are ordered by their own characters, so the result does not
  // depend on the host's listing order.
  std::sort(names.begin(), names.end(), [](const Text& a, const Text& b) {
    Text fa = foldCase(a), fb = foldCase(b);
    return fa != fb ? fa < fb : a < b;
  });
  return names;
}

// The matches are gathered once, so files made or removed later do not change what the following
// calls give.
Text FileSystem::Dir(std::u16string_view pattern, int attributes) {
  dirMatches_ = listEntries(pattern, true, (attributes & attr::kDirectory) != 0);
  dirNext_ = 0;
  dirActive_ = true;
  return Dir();
}

// With two matches, the first two calls give names, the third an empty string, and a fourth throws
// until a new pattern is given.
Text FileSystem::Dir() {
  if (!dirActive_) throw fileError(err::kBadCallOrArgument);
  if (dirNext_ < dirMatches_.size()) return dirMatches_[dirNext_++];
  dirActive_ = false;
  return u"";
}

// Comparing device and inode finds the same file under another spelling or a second hard link.
// kWrite counts a file open in a mode other than input, even if nothing has been written to it.
bool FileSystem::isOpenHere(const struct stat& st, OpenUse use) const {
  for (const auto& f : files_) {
    if (!f || f->device() != st.st_dev || f->inode() != st.st_ino) continue;
    if (use == OpenUse::kAny || (use == OpenUse::kWrite && f->mode() != OpenMode::kInput) ||
        (use == OpenUse::kSequentialWrite && f->writesSequentially()))
      return true;
  }
  return false;
}

void FileSystem::killOne(const std::string& host) {
  struct stat st {};
  if (!statHost(host, st)) throw errorFromErrno(errno);
  // The host would let a file without write permission, or one still open, be unlinked, since it
  // asks only about the folder; the runtime's rule has to be kept here.
  if ((st.st_mode & S_IWUSR) == 0 || isOpenHere(st, OpenUse::kAny))
    throw fileError(err::kPathFileAccess);
  if (removeHost(host) != 0) throw errorFromErrno(errno);
}

void FileSystem::Kill(std::u16string_view pattern) {
  Location loc = locate(pattern, true);
  if (!loc.folderFound) throw fileError(err::kPathNotFound);
  if (!hasWildcards(loc.lastAsGiven)) {
    if (!loc.isFile()) throw fileError(err::kFileNotFound);
    killOne(loc.host);
    return;
  }
  // The list is complete before the first removal, so removing does not disturb the reading of the
  // folder. A failure stops the loop, and files removed before it stay removed.
  std::vector<Text> names = listEntries(pattern, true, false);
  if (names.empty()) throw fileError(err::kFileNotFound);
  for (const Text& name : names) killOne(joinHost(loc.folderHost, toUtf8(name)));
}

void FileSystem::Name(std::u16string_view from, std::u16string_view to) {
  Location a = locate(from), b = locate(to);
  if (a.drive != b.drive) throw fileError(err::kRenameAcrossDrives);
  if (!a.folderFound) throw fileError(err::kPathNotFound);
  if (!a.exists) throw fileError(err::kFileNotFound);
  if (isOpenHere(a.st, OpenUse::kAny)) throw fileError(err::kFileAlreadyOpen);
  if (!b.folderFound) throw fileError(err::kPathNotFound);
  // Renaming report.txt to REPORT.TXT makes locate(to) find the old entry, so b.host still has the
  // old spelling. The same device and inode show that no other file is in the way, and lastAsGiven
  // supplies the new spelling.
  bool sameEntry = b.exists && b.st.st_dev == a.st.st_dev && b.st.st_ino == a.st.st_ino;
  if (b.exists && !sameEntry) throw fileError(err::kFileAlreadyExists);
  // A new spelling of the same name renames it in place.
  std::string target = sameEntry ? joinHost(b.folderHost, toUtf8(b.lastAsGiven)) : b.host;
  if (renameHost(a.host, target) != 0) throw errorFromErrno(errno, Missing::kFolder);
}

// Unlike Name(), accepts a file already at the target and puts the source in its place by one
// rename. A number that has the old target open goes on with the old file, since a rename changes
// names and not open descriptors.
void FileSystem::replaceFile(std::u16string_view from, std::u16string_view to) {
  Location a = locate(from), b = locate(to);
  if (a.drive != b.drive) throw fileError(err::kRenameAcrossDrives);
  if (!a.folderFound || !b.folderFound) throw fileError(err::kPathNotFound);
  if (!a.isFile()) throw fileError(a.exists ? err::kPathFileAccess : err::kFileNotFound);
  if (b.isFolder()) throw fileError(err::kPathFileAccess);
  if (isOpenHere(a.st, OpenUse::kAny)) throw fileError(err::kFileAlreadyOpen);
  if (renameHost(a.host, b.host) != 0) throw errorFromErrno(errno, Missing::kFolder);
}

// Belongs after the rename or creation it is to make lasting; names changed later need another
// call.
void FileSystem::syncFolder(std::u16string_view path) {
  Location loc = locate(path);
  if (!loc.isFolder()) throw fileError(err::kPathNotFound);
  if (flushHostFolder(loc.host) != 0) throw errorFromErrno(errno, Missing::kFolder);
}

void FileSystem::FileCopy(std::u16string_view from, std::u16string_view to) {
  flushAll();
  Location a = locate(from);
  if (!a.folderFound) throw fileError(err::kPathNotFound);
  if (!a.isFile()) throw fileError(err::kFileNotFound);
  // The source may be open for input elsewhere, but the target may not be open at all.
  if (isOpenHere(a.st, OpenUse::kWrite)) throw fileError(err::kPermissionDenied);
  Location b = locate(to);
  if (b.exists && isOpenHere(b.st, OpenUse::kAny)) throw fileError(err::kPermissionDenied);
  // commit() comes last, so a copy that throws midway never reaches it.
  WorkFile work(*this, to);
  work.copyFrom(a.host);
  work.commit();
}

void FileSystem::MkDir(std::u16string_view path) {
  Location loc = locate(path);
  if (!loc.folderFound) throw fileError(err::kPathNotFound);
  // Checked here because the host's EEXIST would turn into kFileAlreadyExists, while a name
  // already taken has to give kPathFileAccess.
  if (loc.exists || loc.parts.empty()) throw fileError(err::kPathFileAccess);
  if (::mkdir(loc.host.c_str(), 0777) != 0) throw errorFromErrno(errno, Missing::kFolder);
}

void FileSystem::RmDir(std::u16string_view path) {
  Location loc = locate(path);
  if (!loc.isFolder()) throw fileError(err::kPathNotFound);
  if (loc.parts.empty()) throw fileError(err::kPathFileAccess);
  // The host refuses a folder that still has entries, and that error falls to kPathFileAccess.
  if (::rmdir(loc.host.c_str()) != 0) throw errorFromErrno(errno, Missing::kFolder);
}

long long FileSystem::FileLen(std::u16string_view path) {
  // Bytes an open file still holds are not in the host's size, so they go out before locate()
  // takes the stat.
  flushAll();
  Location loc = locate(path);
  if (!loc.isFile()) throw fileError(loc.folderFound ? err::kFileNotFound : err::kPathNotFound);
  return loc.st.st_size;
}

int FileSystem::GetAttr(std::u16string_view path) const {
  Location loc = locate(path);
  if (!loc.exists) throw fileError(loc.folderFound ? err::kFileNotFound : err::kPathNotFound);
  return (loc.readOnly() ? attr::kReadOnly : 0) | (loc.isFolder() ? attr::kDirectory : 0);
}

// Gives the lowest free number without reserving it: two calls with no Open between them give the
// same one.
int FileSystem::FreeFile() const {
  for (int n = 1; n <= kMaxFileNo; ++n)
    if (!files_[n]) return n;
  throw fileError(err::kTooManyFiles);
}

NotAPlainFile::NotAPlainFile() : RuntimeError(err::kPathFileAccess, "Not a plain file") {}

// Returns -1 with errno set when the host refuses, and throws NotAPlainFile when something else
// than a fitting file stands at the name, so callers have both to deal with.
int openPlainHostFile(const std::string& host, int flags, bool soleName) {
  // What stands at the name may change after any look before: the last part of the name is not
  // followed, and a pipe or a device put there neither holds the call waiting nor is taken.
  // A file to empty is emptied only once it is known to be one.
  const int fd = ::open(host.c_str(), (flags & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK, 0666);
  // ELOOP is how O_NOFOLLOW reports a link; ENXIO comes from a pipe opened for writing that nobody
  // reads.
  if (fd < 0 && (errno == ELOOP || errno == ENXIO)) throw NotAPlainFile();
  if (fd < 0) return fd;
  struct stat opened {};
  // fstat asks about the descriptor, so the answer holds for the file just opened even if its name
  // is given to another meanwhile. With soleName a second hard link is refused, because the writes
  // would show under that name too.
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) ||
      (soleName && opened.st_nlink != 1)) {
    ::close(fd);
    throw NotAPlainFile();
  }
  if ((flags & O_TRUNC) != 0 && ::ftruncate(fd, 0) != 0) {
    // close() may change errno, which the caller reads.
    const int failure = errno;
    ::close(fd);
    errno = failure;
    return -1;
  }
  return fd;
}

void FileSystem::Open(std::u16string_view path, OpenMode mode, int fileNo, int recordLength) {
  openFile(path, mode, fileNo, recordLength, false);
}

void FileSystem::OpenPlainFile(std::u16string_view path, OpenMode mode, int fileNo) {
  openFile(path, mode, fileNo, 128, true);
}

// The place in files_ is filled only after the host has opened the file, so a failed open leaves
// the number free.
void FileSystem::openFile(std::u16string_view path, OpenMode mode, int fileNo, int recordLength,
                          bool plainFileOnly) {
  if (fileNo < 1 || fileNo > kMaxFileNo) throw fileError(err::kBadFileNameOrNumber);
  if (files_[fileNo]) throw fileError(err::kFileAlreadyOpen);
  if (recordLength < 1 || recordLength > kMaxRecordLength) throw fileError(err::kBadRecordLength);
  Location loc = locate(path);
  if (!loc.folderFound) throw fileError(err::kPathNotFound);
  bool sequentialWrite = mode == OpenMode::kOutput || mode == OpenMode::kAppend;
  // A file written from its start or at its end is written by name: what stands there must be
  // that file alone.
  plainFileOnly = plainFileOnly || sequentialWrite;
  struct stat named {};
  // locate() followed a link at the name, so lstat is needed to see the link itself. A missing
  // name passes, as the file may be about to be created.
  if (plainFileOnly && ::lstat(loc.host.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
    throw NotAPlainFile();
  if (loc.isFolder() || loc.isStream()) throw fileError(err::kPathFileAccess);
  // Output and append need a file that no number has open; the other modes refuse only one being
  // written sequentially.
  if (loc.exists && isOpenHere(loc.st, sequentialWrite ? OpenUse::kAny : OpenUse::kSequentialWrite))
    throw fileError(err::kFileAlreadyOpen);
  if (sequentialWrite && loc.readOnly()) throw fileError(err::kPathFileAccess);
  int flags = O_CLOEXEC;
  // A read-only file can still be opened for random or binary use: it is then opened O_RDONLY, and
  // OpenFile is told that it is not writable.
  bool writable = !loc.readOnly();
  switch (mode) {
    case OpenMode::kInput:
      if (!loc.exists) throw fileError(err::kFileNotFound);
      flags |= O_RDONLY;
      writable = false;
      break;
    case OpenMode::kOutput:
      flags |= O_WRONLY | O_CREAT | O_TRUNC;
      break;
    case OpenMode::kAppend:
      flags |= O_WRONLY | O_CREAT | O_APPEND;
      break;
    case OpenMode::kRandom:
    case OpenMode::kBinary:
      flags |= writable ? (O_RDWR | O_CREAT) : O_RDONLY;
      break;
  }
  // The sole-name rule goes with output and append only, so a plain file opened for input may have
  // further hard links.
  const int fd = plainFileOnly ? openPlainHostFile(loc.host, flags, sequentialWrite)
                               : ::open(loc.host.c_str(), flags, 0666);
  if (fd < 0) throw errorFromErrno(errno);
  // The name kept for error messages has the host's spelling; the path as given serves when no
  // drive holds the file.
  Text name = drivePathOfHost(loc.host);
  files_[fileNo] = std::make_unique<OpenFile>(fd, mode, recordLength, writable, ioCalls_,
                                              name.empty() ? Text(path) : name);
}

// The caller owns the descriptor and must close it. It is not entered in files_, so isOpenHere()
// does not know of a transfer under way.
int FileSystem::openForBulk(std::u16string_view path, bool writing) const {
  Location loc = locate(path);
  if (!loc.folderFound || loc.parts.empty()) throw fileError(err::kPathNotFound);
  if (loc.isFolder() || loc.isStream() || (writing && loc.readOnly()))
    throw fileError(err::kPathFileAccess);
  if (!writing && !loc.exists) throw fileError(err::kFileNotFound);
  if (loc.exists && isOpenHere(loc.st, writing ? OpenUse::kAny : OpenUse::kSequentialWrite))
    throw fileError(err::kFileAlreadyOpen);
  const int fd = writing
                     ? openPlainHostFile(loc.host, O_CLOEXEC | O_WRONLY | O_CREAT | O_TRUNC, true)
                     : ::open(loc.host.c_str(), O_CLOEXEC | O_RDONLY, 0666);
  if (fd < 0) throw errorFromErrno(errno, Missing::kFolder);
  return fd;
}

void FileSystem::Close(int fileNo) {
  if (fileNo < 1 || fileNo > kMaxFileNo || !files_[fileNo]) return;
  // Taken out of its place first, so the number is free again even when close() throws.
  std::unique_ptr<OpenFile> f = std::move(files_[fileNo]);
  try {
    f->close();
  } catch (RuntimeError& e) {
    e.setFile(f->name());
    throw;
  }
}

void FileSystem::Close() {
  // One failure does not keep the later numbers from being closed; the first error is thrown once
  // the loop is through.
  std::optional<RuntimeError> first;
  for (int n = 1; n <= kMaxFileNo; ++n) {
    try {
      Close(n);
    } catch (const RuntimeError& e) {
      if (!first) first = e;
    }
  }
  if (first) throw *first;
}

bool FileSystem::isOpen(int fileNo) const {
  return fileNo >= 1 && fileNo <= kMaxFileNo && files_[fileNo];
}

OpenFile& FileSystem::file(int fileNo) const {
  if (!isOpen(fileNo)) throw fileError(err::kBadFileNameOrNumber);
  return *files_[fileNo];
}

// Catching by reference and rethrowing with a bare throw keeps the exception's own type and the
// name just added. An unused number fails in file(), outside the try, and so carries no name.
template <typename Op>
auto FileSystem::onFile(int fileNo, Op op) const {
  OpenFile& f = file(fileNo);
  try {
    return op(f);
  } catch (RuntimeError& e) {
    e.setFile(f.name());
    throw;
  }
}

// Stops at the first file that fails, leaving those with higher numbers unflushed.
void FileSystem::flushAll() {
  for (int n = 1; n <= kMaxFileNo; ++n)
    if (files_[n]) onFile(n, [](OpenFile& f) { f.flush(); });
}

Bytes FileSystem::Get(int fileNo, long long recNo) {
  return onFile(fileNo, [&](OpenFile& f) { return f.getRecord(recNo); });
}

void FileSystem::Put(int fileNo, long long recNo, std::string_view record) {
  onFile(fileNo, [&](OpenFile& f) { f.putRecord(recNo, record); });
}

Bytes FileSystem::GetRecords(int fileNo, long long recNo, long long count) {
  return onFile(fileNo, [&](OpenFile& f) { return f.getRecords(recNo, count); });
}

void FileSystem::PutRecords(int fileNo, long long recNo, std::string_view records) {
  onFile(fileNo, [&](OpenFile& f) { f.putRecords(recNo, records); });
}

Bytes FileSystem::GetBytes(int fileNo, long long position, size_t count) {
  return onFile(fileNo, [&](OpenFile& f) { return f.getBytes(position, count); });
}

void FileSystem::PutBytes(int fileNo, long long position, std::string_view bytes) {
  onFile(fileNo, [&](OpenFile& f) { f.putBytes(position, bytes); });
}

Text FileSystem::LineInput(int fileNo) {
  return toText(LineInputBytes(fileNo));
}

Bytes FileSystem::LineInputBytes(int fileNo) {
  return onFile(fileNo, [](OpenFile& f) { return f.readLine(); });
}

Bytes FileSystem::LineInputPiece(int fileNo, size_t most, bool& ended) {
  return onFile(fileNo, [&](OpenFile& f) { return f.readLinePiece(most, ended); });
}

Bytes FileSystem::InputField(int fileNo, size_t most) {
  return onFile(fileNo, [most](OpenFile& f) { return f.readField(false, most); });
}

double FileSystem::InputNumber(int fileNo) {
  return onFile(fileNo, [](OpenFile& f) {
    std::optional<double> value = readNumber(f.readField(true));
    // Thrown inside the callback, so that onFile() adds the file's name to it.
    if (!value) throw fileError(err::kTypeMismatch);
    return *value;
  });
}

namespace {

// Print # on the open file: the items, then CR LF unless the last one keeps the line.
void printItems(OpenFile& f, const std::vector<PrintItem>& items) {
  for (const PrintItem& item : items) {
    switch (item.kind()) {
      case PrintItem::Kind::kBytes:
        f.write(item.bytes());
        break;
      case PrintItem::Kind::kZone: {
        // Columns count from 1, so zones begin at 1, 15 and 29. From column 5 this gives 0 + 14 +
        // 1 = 15, hence 10 spaces; at column 15 it gives 29, so a zone item always moves on.
        int next = (f.column() - 1) / kZoneWidth * kZoneWidth + kZoneWidth + 1;
        f.write(Bytes(next - f.column(), ' '));
        break;
      }
      case PrintItem::Kind::kJoin:
        break;
      case PrintItem::Kind::kTab: {
        int column = std::max(1, item.column());
        // A column already passed is reached on the next line: at column 20, a tab to 10 writes CR
        // LF and then 9 spaces. The column is asked for again after the line end, which keeps the
        // count from going negative.
        if (f.column() > column) f.write("\r\n");
        f.write(Bytes(column - f.column(), ' '));
        break;
      }
    }
  }
  // Only the last item decides, which is the one effect a join has. An empty list writes just the
  // line end.
  bool keepsLine = !items.empty() && (items.back().kind() == PrintItem::Kind::kZone ||
                                      items.back().kind() == PrintItem::Kind::kJoin);
  if (!keepsLine) f.write("\r\n");
}

}  // namespace

void FileSystem::Print(int fileNo, const std::vector<PrintItem>& items) {
  onFile(fileNo, [&](OpenFile& f) { printItems(f, items); });
}

// The line is built whole and written in one call: a quoted abc and an unquoted 5 give "abc",5 and
// CR LF.
void FileSystem::Write(int fileNo, const std::vector<WriteItem>& items) {
  Bytes line;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) line.push_back(',');
    Bytes bytes = toBytes(items[i].text);
    line += items[i].quoted ? '"' + bytes + '"' : bytes;
  }
  line += "\r\n";
  onFile(fileNo, [&](OpenFile& f) { f.write(line); });
}

bool FileSystem::Eof(int fileNo) {
  return onFile(fileNo, [](OpenFile& f) { return f.eof(); });
}

long long FileSystem::Lof(int fileNo) const {
  return onFile(fileNo, [](OpenFile& f) { return f.length(); });
}

long long FileSystem::Loc(int fileNo) const {
  return file(fileNo).loc();
}

namespace {
// Made at first use, which the language guards against two threads arriving together. It is
// returned by reference so that setFileSystem() can replace what it holds.
std::shared_ptr<FileSystem>& fileSystemSlot() {
  static std::shared_ptr<FileSystem> slot = std::make_shared<FileSystem>();
  return slot;
}
}  // namespace

// The reference lasts only while this file system is in the slot or shared elsewhere;
// sharedFileSystem() gives a share that outlives a replacement.
FileSystem& fileSystem() {
  return *fileSystemSlot();
}

std::shared_ptr<FileSystem> sharedFileSystem() {
  return fileSystemSlot();
}

// The pointer must not be null, since fileSystem() dereferences it unchecked. The slot has no
// lock, so replace it while no other thread uses it.
void setFileSystem(std::shared_ptr<FileSystem> fs) {
  fileSystemSlot() = std::move(fs);
}

}  // namespace platform
