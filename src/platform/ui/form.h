#pragma once
// The base of every form. A form class derives from Form, holds its controls as members named as
// the forms are designed, wires their events in its constructor and overrides the Form_ events it
// handles. design() sets the design values; they are applied to freshly reset controls at every
// load, while the class's own member variables survive Unload.
//
// Unload does not destroy the object: it stays valid (also while its own handler is on the stack)
// and loads again when reached through its FormSlot accessor. A form registers with the current
// runtime at its first load; the runtime finds it by name from then on.
//
// An MDI child (setMDIParent, called by its constructor) loads its parent first and, once it
// has loaded, shows itself inside it, showing the parent too; the parent must outlive it.
// Unloading a form unloads its MDI children first, after its own QueryUnload, each with its
// QueryUnload and Unload (mode kFormMDIForm); a child that cancels keeps the parent loaded.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/encoding.h"
#include "platform/ui/run_slot.h"

namespace platform::ui {

class Control;
class CommandButton;
class Form;
class MDIForm;
class Menu;
class Runtime;
class TimerControl;

namespace unloadMode {
constexpr int kFormControlMenu = 0;  // the window frame's close box
constexpr int kFormCode = 1;         // Unload in code
constexpr int kFormMDIForm = 4;      // an MDI child unloaded with its parent
}  // namespace unloadMode

constexpr int vbModal = 1;

// The frame a window system puts around a form's inside (borders, caption and menu bar), in
// twips. A form's Left, Top, Width and Height are its frame's; ScaleWidth and ScaleHeight its
// inside's.
struct FrameSize {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The frame of a window without a window system: a border of kFrameBorder on every side, a
// caption of kCaptionHeight and, on a form with a visible top-level menu, a menu bar of
// kMenuBarHeight.
constexpr int kFrameBorder = 60;
constexpr int kCaptionHeight = 330;
constexpr int kMenuBarHeight = 300;
FrameSize standardFrame(const Form& form);

class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }

  void Load();  // loads without showing; nothing when loaded
  // Loads if needed, shows and activates. Modal (vbModal) returns when the form is hidden or
  // unloaded, serving input meanwhile; it throws RuntimeError 400 for a form already shown.
  void Show(int modal = 0);
  void Hide();
  void Unload();  // QueryUnload and Unload may cancel it
  bool isLoaded() const { return loaded_; }

  const Text& Caption() const { return caption_; }
  void setCaption(const Text& caption);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void setVisible(bool visible);  // Show (modeless) or Hide
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const;
  int Height() const;
  void setLeft(int twips) { Move(twips, top_, Width(), Height()); }
  void setTop(int twips) { Move(left_, twips, Width(), Height()); }
  void setWidth(int twips) { Move(left_, top_, twips, Height()); }
  void setHeight(int twips) { Move(left_, top_, Width(), twips); }
  // Raises Resize when the size changes. A new size is the frame's from then on.
  void Move(int left, int top, int width, int height);
  // Sizes the form by its inside, as a form designed by its client area is: the inside keeps
  // this size whatever frame the host puts around it, and Width and Height follow the frame.
  void setClientSize(int width, int height);
  bool sizedByInside() const { return sizedByInside_; }
  // A form centred on its owner opens over the middle of the form that was active when it was
  // first shown after loading.
  void setCentredOnOwner(bool centred) { centredOnOwner_ = centred; }
  // Whatever size the user gives the window, it keeps `control` in view: a window host makes it
  // no narrower than the form's width as it is now, so that its menu bar keeps the rows it takes
  // there, and no lower than holds that bar and the control.
  void keepInView(const Control& control) {
    keptInView_ = &control;
    keptWidth_ = Width();
  }
  const Control* keptInView() const { return keptInView_; }
  int keptWidth() const { return keptWidth_; }
  // The window host's window was given another size by its user or window manager (resized,
  // maximized or restored; `width` and `height` its frame's in twips): the form has that size
  // from then on, as if the program had set it, and Resize runs, so that the form lays itself out
  // in the room it has.
  void windowSized(int width, int height);
  // The inside: Width and Height less the frame the host puts around the form.
  int ScaleWidth() const;
  int ScaleHeight() const;
  int WindowState() const { return windowState_; }  // 0 normal, 1 minimized, 2 maximized
  void setWindowState(int state);
  bool KeyPreview() const { return keyPreview_; }
  void setKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
  // The colour of the form's face.
  long BackColor() const { return backColor_; }
  void setBackColor(long color);
  double FontSize() const { return fontSize_; }
  void setFontSize(double size) { fontSize_ = size; }
  // The control that has (or, while the form is inactive, last had) the focus; nullptr if none.
  Control* ActiveControl() const;
  double TextWidth(std::u16string_view text) const;
  double TextHeight(std::u16string_view text) const;
  // Prints the form's image (picturebox.h formImage) on the program's printer as a document of
  // its own; RuntimeError(kPrinterError) when the printer fails.
  void PrintForm();
  Form* MDIParent() const { return mdiParent_; }

  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_GotFocus() {}  // only a form without focusable controls receives it
  virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
  virtual void Form_Unload(int& /*cancel*/) {}
  virtual void Form_Resize() {}
  virtual void Form_KeyDown(int& /*keyCode*/, int& /*shift*/) {}
  virtual void Form_KeyPress(int& /*keyAscii*/) {}
  virtual void Form_KeyUp(int& /*keyCode*/, int& /*shift*/) {}

  // For the runtime and its hosts.
  const std::vector<Control*>& controls() const { return controls_; }
  // The form's timers among its controls, so that serving them costs no search of the rest.
  const std::vector<TimerControl*>& timers() const { return timers_; }
  Control* findControl(std::string_view name, int index = -1) const;
  std::optional<Text> property(std::string_view name) const;
  bool isDesigning() const { return designing_; }
  void loadImplicitly();  // a load caused by reaching the form; logged as such
  CommandButton* defaultButton() const;
  CommandButton* cancelButton() const;
  Menu* menuForShortcut(int keyCode, int shift) const;
  bool hasMenuBar() const;

 protected:
  // Sets the design values of the form and its controls.
  virtual void design() {}
  void setMDIParent(MDIForm& parent);

 private:
  friend class Control;
  friend class Runtime;
  friend class TimerControl;

  int addControl(Control* control);
  void addTimer(TimerControl* timer) { timers_.push_back(timer); }
  void load(bool implicitly);
  void unloadWithMode(int mode);
  FrameSize frame() const;
  void resetToDesign();
  void centreOnOwner();
  void placeAfterShownSiblings();
  void showGeometry(bool resized);
  void raise(const std::function<void()>& handler);
  bool unloadMDIChildren();

  std::string name_;
  std::vector<Control*> controls_;
  std::vector<TimerControl*> timers_;
  Runtime* runtime_ = nullptr;  // set at the first load, cleared when that runtime goes
  Form* mdiParent_ = nullptr;
  bool loaded_ = false;
  bool visible_ = false;
  bool resizedSinceLoad_ = false;
  bool designing_ = false;
  Control* lastFocused_ = nullptr;
  Text caption_;
  bool enabled_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool sizedByInside_ = false;  // width_ and height_ are then the inside's
  bool centredOnOwner_ = false;
  const Control* keptInView_ = nullptr;
  int keptWidth_ = 0;
  int windowState_ = 0;
  bool keyPreview_ = false;
  long backColor_ = 0x8000000F;
  double fontSize_ = 9;
};

// The default instance of a form class, reached through the form's accessor: the first reach
// creates and loads it (logged as an implicit load), as does a reach after Unload. The run holds
// the object (run_slot.h); each window defines its slot beside itself.
template <class F>
class FormSlot {
 public:
  constexpr FormSlot() = default;
  constexpr explicit FormSlot(typename RunSlot<F>::Make make) : form_(make) {}

  F& operator()() {
    F& form = object();
    if (!form.isLoaded()) form.loadImplicitly();
    return form;
  }
  bool isLoaded() const {
    const F* form = form_.existing();
    return form && form->isLoaded();
  }
  // The object without loading it.
  F& object() { return form_(); }

 private:
  RunSlot<F> form_;
};

}  // namespace platform::ui
