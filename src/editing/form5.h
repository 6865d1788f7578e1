#pragma once
// The entry-item form: the grid of items on which the user marks the entry items. For now it
// only opens on its grid and can be cancelled, which goes back to input over all items; marking
// the items comes with the editing forms.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

namespace zob {

class Form5 : public platform::ui::Form {
 public:
  platform::ui::Grid Grid1{this, "Grid1"};
  platform::ui::CommandButton Command2{this, "Command2"};

  Form5();

 protected:
  void design() override;

 private:
  void Command2_Click();
};

Form5& form5();

}  // namespace zob
