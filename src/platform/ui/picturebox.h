#pragma once
// A picture box: a control that draws on a DisplayList (display_list.h), whose outer size is the
// control's Width x Height; ScaleWidth x ScaleHeight is that less the fixed border. Every
// drawing call, Cls and visible property change tells the host; what the box shows is its
// background picture, then entries() in drawing order.
//
// The mouse reaches it at a point of the drawing area in twips: MouseDown, MouseUp, then Click
// for the left button, the focus moving here first. Invalid property values raise
// RuntimeError(err::kInvalidPropertyValue) as the display list does.
//
// formImage() is what printing a form (Form::PrintForm) puts on the page: over the form's face
// colour, its picture boxes, labels, text boxes, command buttons and image controls drawn where
// they stand, in the order of the form's controls.

#include <optional>

#include "platform/ui/control.h"
#include "platform/ui/display_list.h"

namespace platform::ui {

// The mouse buttons of the runtime's mouse events.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;

class PictureBox : public Control {
 public:
  using Control::Control;

  void Cls();
  void Line(Point from, Point to, std::optional<Color> color = {}, BoxStyle box = BoxStyle::kNone);
  void LineTo(Point to, std::optional<Color> color = {});  // Line -(x, y)
  void Circle(Point centre, double radius, std::optional<Color> color = {});
  void PSet(Point at, std::optional<Color> color = {});
  void Print(const Text& text, PrintEnd end = PrintEnd::kNextLine);
  double TextWidth(std::u16string_view text) const { return list().textWidth(text); }
  double TextHeight(std::u16string_view text) const { return list().textHeight(text); }

  double ScaleWidth() const { return list().scaleWidth(); }
  double ScaleHeight() const { return list().scaleHeight(); }
  double CurrentX() const { return list().currentX(); }
  double CurrentY() const { return list().currentY(); }
  void setCurrentX(double x) { list().setCurrentX(x); }
  void setCurrentY(double y) { list().setCurrentY(y); }
  Color ForeColor() const { return list().foreColor(); }
  void setForeColor(Color color) { list().setForeColor(color); }
  Color BackColor() const { return list().backColor(); }
  void setBackColor(Color color);
  int DrawWidth() const { return list().drawWidth(); }
  void setDrawWidth(int width) { list().setDrawWidth(width); }
  platform::ui::DrawStyle DrawStyle() const { return list().drawStyle(); }
  void setDrawStyle(platform::ui::DrawStyle style) { list().setDrawStyle(style); }
  const platform::Text& FontName() const { return list().font().name; }
  void setFontName(const platform::Text& name) { list().setFontName(name); }
  double FontSize() const { return list().font().size; }
  void setFontSize(double size) { list().setFontSize(size); }
  bool AutoRedraw() const { return list().autoRedraw(); }
  void setAutoRedraw(bool on) { list().setAutoRedraw(on); }
  platform::ui::Picture Image() const { return list().image(); }
  const platform::ui::Picture& Picture() const { return list().picture(); }
  void setPicture(const platform::ui::Picture& picture);

  // What was drawn, in order, and everything the box shows flattened: the background
  // picture's entries (its own background first), then entries().
  const DrawEntries& entries() const { return list().entries(); }
  DrawEntries shownEntries() const;
  // DisplayList::redrawMark of the box's list.
  std::uint64_t redrawMark() const { return list().redrawMark(); }

  // The user's mouse at `at` (twips in the drawing area).
  void userMouseClick(int button, int shift, Point at);

  std::function<void(int button, int shift, double x, double y)> onMouseDown;
  std::function<void(int button, int shift, double x, double y)> onMouseUpAt;

  bool takesFocus() const override { return true; }
  std::optional<platform::Text> property(std::string_view name) const override;
  void resetToDesign() override;

 private:
  // The list, its size following the control's.
  DisplayList& list() const;
  template <class Draw>
  void draw(Draw drawing);

  mutable std::optional<DisplayList> list_{std::in_place};
};

// The form as printed: form size, the form's face colour, and the controls' faces.
Picture formImage(const Form& form);

// The runtime's SavePicture: the picture as a Windows bitmap file under `fileName` (a name as
// the file functions take it), replacing a file of that name. Raises RuntimeError when the name
// is bad (52), the drive not ready (71) or the file cannot be written (75, 76).
void SavePicture(const Picture& picture, const Text& fileName);

}  // namespace platform::ui
