/*
 * Keeps the control's size in step with its picture: while Stretch is off, a new non-empty
 * picture, or turning Stretch off, resizes the control to the picture.
 */
#include "platform/ui/image_control.h"

namespace platform::ui {

void Image::setPicture(const platform::ui::Picture& picture) {
  picture_ = picture.isEmpty() ? platform::ui::Picture{} : picture;
  if (!stretch_ && !picture_.isEmpty()) fitToPicture();
  changed();
}

void Image::setStretch(bool stretch) {
  stretch_ = stretch;
  if (!stretch_ && !picture_.isEmpty()) fitToPicture();
  changed();
}

// Left and Top stay as they are. Both callers skip an empty picture, so clearing the picture keeps
// the last size.
void Image::fitToPicture() {
  Move(Left(), Top(), static_cast<int>(picture_.width), static_cast<int>(picture_.height));
}

std::optional<Text> Image::property(std::string_view name) const {
  if (name == "Stretch") return flagText(stretch_);
  return Control::property(name);
}

void Image::resetToDesign() {
  Control::resetToDesign();
  picture_ = {};
  stretch_ = false;
}

}  // namespace platform::ui
