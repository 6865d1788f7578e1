/*
 * Carries a form through its life of loading, showing, hiding and unloading, and keeps its place
 * and size in step with the host window. The first load registers the form with the runtime, so
 * code that reaches the host through runtime_ first checks loaded_ or visible_. State is changed
 * before the host is told and before the matching event is raised, because a handler may call back
 * into the same form. The size is held either as outer or as inner measurements, with
 * sizedByInside_ telling which, and the frame supplies the difference.
 */
#include "platform/ui/form.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/ui/controls.h"
#include "platform/ui/devices.h"
#include "platform/ui/mdi.h"
#include "platform/ui/menu.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/runtime.h"

namespace platform::ui {

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() {
  if (runtime_) runtime_->unregisterForm(*this);
}

int Form::addControl(Control* control) {
  controls_.push_back(control);
  return static_cast<int>(controls_.size()) - 1;
}

void Form::Load() {
  load(false);
}

void Form::loadImplicitly() {
  load(true);
}

// Loads once; later calls return at once. loaded_ is set before the design values and Form_Load
// run, so a Load or Show made from inside them does not start a second load.
void Form::load(bool implicitly) {
  if (loaded_) return;
  if (mdiParent_) mdiParent_->Load();  // the child's window lives in the parent's
  Runtime& rt = runtime();
  if (!runtime_) rt.registerForm(*this);
  loaded_ = true;
  resizedSinceLoad_ = false;
  lastFocused_ = nullptr;
  resetToDesign();
  rt.host().formLoaded(*this, implicitly);
  raise([this] { Form_Load(); });
  // Form_Load may have unloaded the form again, so loaded_ is tested before an MDI child is shown
  // along with its parent.
  if (mdiParent_ && loaded_) {
    mdiParent_->Show();
    Show();
  }
}

void Form::setMDIParent(MDIForm& parent) {
  mdiParent_ = &parent;
}

// Runs on every load, so a form loaded again starts from its design values rather than those it
// was left with. While designing_ is set, raise drops events, so property changes made by design()
// reach no handler.
void Form::resetToDesign() {
  designing_ = true;
  caption_ = fromUtf8(name_);
  enabled_ = true;
  left_ = top_ = width_ = height_ = 0;
  sizedByInside_ = false;
  centredOnOwner_ = false;
  windowState_ = 0;
  keyPreview_ = false;
  backColor_ = 0x8000000F;
  fontSize_ = 9;
  for (Control* c : controls_) c->resetToDesign();
  design();
  designing_ = false;
}

void Form::Show(int modal) {
  if (modal == vbModal && visible_) {
    throw RuntimeError(err::kFormAlreadyShown, "Form already displayed; can't show modally");
  }
  load(false);
  // A Form_Load handler can unload the form, in which case there is nothing left to show.
  if (!loaded_) return;
  Runtime& rt = *runtime_;
  if (!visible_) {
    // resizedSinceLoad_ still being false marks the first showing since the load. Only then is the
    // form placed, so hiding and showing it again keeps the position it has.
    if (!resizedSinceLoad_ && centredOnOwner_) centreOnOwner();
    if (!resizedSinceLoad_ && mdiParent_ && left_ == 0 && top_ == 0) placeAfterShownSiblings();
    visible_ = true;
    rt.host().formShown(*this);
    if (!resizedSinceLoad_) {
      // Set before the event, so that a handler that hides and shows the form does not raise this
      // first Resize twice.
      resizedSinceLoad_ = true;
      raise([this] { Form_Resize(); });
    }
  }
  rt.activate(*this, nullptr);
  if (modal == vbModal) rt.runModal(*this);
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  runtime_->host().formHidden(*this);
  runtime_->formGone(*this);
}

void Form::setVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    Hide();
  }
}

void Form::Unload() {
  unloadWithMode(unloadMode::kFormCode);
}

// Form_QueryUnload comes first, then the children, then Form_Unload; a nonzero cancel or a child
// that stays loaded stops the sequence and leaves this form loaded. Children already unloaded by
// then stay unloaded.
void Form::unloadWithMode(int mode) {
  if (!loaded_) return;
  int cancel = 0;
  raise([&] { Form_QueryUnload(cancel, mode); });
  if (cancel != 0 || !unloadMDIChildren()) return;
  raise([&] { Form_Unload(cancel); });
  // A handler may itself have unloaded the form; the test keeps the host from being told twice.
  if (cancel != 0 || !loaded_) return;
  bool wasVisible = visible_;
  visible_ = false;
  loaded_ = false;
  if (wasVisible) runtime_->host().formHidden(*this);
  runtime_->host().formUnloaded(*this);
  runtime_->formGone(*this);
  lastFocused_ = nullptr;
}

// False when a child stays loaded.
bool Form::unloadMDIChildren() {
  // Walks a copy, since handlers run during the unloading may load and register other forms,
  // changing the runtime's list.
  for (Form* child : std::vector<Form*>(runtime_->forms())) {
    if (child->mdiParent_ != this) continue;
    child->unloadWithMode(unloadMode::kFormMDIForm);
    if (child->loaded_) return false;
  }
  return true;
}

void Form::setCaption(const Text& caption) {
  caption_ = caption;
  if (loaded_) runtime_->host().formChanged(*this);
}

void Form::setBackColor(long color) {
  backColor_ = color;
  if (loaded_) runtime_->host().formChanged(*this);
}

void Form::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (loaded_) runtime_->host().formChanged(*this);
}

void Form::Move(int left, int top, int width, int height) {
  // Compared with the outer size, so a pure move of a form sized by its inside keeps that mode.
  // With an inner width of 3000 and side borders of 60, passing 3120 counts as no change of width.
  bool resized = width != Width() || height != Height();
  left_ = left;
  top_ = top;
  if (resized) {
    sizedByInside_ = false;
    width_ = width;
    height_ = height;
  }
  showGeometry(resized);
}

// From here width_ and height_ hold the inner size, and Width() and Height() add the frame to
// them.
void Form::setClientSize(int width, int height) {
  bool resized = width != ScaleWidth() || height != ScaleHeight();
  sizedByInside_ = true;
  width_ = width;
  height_ = height;
  showGeometry(resized);
}

// A loaded form's new place goes to the host; a new size of a shown one raises Resize.
void Form::showGeometry(bool resized) {
  if (!loaded_) return;
  runtime_->host().formChanged(*this);
  if (resized && visible_) raise([this] { Form_Resize(); });
}

// The window has the size already: only the form learns it.
void Form::windowSized(int width, int height) {
  if (!loaded_ || (width == Width() && height == Height())) return;
  // Keeps the current mode by converting the outer size to an inner one: 3120 with side borders of
  // 60 is stored as 3000, and a window smaller than its frame as 0.
  if (sizedByInside_) {
    const FrameSize f = frame();
    width_ = std::max(0, width - f.left - f.right);
    height_ = std::max(0, height - f.top - f.bottom);
  } else {
    width_ = width;
    height_ = height;
  }
  if (visible_) raise([this] { Form_Resize(); });
}

int Form::Width() const {
  if (!sizedByInside_) return width_;
  FrameSize f = frame();
  return width_ + f.left + f.right;
}

int Form::Height() const {
  if (!sizedByInside_) return height_;
  FrameSize f = frame();
  return height_ + f.top + f.bottom;
}

// The owner is the form the user was in: an unseen or minimized one leaves the form where it is.
void Form::centreOnOwner() {
  Form* owner = runtime_->activeForm();
  if (!owner || owner == this || !owner->Visible() || owner->WindowState() == 1) return;
  // Half the difference in size is the offset: an owner at 1000 and 6000 wide puts a form 4000
  // wide at 1000 + 2000 / 2 = 2000. A form larger than its owner gets a negative offset.
  left_ = owner->Left() + (owner->Width() - Width()) / 2;
  top_ = owner->Top() + (owner->Height() - Height()) / 2;
}

// As an MDI frame places a new child: a cascade step below and right of the last child shown,
// so that a child opened after another leaves the other's title bar in view. A child the
// program placed away from the frame's corner keeps its place.
void Form::placeAfterShownSiblings() {
  int shown = 0;
  for (const Form* sibling : runtime_->forms()) {
    if (sibling != this && sibling->mdiParent_ == mdiParent_ && sibling->visible_) ++shown;
  }
  // With two visible siblings the child goes to 2 * kCascadeStep both ways; hidden siblings are
  // not counted, so with none visible it stays at 0.
  left_ = top_ = shown * kCascadeStep;
}

void Form::setWindowState(int state) {
  if (state == windowState_) return;
  windowState_ = state;
  if (!loaded_) return;
  runtime_->host().formChanged(*this);
  if (visible_) raise([this] { Form_Resize(); });
}

FrameSize standardFrame(const Form& form) {
  int menuBar = form.hasMenuBar() ? kMenuBarHeight : 0;
  return {kFrameBorder, kFrameBorder + kCaptionHeight + menuBar, kFrameBorder, kFrameBorder};
}

// Until the form is registered there is no host to ask, so the standard measurements stand in.
FrameSize Form::frame() const {
  return runtime_ ? runtime_->host().frameOf(*this) : standardFrame(*this);
}

int Form::ScaleWidth() const {
  if (sizedByInside_) return width_;
  FrameSize f = frame();
  return std::max(0, width_ - f.left - f.right);
}

int Form::ScaleHeight() const {
  if (sizedByInside_) return height_;
  FrameSize f = frame();
  return std::max(0, height_ - f.top - f.bottom);
}

Control* Form::ActiveControl() const {
  return lastFocused_;
}

double Form::TextWidth(std::u16string_view text) const {
  return screenTextWidth(text, fontSize_);
}

double Form::TextHeight(std::u16string_view text) const {
  return screenTextHeight(text, fontSize_);
}

void Form::PrintForm() {
  runtime().devices().printer().printPicture(formImage(*this));
}

// Both name and index must match exactly, letter case included; null when no control does.
Control* Form::findControl(std::string_view name, int index) const {
  for (Control* c : controls_) {
    if (c->name() == name && c->index() == index) return c;
  }
  return nullptr;
}

std::optional<Text> Form::property(std::string_view name) const {
  if (name == "Caption") return caption_;
  if (name == "Visible") return flagText(visible_);
  if (name == "Enabled") return flagText(enabled_);
  if (name == "Left") return numberText(left_);
  if (name == "Top") return numberText(top_);
  if (name == "Width") return numberText(Width());
  if (name == "Height") return numberText(Height());
  if (name == "WindowState") return numberText(windowState_);
  if (name == "KeyPreview") return flagText(keyPreview_);
  if (name == "ActiveControl") {
    std::string active = lastFocused_ ? lastFocused_->path() : "";
    return fromUtf8(active);
  }
  return std::nullopt;
}

CommandButton* Form::defaultButton() const {
  for (Control* c : controls_) {
    auto* button = dynamic_cast<CommandButton*>(c);
    if (button && button->Default()) return button;
  }
  return nullptr;
}

CommandButton* Form::cancelButton() const {
  for (Control* c : controls_) {
    auto* button = dynamic_cast<CommandButton*>(c);
    if (button && button->Cancel()) return button;
  }
  return nullptr;
}

Menu* Form::menuForShortcut(int keyCode, int shift) const {
  for (Control* c : controls_) {
    auto* menu = dynamic_cast<Menu*>(c);
    if (menu && menu->Shortcut() == KeyStroke{keyCode, shift} && menu->choosable()) return menu;
  }
  return nullptr;
}

// Only a visible menu without a parent counts, since standardFrame adds the bar's height to the
// top edge on this answer.
bool Form::hasMenuBar() const {
  for (Control* c : controls_) {
    auto* menu = dynamic_cast<Menu*>(c);
    if (menu && !menu->parent() && menu->Visible()) return true;
  }
  return false;
}

void Form::raise(const std::function<void()>& handler) {
  if (!designing_) runtime().fire(handler);
}

}  // namespace platform::ui
