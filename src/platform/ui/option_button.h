#pragma once
// An option button: one of a group in which at most one is on. The group is the buttons of one
// container (see Control::container): the Frame given at construction, or the form itself when
// none is given; the frame must outlive the button (both are members of the form).
// - Setting Value to True turns the others of the group off (they raise nothing) and raises
//   Click, only when the button was off; setting False raises nothing.
// - A click, or Space (on its release) while it has the focus, turns it on.
// - Arrow keys move the focus to the next (Right, Down) or previous (Left, Up) enabled, visible
//   button of the group in tab order, wrapping, and turn that one on.

#include <vector>

#include "platform/ui/controls.h"

namespace platform::ui {

class Frame;

class OptionButton : public ButtonControl {
 public:
  OptionButton(Form* form, std::string name, int index = -1, Frame* container = nullptr);
  OptionButton(Form* form, std::string name, Frame* container);

  bool Value() const { return value_; }
  void setValue(bool value);

  void userClick() override;
  std::optional<Text> property(std::string_view name) const override;
  void resetToDesign() override;

 protected:
  void push() override { setValue(true); }
  void arrowMove(int step) override;

 private:
  // The buttons of this one's group, in tab order.
  std::vector<OptionButton*> group() const;

  bool value_ = false;
};

}  // namespace platform::ui
