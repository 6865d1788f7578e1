#pragma once
// Routines several screens share. (The main window's caption, setMainCaption, is the main
// window's own: sheet/form1.h.)

namespace zob {

// The colours of a box or button with the focus and without it.
inline constexpr long kFocusYellow = 0xFFFF;
inline constexpr long kPlainWhite = 0xFFFFFF;
// Behind a form's title.
inline constexpr long kLightGreen = 0xC0FFC0;

// Cell input over the entry items only, chosen in the entry-item form, which is shown on its
// grid; Label11 is yellow while the form opens. With no table open, only a beep.
void chooseEntryItems();
// Cell input over all items again: Label11 white, "全項目(0～ n)".
void enterAllItems();
// The entry-item label's click: all items when input runs over the entry items, else the
// entry items.
void toggleEntryItems();

}  // namespace zob
