#pragma once
// Controls that only show something: Frame (a caption around a group of controls; the container
// that groups option buttons), ShapeControl (the runtime's Shape control, named apart from the
// display list's Shape kinds) and Line. None takes the focus or raises an event; a visible change
// is told to the host.

#include "platform/ui/control.h"

namespace platform::ui {

class Frame : public Control {
 public:
  using Control::Control;
  const Text& Caption() const { return caption_; }
  void setCaption(const Text& caption);

  std::optional<Text> property(std::string_view name) const override;
  void resetToDesign() override;

 private:
  Text caption_;
};

class ShapeControl : public Control {
 public:
  using Control::Control;
  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
  int Shape() const { return shape_; }
  void setShape(int shape);  // RuntimeError 380 outside 0..5
  long BorderColor() const { return borderColor_; }
  void setBorderColor(long color);
  long FillColor() const { return fillColor_; }
  void setFillColor(long color);

  std::optional<Text> property(std::string_view name) const override;
  void resetToDesign() override;

 private:
  int shape_ = 0;
  long borderColor_ = 0x80000008;
  long fillColor_ = 0;
};

// A line from (X1, Y1) to (X2, Y2) in twips of its container.
class Line : public Control {
 public:
  using Control::Control;
  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  void setX1(int twips) { setEnds(twips, y1_, x2_, y2_); }
  void setY1(int twips) { setEnds(x1_, twips, x2_, y2_); }
  void setX2(int twips) { setEnds(x1_, y1_, twips, y2_); }
  void setY2(int twips) { setEnds(x1_, y1_, x2_, twips); }
  long BorderColor() const { return borderColor_; }
  void setBorderColor(long color);
  int BorderWidth() const { return borderWidth_; }
  void setBorderWidth(int width);  // RuntimeError 380 below 1

  std::optional<Text> property(std::string_view name) const override;
  void resetToDesign() override;

 private:
  void setEnds(int x1, int y1, int x2, int y2);

  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  long borderColor_ = 0x80000008;
  int borderWidth_ = 1;
};

}  // namespace platform::ui
