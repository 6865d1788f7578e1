#include "stats_groups/mdi_form1.h"

#include "shell/program.h"

namespace zob {

void MDIForm1::design() {
  Move(0, 0, 9600, 7200);
}

void MDIForm1::Form_Load() {
  Arrange(platform::ui::vbCascade);
}

MDIForm1& mdiForm1() {
  return program().mdiForm1();
}

MDIForm1& mdiForm1Object() {
  return program().mdiForm1.object();
}

}  // namespace zob
