#pragma once
// Turns key names and typed text into input events as a keyboard would send them, keeping the
// modifiers held between a down and an up. A prefixed key ("Ctrl+Shift+A") sends the modifiers'
// key-downs first and their key-ups last; a modifier's key-down carries its own bit, its key-up
// the mask after release. Typed ASCII arrives with its key code (and Shift for capitals and
// shifted punctuation); other characters arrive as input-method text: KeyDown 229, then KeyPress
// characters. Each function throws std::invalid_argument for a name not in the key table.

#include <string_view>
#include <vector>

#include "platform/host/host.h"

namespace platform::host {

class HeadlessKeyboard {
 public:
  std::vector<InputEvent> press(std::string_view name);
  std::vector<InputEvent> down(std::string_view name);
  std::vector<InputEvent> up(std::string_view name);
  std::vector<InputEvent> type(std::u16string_view text);

 private:
  InputEvent keyDown(int keyCode);
  InputEvent keyUp(int keyCode);
  void appendDowns(std::string_view name, std::vector<InputEvent>& events);
  void appendUps(std::string_view name, std::vector<InputEvent>& events);

  int held_ = 0;
};

}  // namespace platform::host
