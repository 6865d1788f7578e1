#pragma once
// What the three windows of the sheet share: none keeps the keyboard, none closes by its frame,
// and each writes the current record back before it reloads the page, so that a typed edit
// still only in the cache survives a zoom, a resize, a drag or a switch of views.

namespace platform::ui {
class Form;
}

namespace zob {

// The most records a page may hold: the cache's page slots.
inline constexpr long kMaxPageSize = 100;

// The focus back to the main window's cell input box.
void focusCellBox();
// The current record written back before a page reload, except while an item width change keeps
// its preview in the cache; the caption follows a record that grew the file.
void keepTypedRecord();
// The card and grid views open where the standard sheet stands, below the main window.
void takeTheSheetsPlace(platform::ui::Form& view);
// A view closed by its window frame stays: the views are only switched, never closed, so
// closing one would leave the table without a view for the rest of the run.
void keepViewOnFrameClose(int& cancel, int unloadMode);
// The main window's state passed on to the views that are loaded (none is loaded for it), so
// that they are minimized, maximized and restored with it.
void giveViewsTheMainWindowsState(int state);
// A view whose state the user made other than the main window's (restored, or maximized alone)
// brings the main window back to normal with it; a minimized one leaves it, and so does a view in
// the main window's own state, which has only followed it (its Resize runs again as the window
// takes its new size) and would otherwise undo the state the user gave the main window.
void bringTheMainWindowBackWith(const platform::ui::Form& view);
// A page size taken from a window, within 1 .. kMaxPageSize.
int pageSizeWithin(long rows);

}  // namespace zob
