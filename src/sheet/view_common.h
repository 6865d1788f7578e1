#pragma once
// What the three windows of the sheet share: none keeps the keyboard, each answers the guide
// key and the cell and record keys the same way, and each writes the current record back before
// it reloads the page, so that a typed edit still only in the cache survives a zoom, a resize,
// a drag or a switch of views.

#include "platform/text/encoding.h"

namespace platform::ui {
class Form;
}

namespace zob {

// The most records a page may hold: the cache's page slots.
inline constexpr long kMaxPageSize = 100;

// The focus back to the main window's cell input box.
void focusCellBox();
// Ctrl+Shift+A speaks the window's caption and `guide`; Alt+N and Alt+M the current cell and
// record. True when the key was one of them.
bool viewKeyDown(platform::ui::Form& window, int keyCode, int shift, const platform::Text& guide);
// The current record written back before a page reload, except while an item width change keeps
// its preview in the cache; the caption follows a record that grew the file.
void keepTypedRecord();
// A page size taken from a window, within 1 .. kMaxPageSize.
int pageSizeWithin(long rows);

}  // namespace zob
