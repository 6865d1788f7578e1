#pragma once
// The one routine that brings the visible sheet up to date after anything changed: it draws
// the cached page in the active view for `item` (callers pass the current item), then gives
// the keyboard back to the main window's cell box unless a job that points at the sheet runs.

namespace zob {

void refreshSheet(int& item);

}  // namespace zob
