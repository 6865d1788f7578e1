#pragma once
// The cell input's scope: all items or the entry items, shown by the main window's Label11.

namespace zob {

// Cell input over the entry items only, chosen in the entry-item form, which is shown on its
// grid; Label11 is yellow while the form opens. With no table open, only a beep.
void chooseEntryItems();
// Cell input over all items again: Label11 white, "全項目(0～ n)".
void enterAllItems();
// The entry-item label's click: all items when input runs over the entry items, else the
// entry items.
void toggleEntryItems();

}  // namespace zob
