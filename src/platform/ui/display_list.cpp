#include "platform/ui/display_list.h"

#include <algorithm>
#include <iterator>

#include "platform/error.h"
#include "platform/ui/metrics.h"

namespace platform::ui {
namespace {

class HeadlessMetrics : public TextMetrics {
 public:
  double width(std::u16string_view text, const Font& font) const override {
    return headlessTextWidth(text, font.size);
  }
  double height(std::u16string_view text, const Font& font) const override {
    return headlessTextHeight(text, font.size);
  }
};

}  // namespace

const TextMetrics& headlessMetrics() {
  static const HeadlessMetrics metrics;
  return metrics;
}

double checkedFontSize(double size) {
  if (!(size > 0)) throw RuntimeError(err::kInvalidPropertyValue, "Invalid property value");
  return size;
}

Point positionAfterPrint(Point at, std::u16string_view text, const Font& font, PrintEnd end,
                         const TextMetrics& metrics) {
  if (end == PrintEnd::kSameLine) return {at.x + metrics.width(text, font), at.y};
  return {0, at.y + metrics.height(text, font)};
}

DisplayList::DisplayList(const TextMetrics& metrics) : metrics_(metrics) {}

void DisplayList::setSize(double width, double height) {
  width_ = width;
  height_ = height;
}

double DisplayList::scaleWidth() const {
  return std::max(0.0, width_ - 2 * kPictureBorder);
}

double DisplayList::scaleHeight() const {
  return std::max(0.0, height_ - 2 * kPictureBorder);
}

void DisplayList::setDrawWidth(int width) {
  if (width < 1) throw RuntimeError(err::kInvalidPropertyValue, "Invalid property value");
  drawWidth_ = width;
}

void DisplayList::setFontSize(double size) {
  font_.size = checkedFontSize(size);
}

void DisplayList::setPicture(const Picture& picture) {
  picture_ = picture;
  entries_.clear();
}

Picture DisplayList::image() const {
  Picture image{scaleWidth(), scaleHeight(), backColor_, nullptr, {}};
  if (!picture_.isEmpty()) image.background = std::make_shared<const Picture>(picture_);
  std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(image.entries),
               [](const DrawEntry& entry) { return entry.persistent; });
  return image;
}

void DisplayList::cls() {
  std::erase_if(entries_,
                [this](const DrawEntry& entry) { return autoRedraw_ || !entry.persistent; });
  current_ = {};
}

void DisplayList::line(Point from, Point to, std::optional<Color> color, BoxStyle box) {
  static constexpr Shape kShapes[] = {Shape::kLine, Shape::kBox, Shape::kFilledBox};
  add(kShapes[static_cast<int>(box)], from, color).to = to;
  current_ = to;
}

void DisplayList::lineTo(Point to, std::optional<Color> color) {
  line(current_, to, color);
}

void DisplayList::circle(Point centre, double radius, std::optional<Color> color) {
  add(Shape::kCircle, centre, color).radius = radius;
  current_ = centre;
}

void DisplayList::pset(Point at, std::optional<Color> color) {
  add(Shape::kDot, at, color);
  current_ = at;
}

void DisplayList::print(const Text& text, PrintEnd end) {
  if (!text.empty()) add(Shape::kText, current_, {}).text = text;
  current_ = positionAfterPrint(current_, text, font_, end, metrics_);
}

double DisplayList::textWidth(std::u16string_view text) const {
  return metrics_.width(text, font_);
}

double DisplayList::textHeight(std::u16string_view text) const {
  return metrics_.height(text, font_);
}

DrawEntry& DisplayList::add(Shape shape, Point from, std::optional<Color> color) {
  DrawEntry& entry = entries_.emplace_back();
  entry.shape = shape;
  entry.from = from;
  entry.color = color.value_or(foreColor_);
  entry.drawWidth = drawWidth_;
  entry.drawStyle = drawStyle_;
  entry.font = font_;
  entry.persistent = autoRedraw_;
  return entry;
}

}  // namespace platform::ui
