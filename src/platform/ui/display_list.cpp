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

// Every entry drawn into any copy that reached its end, in order; entries are never changed or
// removed, so every copy's reach stays valid.
class DrawLog {
 public:
  std::size_t size() const { return entries_.size(); }
  DrawEntry at(std::size_t index) const { return entries_[index]; }
  void append(const DrawEntry& entry) { entries_.push_back(entry); }

 private:
  std::vector<DrawEntry> entries_;
};

DrawEntries::const_iterator::const_iterator(const DrawLog* log, std::size_t index)
    : log_(log), index_(index) {}

DrawEntry DrawEntries::const_iterator::operator*() const {
  return log_->at(index_);
}

DrawEntries::const_iterator& DrawEntries::const_iterator::operator++() {
  ++index_;
  return *this;
}

DrawEntries::DrawEntries(std::initializer_list<DrawEntry> entries) {
  for (const DrawEntry& entry : entries) push_back(entry);
}

DrawEntry DrawEntries::operator[](std::size_t index) const {
  return log_->at(index);
}

void DrawEntries::push_back(const DrawEntry& entry) {
  // Another copy reaching further owns what follows this one's end: start a log of our own.
  if (!log_ || log_->size() != size_) {
    auto own = std::make_shared<DrawLog>();
    for (const DrawEntry& kept : *this) own->append(kept);
    log_ = std::move(own);
  }
  log_->append(entry);
  ++size_;
}

void DrawEntries::clear() {
  log_.reset();
  size_ = 0;
}

bool DrawEntries::operator==(const DrawEntries& other) const {
  return size_ == other.size_ && std::equal(begin(), end(), other.begin());
}

bool DrawEntries::operator==(const std::vector<DrawEntry>& other) const {
  return size_ == other.size() && std::equal(begin(), end(), other.begin());
}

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
  transient_ = 0;
}

Picture DisplayList::image() const {
  Picture image{scaleWidth(), scaleHeight(), backColor_, nullptr, entries_};
  if (!picture_.isEmpty()) image.background = std::make_shared<const Picture>(picture_);
  if (transient_ > 0)
    image.entries.keepOnly([](const DrawEntry& entry) { return entry.persistent; });
  return image;
}

void DisplayList::cls() {
  if (autoRedraw_) {
    entries_.clear();
  } else if (transient_ > 0) {
    entries_.keepOnly([](const DrawEntry& entry) { return entry.persistent; });
  }
  transient_ = 0;
  current_ = {};
}

void DisplayList::line(Point from, Point to, std::optional<Color> color, BoxStyle box) {
  static constexpr Shape kShapes[] = {Shape::kLine, Shape::kBox, Shape::kFilledBox};
  DrawEntry entry = styled(kShapes[static_cast<int>(box)], from, color);
  entry.to = to;
  add(entry);
  current_ = to;
}

void DisplayList::lineTo(Point to, std::optional<Color> color) {
  line(current_, to, color);
}

void DisplayList::circle(Point centre, double radius, std::optional<Color> color) {
  DrawEntry entry = styled(Shape::kCircle, centre, color);
  entry.radius = radius;
  add(entry);
  current_ = centre;
}

void DisplayList::pset(Point at, std::optional<Color> color) {
  add(styled(Shape::kDot, at, color));
  current_ = at;
}

void DisplayList::print(const Text& text, PrintEnd end) {
  if (!text.empty()) {
    DrawEntry entry = styled(Shape::kText, current_, {});
    entry.text = text;
    add(entry);
  }
  current_ = positionAfterPrint(current_, text, font_, end, metrics_);
}

double DisplayList::textWidth(std::u16string_view text) const {
  return metrics_.width(text, font_);
}

double DisplayList::textHeight(std::u16string_view text) const {
  return metrics_.height(text, font_);
}

DrawEntry DisplayList::styled(Shape shape, Point from, std::optional<Color> color) const {
  DrawEntry entry;
  entry.shape = shape;
  entry.from = from;
  entry.color = color.value_or(foreColor_);
  entry.drawWidth = drawWidth_;
  entry.drawStyle = drawStyle_;
  entry.font = font_;
  entry.persistent = autoRedraw_;
  return entry;
}

void DisplayList::add(const DrawEntry& entry) {
  entries_.push_back(entry);
  if (!entry.persistent) ++transient_;
}

}  // namespace platform::ui
