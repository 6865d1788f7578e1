#pragma once
// The drive, folder and file lists, over the program's FileSystem (file_system.h) as it is when
// they are used: each lists afresh when its form loads, and when its drive, path or pattern is
// set or it is refreshed.
//
// DriveListBox: one entry per mapped drive, "c:" (a small letter and a colon; our drives have no
// volume labels), highlighting the current drive at load. Drive is the highlighted entry. Setting
// Drive takes the first letter of the text; a drive that is not ready (not mapped, or mapped to a
// missing folder) raises RuntimeError 71 and changes nothing. Moving the highlight (keys or
// ListIndex) changes Drive without that check, as the user choosing a drive did; the drive then
// fails where it is used. Every real change of Drive raises Change (there is no Click).
//
// DirListBox: Path is the current folder ("C:\data", "C:\" at a root), spelled as the folders
// are on the host; at load the current folder of the current drive. Its entries are full paths:
// the ancestors from the root down to Path at the negative indexes (List(-1) is Path, List(-2)
// its parent, ...), then Path's subfolders at 0..ListCount-1, sorted without regard to case.
// ListIndex -1 highlights Path itself; moving the highlight raises Click and leaves Path alone
// until the program sets Path or the user double-clicks (Enter is the form's to handle). Setting
// Path: a name as the file functions take it, relative to its drive's current folder; "x:" alone
// is that drive's current folder. A drive that is not ready raises 71, a missing folder 76, a bad
// name 52; a real change raises Change. Setting Path or Refresh highlights -1 again.
//
// FileListBox: the files of Path (as a DirListBox's Path) that match Pattern ("*.*" at load; *
// and ? without regard to case), sorted by name without regard to case; entries are bare names.
// ListIndex -1 for none; FileName is the highlighted name ("" for none). Setting Path or Pattern
// to a new value, or Refresh, lists again with nothing highlighted, raising nothing.

#include "platform/ui/listbox.h"

namespace platform::ui {

class DriveListBox : public ListControl {
 public:
  using ListControl::ListControl;
  Text Drive() const { return List(ListIndex()); }
  void setDrive(std::u16string_view drive);

  std::function<void()> onChange;

  void resetToDesign() override;

 protected:
  void highlightMoved() override { raise(onChange); }

 private:
  void listDrives();
};

class DirListBox : public ListControl {
 public:
  using ListControl::ListControl;
  const Text& Path() const { return path_; }
  void setPath(std::u16string_view path);
  void Refresh();

  std::function<void()> onChange;

  void userDblClick() override;
  std::optional<Text> property(std::string_view name) const override;
  void resetToDesign() override;

 private:
  void listFolders();

  Text path_;
};

class FileListBox : public ListControl {
 public:
  using ListControl::ListControl;
  const Text& Path() const { return path_; }
  void setPath(std::u16string_view path);
  const Text& Pattern() const { return pattern_; }
  void setPattern(const Text& pattern);
  Text FileName() const { return List(ListIndex()); }
  void Refresh();

  std::optional<Text> property(std::string_view name) const override;
  void resetToDesign() override;

 private:
  void listFiles();

  Text path_;
  Text pattern_ = u"*.*";
};

}  // namespace platform::ui
