#pragma once
// Requests to the window manager as a pager or a task bar sends them: the window manager, not the
// program, then changes the window, as when the user does it with the mouse on the frame.

namespace zob_test {

// Asks the window manager of the display to maximize the top-level window `window` (an X window
// id, as QWidget::winId gives it).
void askWindowManagerToMaximize(unsigned long window);

}  // namespace zob_test
