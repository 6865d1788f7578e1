#pragma once
// The colours several screens share. (The main window's caption, setMainCaption, is the main
// window's own: sheet/form1.h; the cell input's scope is sheet/entry_items.h.)

namespace zob {

// The colours of a box or button with the focus and without it.
inline constexpr long kFocusYellow = 0xFFFF;
inline constexpr long kPlainWhite = 0xFFFFFF;
// Behind a form's title.
inline constexpr long kLightGreen = 0xC0FFC0;

}  // namespace zob
