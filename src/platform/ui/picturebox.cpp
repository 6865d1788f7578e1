#include "platform/ui/picturebox.h"

#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/image_control.h"
#include "platform/ui/label_lines.h"
#include "platform/ui/runtime.h"
#include "platform/ui/textbox.h"

namespace platform::ui {
namespace {

constexpr Color kWindowText = 0x80000008;

void appendShown(const DrawEntries& entries, DrawEntries& out) {
  for (const DrawEntry& entry : entries) out.push_back(entry);
}

void appendShown(const Picture& picture, DrawEntries& out) {
  if (picture.background) appendShown(*picture.background, out);
  appendShown(picture.entries, out);
}

DrawEntry offset(DrawEntry entry, Point by) {
  entry.from = {entry.from.x + by.x, entry.from.y + by.y};
  entry.to = {entry.to.x + by.x, entry.to.y + by.y};
  return entry;
}

// An entry of a picture drawn `scale` times its size with its origin at `at`.
DrawEntry placed(DrawEntry entry, Point at, Point scale) {
  entry.from = {at.x + entry.from.x * scale.x, at.y + entry.from.y * scale.y};
  entry.to = {at.x + entry.to.x * scale.x, at.y + entry.to.y * scale.y};
  entry.radius *= scale.x;
  if (entry.shape == Shape::kText) entry.font.size *= scale.y;
  return entry;
}

DrawEntry filledBox(const Control& c, Color color) {
  DrawEntry box;
  box.shape = Shape::kFilledBox;
  box.from = {static_cast<double>(c.Left()), static_cast<double>(c.Top())};
  box.to = {box.from.x + c.Width(), box.from.y + c.Height()};
  box.color = color;
  return box;
}

DrawEntry textAt(const Control& c, const Text& text, const Font& font, Color color) {
  DrawEntry entry;
  entry.shape = Shape::kText;
  entry.from = {static_cast<double>(c.Left()), static_cast<double>(c.Top())};
  entry.text = text;
  entry.font = font;
  entry.color = color;
  return entry;
}

}  // namespace

DisplayList& PictureBox::list() const {
  list_->setSize(Width(), Height());
  return *list_;
}

template <class Draw>
void PictureBox::draw(Draw drawing) {
  drawing(list());
  changed();
}

void PictureBox::Cls() {
  draw([](DisplayList& l) { l.cls(); });
}

void PictureBox::Line(Point from, Point to, std::optional<Color> color, BoxStyle box) {
  draw([&](DisplayList& l) { l.line(from, to, color, box); });
}

void PictureBox::LineTo(Point to, std::optional<Color> color) {
  draw([&](DisplayList& l) { l.lineTo(to, color); });
}

void PictureBox::Circle(Point centre, double radius, std::optional<Color> color) {
  draw([&](DisplayList& l) { l.circle(centre, radius, color); });
}

void PictureBox::PSet(Point at, std::optional<Color> color) {
  draw([&](DisplayList& l) { l.pset(at, color); });
}

void PictureBox::Print(const Text& text, PrintEnd end) {
  draw([&](DisplayList& l) { l.print(text, end); });
}

void PictureBox::setBackColor(Color color) {
  draw([color](DisplayList& l) { l.setBackColor(color); });
}

void PictureBox::setPicture(const platform::ui::Picture& picture) {
  draw([&picture](DisplayList& l) { l.setPicture(picture); });
}

DrawEntries PictureBox::shownEntries() const {
  if (!Picture().background && Picture().entries.empty()) return entries();
  DrawEntries shown;
  appendShown(Picture(), shown);
  appendShown(entries(), shown);
  return shown;
}

void PictureBox::userMouseClick(int button, int shift, Point at) {
  if (!focusRefusal()) SetFocus();
  if (onMouseDown) raise([&] { onMouseDown(button, shift, at.x, at.y); });
  if (onMouseUpAt) raise([&] { onMouseUpAt(button, shift, at.x, at.y); });
  if (button == vbLeftButton) userClick();
}

std::optional<platform::Text> PictureBox::property(std::string_view name) const {
  if (name == "ScaleWidth") return CStr(ScaleWidth());
  if (name == "ScaleHeight") return CStr(ScaleHeight());
  if (name == "CurrentX") return CStr(CurrentX());
  if (name == "CurrentY") return CStr(CurrentY());
  if (name == "ForeColor") return numberText(ForeColor());
  if (name == "BackColor") return numberText(BackColor());
  if (name == "DrawWidth") return numberText(DrawWidth());
  if (name == "DrawStyle") return numberText(static_cast<int>(DrawStyle()));
  if (name == "FontName") return FontName();
  if (name == "FontSize") return CStr(FontSize());
  if (name == "AutoRedraw") return flagText(AutoRedraw());
  return Control::property(name);
}

void PictureBox::resetToDesign() {
  Control::resetToDesign();
  list_.emplace(currentTextMetrics());
}

namespace {

DrawEntry outline(const Control& c, Color color) {
  DrawEntry box = filledBox(c, color);
  box.shape = Shape::kBox;
  return box;
}

DrawEntry lineOf(Point from, Point to, Color color) {
  DrawEntry line;
  line.from = from;
  line.to = to;
  line.color = color;
  return line;
}

// A label as the window shows it: its caption in the lines it is laid out in.
void appendLabel(const Label& label, DrawEntries& out) {
  out.push_back(filledBox(label, static_cast<Color>(label.BackColor())));
  const Font font{u"ＭＳ Ｐゴシック", label.FontSize(), label.FontBold()};
  const double pitch = captionLinePitch(label.FontSize());
  double y = 0;
  for (const Text& line : captionLines(label)) {
    DrawEntry text = textAt(label, line, font, static_cast<Color>(label.ForeColor()));
    text.from.y += y;
    out.push_back(text);
    y += pitch;
  }
}

// A button as the window shows it: raised, lit above and left and shaded below and right inside
// its outline, with its caption in the middle.
void appendButton(const CommandButton& button, DrawEntries& out) {
  constexpr Color kLit = 0xFFFFFF;
  constexpr Color kShade = 0x808080;
  constexpr double kEdge = 15;  // one pixel in from the outline
  out.push_back(filledBox(button, static_cast<Color>(button.BackColor())));
  out.push_back(outline(button, kWindowText));
  const double left = button.Left() + kEdge;
  const double top = button.Top() + kEdge;
  const double right = button.Left() + button.Width() - 2 * kEdge;
  const double bottom = button.Top() + button.Height() - 2 * kEdge;
  out.push_back(lineOf({left, top}, {right, top}, kLit));
  out.push_back(lineOf({left, top}, {left, bottom}, kLit));
  out.push_back(lineOf({left, bottom}, {right, bottom}, kShade));
  out.push_back(lineOf({right, top}, {right, bottom}, kShade));
  const Font font{u"ＭＳ Ｐゴシック", 9, false};
  DrawEntry caption = textAt(button, button.Caption(), font, kWindowText);
  const TextMetrics& metrics = currentTextMetrics();
  caption.from.x += (button.Width() - metrics.width(button.Caption(), font)) / 2;
  caption.from.y += (button.Height() - metrics.height(button.Caption(), font)) / 2;
  out.push_back(caption);
}

// The image control's picture at its size: stretched to the control, or as it is.
void appendImage(const Image& image, DrawEntries& out) {
  const Picture& picture = image.Picture();
  if (picture.isEmpty()) return;
  const Point at{static_cast<double>(image.Left()), static_cast<double>(image.Top())};
  const Point scale = image.Stretch()
                          ? Point{image.Width() / picture.width, image.Height() / picture.height}
                          : Point{1, 1};
  DrawEntries shown;
  appendShown(picture, shown);
  DrawEntry back;
  back.shape = Shape::kFilledBox;
  back.from = at;
  back.to = {at.x + picture.width * scale.x, at.y + picture.height * scale.y};
  back.color = picture.backColor;
  out.push_back(back);
  for (const DrawEntry& entry : shown) out.push_back(placed(entry, at, scale));
}

}  // namespace

Picture formImage(const Form& form) {
  Picture image{static_cast<double>(form.Width()),
                static_cast<double>(form.Height()),
                static_cast<Color>(form.BackColor()),
                nullptr,
                {}};
  DrawEntries& out = image.entries;
  for (const Control* c : form.controls()) {
    if (!c->Visible()) continue;
    if (auto* picture = dynamic_cast<const PictureBox*>(c)) {
      out.push_back(filledBox(*c, picture->BackColor()));
      Point inner{c->Left() + kPictureBorder, c->Top() + kPictureBorder};
      for (const DrawEntry& entry : picture->shownEntries()) out.push_back(offset(entry, inner));
    } else if (auto* label = dynamic_cast<const Label*>(c)) {
      appendLabel(*label, out);
    } else if (auto* box = dynamic_cast<const TextBox*>(c)) {
      out.push_back(filledBox(*c, static_cast<Color>(box->BackColor())));
      out.push_back(textAt(*c, box->Text(), {box->FontName(), box->FontSize(), box->FontBold()},
                           kWindowText));
    } else if (auto* button = dynamic_cast<const CommandButton*>(c)) {
      appendButton(*button, out);
    } else if (auto* picture = dynamic_cast<const Image*>(c)) {
      appendImage(*picture, out);
    }
  }
  return image;
}

}  // namespace platform::ui

namespace platform::ui {

void SavePicture(const Picture& picture, const Text& fileName) {
  runtime().host().savePicture(picture, fileSystem().hostPath(fileName));
}

}  // namespace platform::ui
