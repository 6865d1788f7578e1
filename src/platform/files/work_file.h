#pragma once
// The work file of a whole-file job. It is created empty beside its target, written through
// the file numbers like any file (or filled with copyFrom), and renamed over the target by
// commit() only when it is complete: on the same host file system the rename is atomic, so a
// stop or a crash at any moment leaves either the old target or the new one. A work file that
// was not committed is removed when the object goes.
//
// Every work file is named after its target: the target's name, ".~zw" (or another kind's
// suffix) and a number, the lowest that is free, so that two runs beside each other never share
// one. It is created by its run alone: never through a link, never over a file that is there. It
// stays locked (flock) as long as its object, so that only the files of runs that ended are
// leftovers: a process that is killed removes nothing, what it left keeps its name, and
// removeLeftoverWorkFiles finds it again by that name exactly (a user's "x.~ZW1" or
// "notes.~zw007" is not one) and removes it unless a run still holds it.
//
// The target's folder must exist (76); a read-only target, or a folder in its place, raises 75;
// whatever stands at a work file's name, a link or a pipe included, is passed by for the next
// number. The target keeps an existing entry's spelling. Close the work file's number before
// commit().
//
// A work file (kWorkSuffix) takes the mode, owner and group of the file it replaces when it is
// made, so that a private table stays private and another user's table stays that user's: where
// the owner cannot be kept (another user's file, written by a user who is not root) it raises
// OwnerNotKept before anything is written; where only the group cannot be kept, the group's
// permissions go with it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"

namespace platform {

// What comes between a target's name and the number of each of its files: its work files, and
// the journals that name work files to put in place together (storage/table_swap.h).
constexpr char16_t kWorkSuffix[] = u".~zw";
constexpr char16_t kJournalSuffix[] = u".~zj";

// What a work file raises for a target whose owner it could not keep (70), naming the target.
class OwnerNotKept : public RuntimeError {
 public:
  OwnerNotKept();
};

class WorkFile {
 public:
  // How the target's name finds its file: as any name does (kFound: a file spelled in another
  // case when none is spelled so), or spelled exactly so (kExact: for a name the program makes,
  // such as a definition file's, which a file of another table may match in another case).
  enum class TargetName { kFound, kExact };
  WorkFile(FileSystem& fs, std::u16string_view target, std::u16string_view suffix = kWorkSuffix,
           TargetName name = TargetName::kFound);
  ~WorkFile();
  WorkFile(const WorkFile&) = delete;
  WorkFile& operator=(const WorkFile&) = delete;

  // The work file's drive path, to open with FileSystem::Open.
  const Text& path() const { return path_; }
  // Fills the work file with the bytes of a host file, a plain file only (NotAPlainFile).
  void copyFrom(const std::string& hostSource);
  // Puts the work file in the target's place, its bytes brought to the disk first and the
  // folder's names after.
  void commit();
  // The same for a work file whose bytes BulkWriter::finish() already brought to the disk:
  // syncing them again costs the disk another flush.
  void commitFinished();

  // For a work file that is put in place with others, by a journal naming them all: sync()
  // brings its bytes to the disk; release(), once the journal is on the disk, leaves the file to
  // the journal, no longer removed when the object goes.
  void sync();
  void release() { committed_ = true; }
  // For a file that holds cells of a table, whose mode may be private while the folder's new
  // files are not: the work file is its owner's alone, whatever the file it replaces allowed.
  void keepPrivate();

 private:
  std::string host_;
  std::string targetHost_;
  Text path_;
  bool committed_ = false;
  // Holds a lock on the work file while the job may still write or rename it, so that clearing
  // leftovers, in this process or another one started beside it, passes it by.
  int lock_ = -1;
};

// Removes the work files of `target` (a drive path) that jobs which never ended left beside it:
// the files of its folder named as its own work files are, that no run holds. A file that cannot
// be removed (read-only, open, a drive not ready), and a link or anything but a file, stays;
// nothing is raised.
void removeLeftoverWorkFiles(FileSystem& fs, std::u16string_view target);

// Keeps a leftover or lets it go: called with its drive path while no other run can take it.
using LeftoverUse = std::function<bool(const Text&)>;

// The same for every target in `folder` (a drive path ending in its separator): each file named
// as a file of `suffix` of some file is, but those named in `kept`. Before a leftover is removed
// `use` gets it (a journal is finished there) and says whether it goes; one it keeps, or fails on
// (RuntimeError), stays. A folder that cannot be listed holds nothing to remove now.
void removeLeftoversIn(FileSystem& fs, const Text& folder, std::u16string_view suffix,
                       const std::vector<Text>& kept, const LeftoverUse& use);

// Whether `name` is the name a run gives a file of `suffix` of a target named `targetName`: the
// suffix and a number after the target's name.
bool namesFileOf(std::u16string_view name, std::u16string_view targetName,
                 std::u16string_view suffix);

// Whether the host path names a file this user made and no one else can have put there: a regular
// file (no link, folder, pipe or device) of this user, with no other name.
bool ownPlainFile(const std::string& host);

// Whether the open descriptor is still the file named by the host path: not removed or replaced
// since it was opened. A lock on a file that lost its name marks nothing.
bool stillNamed(int fd, const std::string& host);

}  // namespace platform
