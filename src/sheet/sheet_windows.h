#pragma once
// What other windows do with the main window and the standard sheet, without knowing the
// sheet's controls: a change to the sheet form then rebuilds the sheet's own files and not
// every window that shows or locks it.

namespace zob {

// The standard sheet shown, loaded when it is not.
void showStandardSheet();
// The main window and the standard sheet take input, or neither does (while a window acts as a
// modal one).
void enableMainAndSheet(bool enabled);
// The main window, the card view and the standard sheet take input, or none does, each only
// when loaded: the open dialog keeps them from it while it is loaded, without loading them.
void enableLoadedMainWindows(bool enabled);

}  // namespace zob
