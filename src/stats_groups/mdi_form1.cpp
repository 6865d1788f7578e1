/*
 * Places the frame window, cascades its children on load and keeps its default instance in one
 * slot shared by three accessors.
 */
#include "stats_groups/mdi_form1.h"

namespace zob {

void MDIForm1::design() {
  Move(0, 0, 9600, 7200);
}

void MDIForm1::Form_Load() {
  Arrange(platform::ui::vbCascade);
}

platform::ui::FormSlot<MDIForm1>& mdiForm1Slot() {
  static platform::ui::FormSlot<MDIForm1> slot;
  return slot;
}
MDIForm1& mdiForm1() {
  return mdiForm1Slot()();
}

MDIForm1& mdiForm1Object() {
  return mdiForm1Slot().object();
}

}  // namespace zob
