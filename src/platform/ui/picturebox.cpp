/*
 * Passes a picture box's drawing calls to its display list, and flattens a whole form into one
 * picture for printing. Calls that alter what the box shows go through draw(), which tells the
 * host once the list is updated. For printing, formImage() walks the form's controls:
 * appendControl() yields each one's entries relative to its container, originOf() gives the shift
 * to form coordinates and shownArea() the part left visible. Entries are painted in list order, so
 * the order of appending decides what covers what.
 */
#include "platform/ui/picturebox.h"

#include <algorithm>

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

// The background goes in first, so that the picture's own entries lie over it.
void appendShown(const Picture& picture, DrawEntries& out) {
  if (picture.background) appendShown(*picture.background, out);
  appendShown(picture.entries, out);
}

// Only the two points depend on the position; radius and font size stay as they are.
DrawEntry offset(DrawEntry entry, Point by) {
  entry.from = {entry.from.x + by.x, entry.from.y + by.y};
  entry.to = {entry.to.x + by.x, entry.to.y + by.y};
  return entry;
}

// An entry of a picture drawn `scale` times its size with its origin at `at`.
DrawEntry placed(DrawEntry entry, Point at, Point scale) {
  entry.from = {at.x + entry.from.x * scale.x, at.y + entry.from.y * scale.y};
  entry.to = {at.x + entry.to.x * scale.x, at.y + entry.to.y * scale.y};
  // There is one radius for both directions, so an uneven stretch takes the horizontal factor,
  // while text follows the vertical one: with scale {2, 1} a radius of 100 becomes 200 and a 9
  // point font stays 9.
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

// The size is set again at every access, so a resized control needs no notice to its list. Const
// getters come through here too, which is why list_ is mutable.
DisplayList& PictureBox::list() const {
  list_->setSize(Width(), Height());
  return *list_;
}

// The list is changed before changed() is called, so the host finds the new state. When the list
// raises an error for a bad value, changed() is not reached.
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
  // With no picture set, the drawn entries are the whole answer and nothing has to be merged.
  if (!Picture().background && Picture().entries.empty()) return entries();
  DrawEntries shown;
  appendShown(Picture(), shown);
  appendShown(entries(), shown);
  return shown;
}

void PictureBox::userMouseClick(int button, int shift, Point at) {
  // A box that may not take the focus still gets its mouse events.
  if (!focusRefusal()) SetFocus();
  // The lambda given to raise() is never empty itself, so the handler is tested here: calling an
  // unset std::function throws.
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
  // A fresh list replaces the old one, dropping its drawing, picture, colours, font and position,
  // and takes the text metrics current at this moment. References obtained earlier from entries(),
  // Picture() or FontName() must not be used after this.
  list_.emplace(currentTextMetrics());
}

namespace {

DrawEntry outline(const Control& c, Color color) {
  DrawEntry box = filledBox(c, color);
  box.shape = Shape::kBox;
  return box;
}

// The shape is not set: the line relies on the default shape of a DrawEntry.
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
  const Font font = captionFont(label);
  const double pitch = captionLinePitch(label.FontSize());
  // Each line stands one pitch below the previous one: with a pitch of 180 the third line is at
  // Top + 360.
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
  // The near edges lie one kEdge inside the control and the far ones two: a button with Left 100
  // and Width 1200 gets its lit line at x 115 and its shaded one at 1270.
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
  // Half the spare room goes on either side: a caption 400 wide in a button of 1200 starts 400 in.
  // A caption wider than the button gives a negative shift and sticks out equally at both ends.
  caption.from.x += (button.Width() - metrics.width(button.Caption(), font)) / 2;
  caption.from.y += (button.Height() - metrics.height(button.Caption(), font)) / 2;
  out.push_back(caption);
}

// The image control's picture at its size: stretched to the control, or as it is.
void appendImage(const Image& image, DrawEntries& out) {
  const Picture& picture = image.Picture();
  // Must come before the divisions by the picture's width and height below.
  if (picture.isEmpty()) return;
  const Point at{static_cast<double>(image.Left()), static_cast<double>(image.Top())};
  // A picture of 1500 x 2000 stretched to a control of 3000 x 1000 gets the scale {2, 0.5}.
  const Point scale = image.Stretch()
                          ? Point{image.Width() / picture.width, image.Height() / picture.height}
                          : Point{1, 1};
  DrawEntries shown;
  appendShown(picture, shown);
  // The flattened entries do not carry the picture's face colour, so a filled box of the scaled
  // size goes under them.
  DrawEntry back;
  back.shape = Shape::kFilledBox;
  back.from = at;
  back.to = {at.x + picture.width * scale.x, at.y + picture.height * scale.y};
  back.color = picture.backColor;
  out.push_back(back);
  for (const DrawEntry& entry : shown) out.push_back(placed(entry, at, scale));
}

}  // namespace

namespace {

// Where a control's own coordinates start on its form: a control inside a picture box stands
// within the box's border.
Point originOf(const Control& c) {
  // Recurses outwards and adds up the containers' positions; the control's own Left and Top are
  // not included. For a control in a picture box at 100, 200 that stands in a frame at 1000, 500,
  // the result is 1100, 700 plus the border on each axis.
  const Control* container = c.container();
  if (!container) return {};
  const Point outer = originOf(*container);
  const double border = dynamic_cast<const PictureBox*>(container) ? kPictureBorder : 0;
  return {outer.x + container->Left() + border, outer.y + container->Top() + border};
}

struct Area {
  Point from, to;
};

// Areas that do not meet give an empty area, never an inverted one: x 0 to 100 with x 200 to 300
// gives 200 to 200.
Area intersection(Area a, Area b) {
  const Point from{std::max(a.from.x, b.from.x), std::max(a.from.y, b.from.y)};
  return {from,
          {std::max(from.x, std::min(a.to.x, b.to.x)), std::max(from.y, std::min(a.to.y, b.to.y))}};
}

// The part of the form a control's drawing shows in: its own area (a picture box's inside its
// border), within its container's.
Area shownArea(const Control& c) {
  const Point at = originOf(c);
  const double border = dynamic_cast<const PictureBox*>(&c) ? kPictureBorder : 0;
  Area own{{at.x + c.Left() + border, at.y + c.Top() + border},
           {at.x + c.Left() + c.Width() - border, at.y + c.Top() + c.Height() - border}};
  const Control* container = c.container();
  // The recursion cuts the area by every container up to the form. A text box with Left 2500 and
  // Width 1000, in a frame with Left 1000 and Width 3000, covers x 3500 to 4500 and shows from
  // 3500 to 4000.
  return container ? intersection(own, shownArea(*container)) : own;
}

DrawEntry clipTo(Area area) {
  DrawEntry clip;
  clip.shape = Shape::kClip;
  clip.from = area.from;
  clip.to = area.to;
  return clip;
}

// A box that wraps its lines shows them wrapped at its width.
Text shownText(const TextBox& box) {
  if (!box.MultiLine() || !box.WrapsLines()) return box.Text();
  Text joined;
  for (const Text& line : wrappedLines(box.Text(), box.Width(),
                                       {u"ＭＳ Ｐゴシック", box.FontSize(), box.FontBold()})) {
    if (!joined.empty()) joined += u'\r';
    joined += line;
  }
  return joined;
}

// What a control draws, in its own coordinates; whether it is to be clipped to its area.
bool appendControl(const Control* c, DrawEntries& out) {
  if (auto* picture = dynamic_cast<const PictureBox*>(c)) {
    out.push_back(filledBox(*c, picture->BackColor()));
    // The list's coordinates start inside the border, while the control's Left and Top are its
    // outer corner.
    Point inner{c->Left() + kPictureBorder, c->Top() + kPictureBorder};
    for (const DrawEntry& entry : picture->shownEntries()) out.push_back(offset(entry, inner));
    return true;
  }
  if (auto* label = dynamic_cast<const Label*>(c)) {
    appendLabel(*label, out);
  } else if (auto* box = dynamic_cast<const TextBox*>(c)) {
    out.push_back(filledBox(*c, static_cast<Color>(box->BackColor())));
    out.push_back(textAt(*c, shownText(*box), {box->FontName(), box->FontSize(), box->FontBold()},
                         kWindowText));
    return true;
  } else if (auto* button = dynamic_cast<const CommandButton*>(c)) {
    appendButton(*button, out);
  } else if (auto* picture = dynamic_cast<const Image*>(c)) {
    appendImage(*picture, out);
    // An empty picture has added no entries, so it needs no clip.
    return !picture->Picture().isEmpty();
  }
  // Labels and buttons are left unclipped. A control of a kind not tested above adds nothing and
  // so leaves no trace in the form's image.
  return false;
}

}  // namespace

// A picture box's drawing, an image's picture and a text box's text are clipped to the control
// (and to its container), as the window shows them: a line drawn past a picture's edge never
// reaches the paper around it.
Picture formImage(const Form& form) {
  Picture image{static_cast<double>(form.Width()),
                static_cast<double>(form.Height()),
                static_cast<Color>(form.BackColor()),
                nullptr,
                {}};
  DrawEntries& out = image.entries;
  const Area whole{{0, 0}, {image.width, image.height}};
  for (const Control* c : form.controls()) {
    if (!c->Visible()) continue;
    DrawEntries own;
    const bool clipped = appendControl(c, own);
    // Clip areas are already in form coordinates, unlike the control's entries, which still need
    // the shift by originOf().
    if (clipped) out.push_back(clipTo(shownArea(*c)));
    for (const DrawEntry& entry : own) out.push_back(offset(entry, originOf(*c)));
    // A clip holds for the entries after it, so the whole form is restored here; otherwise the
    // next unclipped control would be cut to this one's area.
    if (clipped) out.push_back(clipTo(whole));
  }
  return image;
}

}  // namespace platform::ui

namespace platform::ui {

void SavePicture(const Picture& picture, const Text& fileName) {
  // The name is turned into a host path first; if that raises, the host's savePicture() is not
  // called.
  runtime().host().savePicture(picture, fileSystem().hostPath(fileName));
}

}  // namespace platform::ui
