#pragma once
// The drive and folder lists in which the user chooses the folder of the results file KEKKA.TXT,
// as the results-folder dialog and the frequency count have them. They are those of the speaking
// chooser (speech/file_chooser.h), with these differences: the file list follows nothing and says
// nothing; a folder change announces only the folder; the key-release texts ask for KEKKA.TXT's
// folder or drive; the folder list's focus text says "フォルダ" first; the drive list makes its
// drive the process's current one, so that it also decides the folder the next dialog starts in.
//
// The window holding the lists owns one of these, made after the lists, and gives it what a
// folder change does besides being said (writing a label). A window may keep the folder list's
// moves quiet: its click and a folder change then say nothing, and the key releases speak alone.

#include <functional>

#include "platform/ui/file_lists.h"
#include "speech/file_chooser.h"

namespace zob {

class ResultsFolderLists {
 public:
  // Wires the lists' handlers; folderChanged runs at each folder change before it is said.
  ResultsFolderLists(platform::ui::DriveListBox& drive, platform::ui::DirListBox& dir,
                     platform::ui::FileListBox& file, std::function<void()> folderChanged,
                     bool saysFolderMoves = true);
  ResultsFolderLists(const ResultsFolderLists&) = delete;
  ResultsFolderLists& operator=(const ResultsFolderLists&) = delete;

  FileChooser chooser;

 private:
  void Drive1_Change();
  void Dir1_Change();
  void Dir1_LostFocus();

  platform::ui::DriveListBox& drive_;
  platform::ui::DirListBox& dir_;
  std::function<void()> folderChanged_;
  bool saysFolderMoves_;
};

}  // namespace zob
