/*
 * Lays out an MDI parent's children inside its client area. children() filters the runtime's forms
 * on each call, so no separate list has to be kept up to date. Arrange first picks the children
 * the arrangement applies to, then moves each by its position among those picked, so skipped ones
 * leave no gap.
 */
#include "platform/ui/mdi.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/ui/runtime.h"

namespace platform::ui {
namespace {

constexpr int kMinimized = 1;

bool minimized(const Form* child) {
  return child->WindowState() == kMinimized;
}

}  // namespace

std::vector<Form*> MDIForm::children() const {
  std::vector<Form*> loaded;
  for (Form* form : runtime().forms()) {
    if (form->MDIParent() == this && form->isLoaded()) loaded.push_back(form);
  }
  return loaded;
}

void MDIForm::Arrange(int arrangement) {
  if (arrangement < vbCascade || arrangement > vbArrangeIcons) {
    throw RuntimeError(err::kBadCallOrArgument, "Invalid procedure call or argument");
  }
  std::vector<Form*> placed;
  for (Form* child : children()) {
    bool icon = arrangement == vbArrangeIcons;
    // Arranging icons takes just the minimized children, the other arrangements just those that
    // are not.
    if (child->Visible() && minimized(child) == icon) placed.push_back(child);
  }
  int n = static_cast<int>(placed.size());
  int width = ScaleWidth(), height = ScaleHeight();
  for (int i = 0; i < n; ++i) {
    Form& child = *placed[i];
    switch (arrangement) {
      case vbCascade: {
        // Three children give a spread of 660: the last starts at 660 and ends exactly at the
        // area's edge.
        int spread = (n - 1) * kCascadeStep;
        child.Move(i * kCascadeStep, i * kCascadeStep, std::max(0, width - spread),
                   std::max(0, height - spread));
        break;
      }
      case vbTileHorizontal: {
        int share = height / n;
        // A height of 1000 for three children gives shares of 333; the last starts at 666 and
        // takes 334.
        child.Move(0, i * share, width, i == n - 1 ? height - i * share : share);
        break;
      }
      case vbTileVertical: {
        int share = width / n;
        child.Move(i * share, 0, i == n - 1 ? width - i * share : share, height);
        break;
      }
      default:
        child.Move(i * kIconWidth, height - kIconHeight, kIconWidth, kIconHeight);
        break;
    }
  }
}

}  // namespace platform::ui
