#pragma once
// An MDI parent: a form whose children (forms that called setMDIParent with it) show inside its
// client area. Geometry is in twips within that area, which is the parent's inside (ScaleWidth x
// ScaleHeight).
//
// Arrange places the loaded, visible children in the order they were first loaded:
//   0 cascade: child i at (i, i) x kCascadeStep, each as large as the area less the steps
//     of all the children;
//   1 tile horizontally: one above the other, full width, the area's height shared out
//     (the last takes what the division leaves);
//   2 tile vertically: side by side, full height, the width shared out alike;
//   3 arrange icons: the minimized children in a row along the bottom, kIconWidth apart.
// Cascade and tiling leave minimized children where they are. Another arrangement raises
// RuntimeError(err::kBadCallOrArgument).
//
// The frame takes no keys of its own: activating it (showing it, or the focus coming back to it)
// activates the visible child that was active last, else its last visible child, whose menus
// the frame shows.

#include <vector>

#include "platform/ui/form.h"

namespace platform::ui {

constexpr int kCascadeStep = 330;
constexpr int kIconWidth = 2400;
constexpr int kIconHeight = 330;

constexpr int vbCascade = 0;
constexpr int vbTileHorizontal = 1;
constexpr int vbTileVertical = 2;
constexpr int vbArrangeIcons = 3;

class MDIForm : public Form {
 public:
  using Form::Form;

  void Arrange(int arrangement);
  // The loaded children, in the order they were first loaded.
  std::vector<Form*> children() const;
};

}  // namespace platform::ui
