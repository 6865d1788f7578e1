/*
 * Keeps a group of buttons to one that is on. Clicks, pushes and arrow moves all go through
 * setValue(), which switches the others off before itself. group() gathers the members afresh from
 * the form's controls at each call, so there is no stored list to keep in step.
 */
#include "platform/ui/option_button.h"

#include <algorithm>

#include "platform/ui/form.h"
#include "platform/ui/inert_controls.h"

namespace platform::ui {

OptionButton::OptionButton(Form* form, std::string name, int index, Frame* container)
    : ButtonControl(form, std::move(name), index) {
  setContainer(container);
}

OptionButton::OptionButton(Form* form, std::string name, Frame* container)
    : OptionButton(form, std::move(name), -1, container) {}

void OptionButton::setValue(bool value) {
  if (value == value_) return;
  if (value) {
    // Written to value_ directly, since setValue() on them would do a needless search; when
    // onClick runs, the whole group is already settled.
    for (OptionButton* other : group()) {
      if (other != this && other->value_) {
        other->value_ = false;
        other->changed();
      }
    }
  }
  value_ = value;
  changed();
  if (value) raise(onClick);
}

void OptionButton::userClick() {
  setValue(true);
}

std::vector<OptionButton*> OptionButton::group() const {
  std::vector<OptionButton*> members;
  for (Control* c : form().controls()) {
    auto* option = dynamic_cast<OptionButton*>(c);
    if (option && option->container() == container()) members.push_back(option);
  }
  // Stable, so buttons with equal TabIndex keep the form's order.
  std::stable_sort(members.begin(), members.end(),
                   [](OptionButton* a, OptionButton* b) { return a->TabIndex() < b->TabIndex(); });
  return members;
}

void OptionButton::arrowMove(int step) {
  std::vector<OptionButton*> members = group();
  int count = static_cast<int>(members.size());
  int at = static_cast<int>(std::find(members.begin(), members.end(), this) - members.begin());
  for (int i = 1; i < count; ++i) {
    // The second modulo brings negatives back into range: of 3 buttons, from 0 with step -1, (-1 +
    // 3) % 3 gives 2.
    OptionButton* next = members[((at + step * i) % count + count) % count];
    if (!next->Enabled() || !next->Visible()) continue;
    next->SetFocus();
    next->setValue(true);
    return;
  }
}

std::optional<Text> OptionButton::property(std::string_view name) const {
  if (name == "Caption") return Caption();
  if (name == "Value") return flagText(value_);
  return Control::property(name);
}

void OptionButton::resetToDesign() {
  ButtonControl::resetToDesign();
  value_ = false;
}

}  // namespace platform::ui
