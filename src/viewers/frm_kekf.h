#pragma once
// The folder dialog of the results viewer: "指定" puts KEKKA.TXT of the folder in Dir1 into the
// viewer's path box and closes; "ｷｬﾝｾﾙ" (Esc) closes. It loads nothing itself. For now the folder
// list is the plain list: its speech comes with the viewers.

#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/form.h"

namespace zob {

class FrmKEKF : public platform::ui::Form {
 public:
  FrmKEKF();

  platform::ui::DirListBox Dir1{this, "Dir1"};
  platform::ui::CommandButton Command1{this, "Command1"};  // "指定"
  platform::ui::CommandButton Command2{this, "Command2"};  // "ｷｬﾝｾﾙ"

 protected:
  void design() override;

 private:
  void Command1_Click();
};

// The dialog's default instance (loads it when it is not loaded).
FrmKEKF& frmKEKF();

}  // namespace zob
