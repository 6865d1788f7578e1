#pragma once
// The folder-creation command of the file dialogs. It proposes the folder highlighted in the
// dialog's folder list followed by "\", asks for the new folder's whole path with the text-input
// dialog, makes the folder and points both lists at it, the focus on the folder list.
//
// A folder that cannot be made (an empty answer or a cancel, an existing folder, a bad name, a
// missing parent, no permission) beeps and, with speech on, says the answer and that it failed;
// the lists are left as they were. No failure escapes.

#include "platform/ui/file_lists.h"

namespace zob {

void makeFolderDialog(platform::ui::DirListBox& Dir1, platform::ui::FileListBox& File1);

}  // namespace zob
