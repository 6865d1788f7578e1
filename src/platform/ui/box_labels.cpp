#include "platform/ui/box_labels.h"

#include <algorithm>
#include <optional>

#include "platform/text/strings.h"
#include "platform/ui/form.h"

namespace platform::ui {
namespace {

// How far, in twips, a label may lie from the box it names: a label's box may reach a little
// into the box's; one above stands close over it, a wider gap parts a heading from its box.
constexpr int kOverlap = 120;
constexpr int kLeftGap = 1500;
constexpr int kAboveGap = 240;

struct Span {
  int from, to;
  bool meets(const Span& other) const { return from < other.to && other.from < to; }
};
Span across(const Control& c) {
  return {c.Left(), c.Left() + c.Width()};
}
Span down(const Control& c) {
  return {c.Top(), c.Top() + c.Height()};
}

// The gap from a label left of `box` on its row to the box; nothing where it is not left of it.
std::optional<int> gapLeftOf(const Control& label, const Control& box) {
  const int gap = box.Left() - (label.Left() + label.Width());
  if (!down(label).meets(down(box)) || label.Left() >= box.Left() || gap < -kOverlap ||
      gap > kLeftGap)
    return std::nullopt;
  return gap;
}

std::optional<int> gapAbove(const Control& label, const Control& box) {
  const int gap = box.Top() - (label.Top() + label.Height());
  if (!across(label).meets(across(box)) || label.Top() >= box.Top() || gap < -kOverlap ||
      gap > kAboveGap)
    return std::nullopt;
  return gap;
}

// The labels that could name a box of `container`: shown, with a caption.
std::vector<const Label*> labelsBeside(const Form& form, const Control* container) {
  std::vector<const Label*> labels;
  for (const Control* c : form.controls()) {
    auto* label = dynamic_cast<const Label*>(c);
    if (label && label->container() == container && label->Visible() &&
        !Trim(label->Caption()).empty())
      labels.push_back(label);
  }
  return labels;
}

// The label nearest `box` by `gap`; nullptr for none. `taken` leaves out labels naming another.
template <class Gap, class Taken>
const Label* nearest(const std::vector<const Label*>& labels, const Control& box, Gap gap,
                     Taken taken) {
  const Label* found = nullptr;
  int best = 0;
  for (const Label* label : labels) {
    const std::optional<int> g = gap(*label, box);
    if (g && (!found || *g < best) && !taken(*label)) {
      found = label;
      best = *g;
    }
  }
  return found;
}

Text withoutAccessMarks(const Text& caption) {
  Text shown;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

}  // namespace

const Label* labelOf(const TextBox& box) {
  if (!box.spokenName().empty()) return nullptr;
  const std::vector<const Label*> labels = labelsBeside(box.form(), box.container());
  auto none = [](const Label&) { return false; };
  if (const Label* left = nearest(labels, box, gapLeftOf, none)) return left;
  auto namesAnotherBox = [&box](const Label& label) {
    for (const Control* c : box.form().controls()) {
      auto* other = dynamic_cast<const TextBox*>(c);
      if (other && other != &box && other->container() == box.container() && other->Visible() &&
          gapLeftOf(label, *other))
        return true;
    }
    return false;
  };
  return nearest(labels, box, gapAbove, namesAnotherBox);
}

Text nameOf(const TextBox& box) {
  const Label* label = labelOf(box);
  return label ? Trim(withoutAccessMarks(label->Caption())) : box.spokenName();
}

}  // namespace platform::ui
