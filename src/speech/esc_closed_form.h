#pragma once
// A window opened from the main window's menu whose own work comes with its subsystem: it shows
// its caption and the controls its openers fill or read, and the user closes it with Esc,
// whichever of its controls has the focus, or with its frame. A window built on it calls its
// design() first in its own.
//
// Esc closes it when the key is released: the key's last event, so no part of it reaches the
// window that takes the focus next (the main window's cell box ends the run on Esc).

#include "platform/ui/form.h"
#include "platform/ui/keys.h"

namespace zob {

class EscClosedForm : public platform::ui::Form {
 public:
  using Form::Form;

  void Form_KeyUp(int& keyCode, int& shift) override {
    if (keyCode == platform::ui::key::kEsc && shift == 0) Unload();
  }

 protected:
  void design() override { setKeyPreview(true); }
};

}  // namespace zob
