#pragma once
// The main window's life cycle: its load, activation and resizing, the clipboard keys that keep
// the user's own clipboard text apart from the speech, and the end of the run: the closing
// words, every file closed, the reading mode saved, the process ended. Its menu commands hand
// over to the windows that do the jobs.

#include "sheet/form1.h"

namespace zob {

class MainWindow final : public Form1 {
 public:
  MainWindow();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 protected:
  void design() override;

 private:
  // menu commands (menu_commands.cpp)
  void wireMenuCommands();
  void mnuItemList_Click();
  void mnuSEARCH_Click();
};

}  // namespace zob
