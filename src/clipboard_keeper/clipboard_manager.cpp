/*
 * Looks up the selection's owner over a short-lived X connection of its own.
 */
#include "clipboard_keeper/clipboard_manager.h"

#include <X11/Xlib.h>

namespace keeper {

bool clipboardManagerRuns() {
  Display* display = XOpenDisplay(nullptr);
  // An unreachable display gives the same answer as no manager.
  if (!display) return false;
  Window owner = XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD_MANAGER", False));
  XCloseDisplay(display);
  return owner != None;
}

}  // namespace keeper
