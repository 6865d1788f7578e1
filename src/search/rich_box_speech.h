#pragma once
// How a window's rich-text boxes speak: on the focus, the box's text and its words; at each edit,
// what changed on the caret's line; on a released key, the guide (say-again keys), the caret's
// position (F12), the whole text (the line keys, at once), the character at the caret (Left,
// Right), the whole text (the Shift key itself) and a selection made with Shift and an arrow.
// The boxes of one window share the line the next edit is compared with, which every focus
// arrival empties; each box has its own flag that keeps a key released while its caret position
// is being said from starting more speech.
//
// A window declares one row per box and calls arrive, changed and keyUp from the boxes' GotFocus,
// Change and KeyUp. The window's Ctrl+Shift+A, Alt+N and Alt+M are its own (form key-down): a box
// says nothing on their release. Edits the program makes while textSetByProgram is 1 are not
// said and leave the remembered line alone. The object must not outlive the window's boxes.

#include <vector>

#include "platform/text/encoding.h"

namespace platform::ui {
class Form;
class RichTextBox;
}  // namespace platform::ui

namespace zob {

using platform::Text;

class RichBoxSpeech {
 public:
  struct Row {
    platform::ui::RichTextBox* box;
    Text focusWords;   // said after the box's text when the focus arrives
    Text repeatGuide;  // said on the say-again keys
  };

  RichBoxSpeech(platform::ui::Form& window, std::vector<Row> rows);
  RichBoxSpeech(const RichBoxSpeech&) = delete;
  RichBoxSpeech& operator=(const RichBoxSpeech&) = delete;

  // The line of the window's active box that holds the caret; "" when no text box is active.
  Text getCLineString() const;

  void arrive(platform::ui::RichTextBox& box);
  void changed();
  void keyUp(platform::ui::RichTextBox& box, int keyCode, int shift);

 private:
  struct Box {
    Row row;
    int caretBusy = 0;  // 1 while the caret's position is being said
  };
  Box& boxOf(const platform::ui::RichTextBox& box);

  platform::ui::Form& window_;
  std::vector<Box> boxes_;
  Text previousLine_;
};

}  // namespace zob
