#include "platform/ui/file_lists.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/files/file_errors.h"
#include "platform/files/file_system.h"
#include "platform/files/names.h"

namespace platform::ui {

namespace {

char16_t upperLetter(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

char16_t lowerLetter(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

Text driveEntry(char16_t letter) {
  return Text{lowerLetter(letter), u':'};
}

// "C:\" + "a" gives "C:\a", "C:\a" + "b" gives "C:\a\b".
Text childPath(const Text& folder, std::u16string_view name) {
  Text path = folder;
  if (!path.ends_with(u'\\')) path += u'\\';
  return path + Text(name);
}

Text rootPath(char16_t drive) {
  return Text{drive, u':', u'\\'};
}

// The host's spelling of folder `name` in `folder`, the exact spelling first; 76 when missing.
Text existingFolder(const Text& folder, const Text& name) {
  std::vector<Text> found = fileSystem().listEntries(childPath(folder, name), false, true);
  if (found.empty()) throw fileError(err::kPathNotFound);
  bool exact = std::find(found.begin(), found.end(), name) != found.end();
  return exact ? name : found.front();
}

// The full path of an existing folder named as the file functions take names (see the header).
Text resolveFolder(std::u16string_view name) {
  FileSystem& fs = fileSystem();
  SplitPath split = splitPath(name);
  char16_t drive = split.drive ? split.drive : fs.currentDrive();
  if (!fs.driveReady(drive)) throw fileError(err::kDiskNotReady);
  std::vector<Text> parts;
  if (!split.rooted) parts = splitPath(fs.CurDir(Text(1, drive))).parts;
  for (const Text& part : split.parts) {
    if (part == u"..") {
      if (!parts.empty()) parts.pop_back();
    } else if (part != u".") {
      parts.push_back(part);
    }
  }
  Text path = rootPath(drive);
  for (const Text& part : parts) path = childPath(path, existingFolder(path, part));
  return path;
}

// The current folder of the current drive, or its root when the drive cannot be read.
Text startFolder() {
  FileSystem& fs = fileSystem();
  try {
    return resolveFolder(fs.CurDir());
  } catch (const RuntimeError&) {
    return rootPath(fs.currentDrive());
  }
}

}  // namespace

void DriveListBox::listDrives() {
  Text current = Drive();
  std::vector<Text> entries;
  for (char16_t letter : fileSystem().drives()) entries.push_back(driveEntry(letter));
  auto it = std::find(entries.begin(), entries.end(), current);
  int index = it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
  setEntries(std::move(entries), 0, index);
}

void DriveListBox::setDrive(std::u16string_view drive) {
  char16_t letter = drive.empty() ? 0 : upperLetter(drive[0]);
  if (!fileSystem().driveReady(letter)) throw fileError(err::kDiskNotReady);
  listDrives();
  Text entry = driveEntry(letter);
  auto it = std::find(entries_.begin(), entries_.end(), entry);
  setListIndex(static_cast<int>(it - entries_.begin()));
}

void DriveListBox::resetToDesign() {
  ListControl::resetToDesign();
  listDrives();
  Text entry = driveEntry(fileSystem().currentDrive());
  auto it = std::find(entries_.begin(), entries_.end(), entry);
  if (it != entries_.end()) listIndex_ = static_cast<int>(it - entries_.begin());
}

void DirListBox::listFolders() {
  std::vector<Text> entries;
  SplitPath split = splitPath(path_);
  Text ancestor = rootPath(split.drive);
  entries.push_back(ancestor);
  for (const Text& part : split.parts) {
    ancestor = childPath(ancestor, part);
    entries.push_back(ancestor);
  }
  int firstIndex = -static_cast<int>(entries.size());
  for (const Text& name : fileSystem().listEntries(childPath(path_, u"*"), false, true)) {
    entries.push_back(childPath(path_, name));
  }
  setEntries(std::move(entries), firstIndex, -1);
}

void DirListBox::setPath(std::u16string_view path) {
  Text resolved = resolveFolder(path);
  bool isNew = resolved != path_;
  path_ = std::move(resolved);
  listFolders();
  if (isNew) raise(onChange);
}

void DirListBox::Refresh() {
  listFolders();
}

void DirListBox::userDblClick() {
  ListControl::userDblClick();
  setPath(List(ListIndex()));
}

std::optional<Text> DirListBox::property(std::string_view name) const {
  if (name == "Path") return path_;
  return ListControl::property(name);
}

void DirListBox::resetToDesign() {
  ListControl::resetToDesign();
  path_ = startFolder();
  try {
    listFolders();
  } catch (const RuntimeError&) {
    // A drive gone since the start folder was read: the folder shows without subfolders.
  }
}

// Hidden files are left out, as a file list leaves them out by default: on the host they are
// the names that begin with a point (a table's lock file among them).
void FileListBox::listFiles() {
  std::vector<Text> names = fileSystem().listEntries(childPath(path_, pattern_), true, false);
  std::erase_if(names, [](const Text& name) { return name.starts_with(u'.'); });
  setEntries(std::move(names), 0, -1);
}

void FileListBox::setPath(std::u16string_view path) {
  Text resolved = resolveFolder(path);
  if (resolved == path_) return;
  path_ = std::move(resolved);
  listFiles();
}

void FileListBox::setPattern(const Text& pattern) {
  if (pattern == pattern_) return;
  pattern_ = pattern;
  listFiles();
}

void FileListBox::Refresh() {
  listFiles();
}

std::optional<Text> FileListBox::property(std::string_view name) const {
  if (name == "Path") return path_;
  if (name == "Pattern") return pattern_;
  if (name == "FileName") return FileName();
  return ListControl::property(name);
}

void FileListBox::resetToDesign() {
  ListControl::resetToDesign();
  path_ = startFolder();
  pattern_ = u"*.*";
  try {
    listFiles();
  } catch (const RuntimeError&) {
    // As for the folder list: an empty list until the program points it elsewhere.
  }
}

}  // namespace platform::ui
