/*
 * Keeps the state that controls have in common and passes on its changes and events. Setters of
 * visible state store the value first and then call changed(), which tells the host only while the
 * form is loaded. User actions reach the wired handlers through raise(), which hands them to the
 * runtime's dispatcher. Tab positions are tied together: moving one control renumbers every
 * control of the form.
 */
#include "platform/ui/control.h"

#include <algorithm>
#include <vector>

#include "platform/error.h"
#include "platform/ui/form.h"
#include "platform/ui/runtime.h"

namespace platform::ui {

Control::Control(Form* form, std::string name, int index)
    : form_(form), name_(std::move(name)), index_(index) {
  // Runs before the derived part is built, so a virtual call on this control from here would reach
  // Control's own version.
  designTabIndex_ = form_->addControl(this);
  tabIndex_ = designTabIndex_;
}

std::string Control::path() const {
  std::string path = form_->name() + "." + name_;
  if (index_ >= 0) path += "(" + std::to_string(index_) + ")";
  return path;
}

void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
  changed();
}

void Control::setVisible(bool visible) {
  visible_ = visible;
  changed();
}

void Control::setLeft(int twips) {
  Move(twips, top_, width_, height_);
}
void Control::setTop(int twips) {
  Move(left_, twips, width_, height_);
}
void Control::setWidth(int twips) {
  Move(left_, top_, twips, height_);
}
void Control::setHeight(int twips) {
  Move(left_, top_, width_, twips);
}

void Control::Move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  changed();
}

// Sorts the others by their present place, inserts this one and numbers all from 0. With four
// controls at 0 to 3, moving the last to 1 pushes the old 1 and 2 to 2 and 3.
void Control::setTabIndex(int tabIndex) {
  std::vector<Control*> order;
  for (Control* c : form_->controls()) {
    if (c != this) order.push_back(c);
  }
  // A stable sort keeps the form's own order where two controls hold the same number.
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->tabIndex_ < b->tabIndex_; });
  tabIndex = std::clamp(tabIndex, 0, static_cast<int>(order.size()));
  order.insert(order.begin() + tabIndex, this);
  for (size_t i = 0; i < order.size(); ++i) order[i]->tabIndex_ = static_cast<int>(i);
}

// A container on another form, or one inside this control, would leave the control nowhere.
void Control::setContainer(Control* container) {
  bool refused = container && &container->form() != form_;
  // The walk starts at the container itself, so a control cannot contain itself. It ends because a
  // link that would close a loop is refused before it is stored.
  for (Control* c = container; c && !refused; c = c->container_) refused = c == this;
  if (refused) throw RuntimeError(err::kInvalidPropertyValue, "Invalid property value");
  container_ = container;
  changed();
}

void Control::SetFocus() {
  runtime().setFocus(*this);
}

const char* Control::focusRefusal() const {
  if (!takesFocus()) return "takes no focus";
  if (!form_->isLoaded()) return "form not loaded";
  if (!form_->Visible()) return "form not shown";
  if (!form_->Enabled()) return "form disabled";
  if (!enabled_) return "disabled";
  if (!visible_) return "invisible";
  return nullptr;
}

void Control::userClick() {
  raise(onClick);
}

void Control::userDblClick() {
  userClick();
  raise(onDblClick);
}

void Control::userRightClick() {
  // The lambda is never empty, so raise could not notice a missing handler; the check has to be
  // here.
  if (onMouseUp) raise([this] { onMouseUp(2); });
}

void Control::ownKeyDown(int, int) {}
void Control::ownKeyPress(int) {}
void Control::ownKeyUp(int, int) {}

std::optional<Text> Control::property(std::string_view name) const {
  if (name == "Enabled") return flagText(enabled_);
  if (name == "Visible") return flagText(visible_);
  if (name == "Left") return numberText(left_);
  if (name == "Top") return numberText(top_);
  if (name == "Width") return numberText(width_);
  if (name == "Height") return numberText(height_);
  if (name == "TabIndex") return numberText(tabIndex_);
  if (name == "TabStop") return flagText(tabStop_);
  return std::nullopt;
}

void Control::resetToDesign() {
  // Fields are set directly, so the host is not told and no other control is renumbered; the
  // container and the handlers stay.
  enabled_ = true;
  visible_ = true;
  left_ = top_ = width_ = height_ = 0;
  tabIndex_ = designTabIndex_;
  tabStop_ = true;
}

void Control::raise(const std::function<void()>& handler) {
  if (!handler || form_->isDesigning()) return;
  runtime().fire(handler);
}

void Control::changed() {
  if (form_->isLoaded()) runtime().host().controlChanged(*this);
}

int accessKey(std::u16string_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    char16_t c = caption[i + 1];
    if (c == u'&') {
      ++i;
      continue;
    }
    if (c >= u'a' && c <= u'z') return c - u'a' + 'A';
    if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return c;
    // The first "&" that is not doubled decides: "A && &b" skips the pair and gives 66, while "&
    // &b" gives 0.
    return 0;
  }
  return 0;
}

Text flagText(bool value) {
  return value ? u"True" : u"False";
}

Text numberText(long long value) {
  std::string digits = std::to_string(value);
  // The digits and minus sign are ASCII, so each char becomes one UTF-16 unit.
  return Text(digits.begin(), digits.end());
}

}  // namespace platform::ui
