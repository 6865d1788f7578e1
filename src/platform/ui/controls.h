#pragma once
// Label, CommandButton and CheckBox.
// - A label never takes the focus; setting a different Caption raises Change. With AutoSize it
//   takes the size of its caption: with WordWrap its width stays and its height follows the
//   wrapped lines (broken after a blank where one fits, else at the character that overflows);
//   without, both follow the caption. Sizes use the host's text metrics.
// - Arrow keys on a focused button or check box move the focus along the tab order.
// - A command button is pressed by a click, by Space (on its release) while it has the focus, by
// Enter while it
//   has the focus or is the form's Default button, by Esc when it is the Cancel button. Making
//   one button Default (or Cancel) takes that role from the form's other buttons.
// - A check box's Value (0, 1, 2) raises Click whenever it really changes, by program too; a
//   click or Space toggles it.

#include "platform/ui/control.h"

namespace platform::ui {

class Label : public Control {
 public:
  using Control::Control;
  const Text& Caption() const { return caption_; }
  void setCaption(const Text& caption);
  long BackColor() const { return backColor_; }
  void setBackColor(long color);
  long ForeColor() const { return foreColor_; }
  void setForeColor(long color);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool autoSize);
  bool WordWrap() const { return wordWrap_; }
  void setWordWrap(bool wordWrap);
  double FontSize() const { return fontSize_; }
  void setFontSize(double size);
  bool FontBold() const { return fontBold_; }
  void setFontBold(bool bold);
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style) { borderStyle_ = style; }

  std::function<void()> onChange;

  std::optional<Text> property(std::string_view name) const override;
  void resetToDesign() override;

 private:
  void fitToCaption();

  Text caption_;
  long backColor_ = 0x8000000F;
  long foreColor_ = 0x80000012;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  double fontSize_ = 9;
  bool fontBold_ = false;
  int borderStyle_ = 0;
};

// What a command button and a check box share: a caption (with an access key), the focus, and
// the keys: Space pushes on its release (after its own key-down), arrows step along the tab
// order.
class ButtonControl : public Control {
 public:
  using Control::Control;
  const Text& Caption() const { return caption_; }
  void setCaption(const Text& caption);

  Text caption() const override { return caption_; }
  bool takesFocus() const override { return true; }
  void ownKeyDown(int keyCode, int shift) override;
  void ownKeyUp(int keyCode, int shift) override;
  void resetToDesign() override;

 protected:
  virtual void push() = 0;
  // Where an arrow key moves the focus: along the form's tab order.
  virtual void arrowMove(int step);

 private:
  Text caption_;
  bool spaceDown_ = false;
};

class CommandButton : public ButtonControl {
 public:
  using ButtonControl::ButtonControl;
  bool Default() const { return default_; }
  void setDefault(bool isDefault);
  bool Cancel() const { return cancel_; }
  void setCancel(bool isCancel);
  long BackColor() const { return backColor_; }
  void setBackColor(long color);

  // Presses the button as the keyboard does (no focus move); nothing when it is disabled or
  // hidden.
  void press();

  std::optional<Text> property(std::string_view name) const override;
  void resetToDesign() override;

 protected:
  void push() override { press(); }

 private:
  bool default_ = false;
  bool cancel_ = false;
  long backColor_ = 0x8000000F;
};

class CheckBox : public ButtonControl {
 public:
  using ButtonControl::ButtonControl;
  int Value() const { return value_; }
  void setValue(int value);  // 0, 1 or 2; RuntimeError 380 otherwise

  void userClick() override;
  std::optional<Text> property(std::string_view name) const override;
  void resetToDesign() override;

 protected:
  void push() override { toggle(); }

 private:
  void toggle();

  int value_ = 0;
};

}  // namespace platform::ui
