#pragma once
// Whether a clipboard manager runs on the display: it owns the CLIPBOARD_MANAGER selection and
// takes over the clipboard's text from a program that ends. Xlib's names clash with Qt's, so
// this asks the X server apart from the Qt code.

namespace keeper {

bool clipboardManagerRuns();

}  // namespace keeper
