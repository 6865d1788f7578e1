#pragma once
// The Image control: shows a Picture (display_list.h) stretched to its own size when Stretch is
// on; with Stretch off it takes the picture's size (twips). A click raises Click. It never takes
// the focus. The picture is held by value, so a later drawing on the box it came from does not
// change it.

#include "platform/ui/control.h"
#include "platform/ui/display_list.h"

namespace platform::ui {

class Image : public Control {
 public:
  using Control::Control;
  const platform::ui::Picture& Picture() const { return picture_; }
  void setPicture(const platform::ui::Picture& picture);  // an empty picture clears it
  bool Stretch() const { return stretch_; }
  void setStretch(bool stretch);

  std::optional<Text> property(std::string_view name) const override;
  void resetToDesign() override;

 private:
  void fitToPicture();

  platform::ui::Picture picture_;
  bool stretch_ = false;
};

}  // namespace platform::ui
