#pragma once
// Routines several screens share. (The main window's caption, setMainCaption, is the main
// window's own: sheet/form1.h.)

namespace zob {

// Switches cell input between all items and the designated entry items: back to all items at
// once (Label11 white, "全項目(0～ n)"), or to the entry items through the entry-item form, which
// is shown on its grid.
void toggleEntryItems();

}  // namespace zob
