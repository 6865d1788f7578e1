#pragma once
// The scoring board. Its load step reads the job word: "SIKISYORI" or "HENSA" open it for
// deviation scores ("偏差値記入"), any other for scoring ("zobペルナ採点盤"); the openers set its
// two board-file buttons after the show. For now the board, the item boxes and the run are only
// the controls: the scoring comes with its subsystem, and the board-file buttons will open the
// read and save dialogs. Command2 (Esc) ends the job; so does closing the window.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/textbox.h"

namespace zob {

class FrmSAITEN : public platform::ui::Form {
 public:
  FrmSAITEN();

  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Grid Grid1{this, "Grid1"};                 // the board
  platform::ui::TextBox Text1{this, "Text1"};              // the board's editor
  platform::ui::TextBox Text2{this, "Text2"};              // raw-score item
  platform::ui::TextBox Text3{this, "Text3"};              // T-score item
  platform::ui::TextBox Text4{this, "Text4"};              // z-score item
  platform::ui::TextBox Text5{this, "Text5"};              // 5-level item
  platform::ui::TextBox Text6{this, "Text6"};              // board name
  platform::ui::CommandButton Command1{this, "Command1"};  // "実行"
  platform::ui::CommandButton Command2{this, "Command2"};  // "中止(ESC)"
  platform::ui::CommandButton Command3{this, "Command3"};  // "採点盤読込"
  platform::ui::CommandButton Command4{this, "Command4"};  // "採点盤保存"

  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 protected:
  void design() override;

 private:
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
};

// The board's default instance (loads it when it is not loaded).
FrmSAITEN& frmSAITEN();

// The deviation-score modes of the board; any other job word opens it for scoring.
bool isDeviationMode(const platform::Text& jobTag);

}  // namespace zob
