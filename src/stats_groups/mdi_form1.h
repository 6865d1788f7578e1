#pragma once
// The frame window that holds the group distribution windows of a group statistics run, each
// a child inside it. Its load step lays the children out in cascade; the run that opens it sets
// its caption and shows it.

#include "platform/ui/mdi.h"

namespace zob {

class MDIForm1 : public platform::ui::MDIForm {
 public:
  MDIForm1() : MDIForm("MDIForm1") {}

  void Form_Load() override;

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
MDIForm1& mdiForm1();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<MDIForm1>& mdiForm1Slot();
// The same instance without loading it: the parent its child windows name when they are made.
MDIForm1& mdiForm1Object();

}  // namespace zob
