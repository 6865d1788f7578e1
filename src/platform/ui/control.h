#pragma once
// The part every control shares: its form, its name (and index in a control array), Enabled,
// Visible, geometry in twips, the tab order and the common events. A control registers with the
// form passed to its constructor, which must outlive it (controls are members of their form).
// A control may lie in a container (a picture box or a frame of its form): its Left and Top (a
// line's ends) then count from the container's inside, and the window host shows it there, above
// the container and only while the container shows; the headless runtime only keeps the link.
//
// Events are std::function members wired by the form's constructor; an empty one does nothing.
// Every event runs through the runtime's dispatcher (Runtime::fire), so an exception escaping a
// handler is reported there and never reaches the caller. While the form applies its design values
// no event fires.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/encoding.h"

namespace platform::ui {

class Form;

class Control {
 public:
  Control(Form* form, std::string name, int index = -1);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& form() const { return *form_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 outside a control array
  std::string path() const;             // "Form1.Text1", "Form1.Command1(2)"

  bool Enabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void setVisible(bool visible);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void setLeft(int twips);
  void setTop(int twips);
  void setWidth(int twips);
  void setHeight(int twips);
  void Move(int left, int top, int width, int height);
  int TabIndex() const { return tabIndex_; }
  // Moves the control to that place in the tab order; the others are numbered anew after it.
  void setTabIndex(int tabIndex);
  bool TabStop() const { return tabStop_; }
  void setTabStop(bool tabStop) { tabStop_ = tabStop; }
  // The picture box or frame the control lies in; nullptr when it lies on the form itself.
  Control* container() const { return container_; }
  // Puts the control into `container` (nullptr: onto the form); a reload keeps it there.
  // RuntimeError 380 when the container is on another form, or is this control or lies in it.
  void setContainer(Control* container);

  // Moves the focus here (synchronous LostFocus/GotFocus); refused and logged when the control or
  // its form cannot take it.
  void SetFocus();

  // Whether this kind of control takes the focus at all (a label or a timer never does).
  virtual bool takesFocus() const { return false; }
  // Whether the focus may move here now: enabled and visible, on a loaded, shown, enabled form.
  // Returns the reason it may not, or nullptr.
  const char* focusRefusal() const;

  // What the user's mouse does; the runtime has moved the focus here first where it can.
  virtual void userClick();
  virtual void userDblClick();
  virtual void userRightClick();

  // The control's own handling of a key after its handlers let it through (editing keys,
  // Space on a button).
  virtual void ownKeyDown(int keyCode, int shift);
  virtual void ownKeyPress(int keyAscii);
  virtual void ownKeyUp(int keyCode, int shift);

  // The caption that may mark an access key ("&F"); "" for controls without one.
  virtual Text caption() const { return Text(); }

  // A property by its name as text (True/False for flags), for scripts and checks; nothing when
  // the control has no such property.
  virtual std::optional<Text> property(std::string_view name) const;

  // Back to the values a freshly created control has, before the form's design values.
  virtual void resetToDesign();

  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(int& keyCode, int& shift)> onKeyDown;
  std::function<void(int& keyCode, int& shift)> onKeyUp;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(int button)> onMouseUp;

 protected:
  // Runs an event handler through the dispatcher, unless the form is applying design values.
  void raise(const std::function<void()>& handler);
  // Tells the host that something visible changed.
  void changed();

 private:
  Form* form_;
  std::string name_;
  int index_;
  int designTabIndex_;
  bool enabled_ = true;
  bool visible_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int tabIndex_;
  bool tabStop_ = true;
  Control* container_ = nullptr;
};

// The key code of the letter or digit a caption marks with "&" ("&&" is a plain "&"); 0 if none.
int accessKey(std::u16string_view caption);

// Formats a property value the way a script prints it.
Text flagText(bool value);
Text numberText(long long value);

}  // namespace platform::ui
