#include "platform/ui/display_list.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <iterator>
#include <memory>
#include <type_traits>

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

// Unique over every list of the run, whatever thread draws on it.
std::uint64_t newRedrawMark() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

// A sequence that only grows and whose elements never move, so that the one thread that appends
// may do so while other threads read the elements below a size they were handed. Blocks double
// in size: a long sequence takes few blocks, and only the pages written take memory.
template <class T>
class DrawLogBlocks {
 public:
  DrawLogBlocks() = default;
  DrawLogBlocks(const DrawLogBlocks&) = delete;
  DrawLogBlocks& operator=(const DrawLogBlocks&) = delete;
  ~DrawLogBlocks() {
    if constexpr (!std::is_trivially_destructible_v<T>) {
      for (std::size_t i = 0, n = size(); i < n; ++i) std::destroy_at(&(*this)[i]);
    }
    for (std::size_t block = 0; block < kBlocks && blocks_[block]; ++block)
      std::allocator<T>().deallocate(blocks_[block], blockSize(block));
  }

  std::size_t size() const { return size_.load(std::memory_order_acquire); }
  bool empty() const { return size() == 0; }
  const T& operator[](std::size_t index) const {
    const Place place = placeOf(index);
    return blocks_[place.block][place.offset];
  }
  const T& back() const { return (*this)[size() - 1]; }

  void push_back(const T& value) {
    const std::size_t index = size_.load(std::memory_order_relaxed);
    const Place place = placeOf(index);
    if (place.offset == 0)
      blocks_[place.block] = std::allocator<T>().allocate(blockSize(place.block));
    std::construct_at(blocks_[place.block] + place.offset, value);
    size_.store(index + 1, std::memory_order_release);
  }

 private:
  static constexpr std::size_t kFirstBlock = 32;
  static constexpr std::size_t kBlocks = 48;  // room for far more than memory holds
  struct Place {
    std::size_t block;
    std::size_t offset;
  };
  static std::size_t blockSize(std::size_t block) { return kFirstBlock << block; }
  // Block b holds kFirstBlock << b elements from kFirstBlock * (2^b - 1) on.
  static Place placeOf(std::size_t index) {
    const std::size_t block = std::bit_width(index / kFirstBlock + 1) - 1;
    return {block, index - kFirstBlock * ((std::size_t{1} << block) - 1)};
  }

  std::array<T*, kBlocks> blocks_{};
  std::atomic<std::size_t> size_{0};
};

// Every entry drawn into any copy that reached its end, in order; entries are never changed or
// removed, so every copy's reach stays valid. A line starting where the one before it ended, in
// the same style, only adds its end point, and styles and texts are held once, so a drawing of
// many polylines takes little more than its points. One thread draws; others may read the
// entries below a copy's reach meanwhile (a window painting on its own thread).
class DrawLog {
 public:
  std::size_t size() const { return size_.load(std::memory_order_acquire); }
  void append(const DrawEntry& entry);
  // The run holding entry `index`, and where the entries of run `run` end.
  std::size_t runOf(std::size_t index) const;
  std::size_t runEnd(std::size_t run) const {
    return run + 1 < runs_.size() ? runs_[run + 1].firstEntry : size();
  }
  DrawEntry at(std::size_t index, std::size_t run) const;

 private:
  struct Style {
    Color color = 0;
    int drawWidth = 1;
    DrawStyle drawStyle = DrawStyle::kSolid;
    Font font;
    bool persistent = false;
    bool operator==(const Style&) const = default;
  };
  // Entries of one shape and style: the segments of a polyline, or a single entry of any other
  // shape. Its points start at firstPoint: a line's from and to, a box's corners, a circle's
  // centre then {radius, 0}, a dot's or a text's place. `extra` is the text's place in texts_;
  // an entry that carries fields its shape does not use is kept whole in whole_ at `extra`.
  struct Run {
    std::size_t firstEntry = 0;
    std::size_t firstPoint = 0;
    std::uint32_t style = 0;
    std::uint32_t extra = 0;
    Shape shape = Shape::kLine;
    bool whole = false;
  };

  void appendParts(const DrawEntry& entry, std::size_t index);
  static Style styleOf(const DrawEntry& entry) {
    return {entry.color, entry.drawWidth, entry.drawStyle, entry.font, entry.persistent};
  }
  std::uint32_t styleIndex(const DrawEntry& entry);
  bool extendsPolyline(const DrawEntry& entry, std::uint32_t style) const;

  // Stored after the entry's parts, so that a reader that sees an entry sees all of it.
  std::atomic<std::size_t> size_{0};
  DrawLogBlocks<Run> runs_;
  DrawLogBlocks<Point> points_;
  DrawLogBlocks<Style> styles_;
  std::uint32_t lastStyle_ = 0;
  DrawLogBlocks<Text> texts_;
  DrawLogBlocks<DrawEntry> whole_;
};

namespace {

// Whether the entry has only the fields its shape uses, so that the compact form restores it.
bool isPlain(const DrawEntry& e) {
  const bool hasTo = e.shape == Shape::kLine || e.shape == Shape::kBox ||
                     e.shape == Shape::kFilledBox || e.shape == Shape::kClip;
  return (hasTo || e.to == Point{}) && (e.shape == Shape::kCircle || e.radius == 0) &&
         (e.shape == Shape::kText || e.text.empty());
}

}  // namespace

std::uint32_t DrawLog::styleIndex(const DrawEntry& entry) {
  const Style style = styleOf(entry);
  if (!styles_.empty() && styles_[lastStyle_] == style) return lastStyle_;
  std::size_t found = 0;
  while (found < styles_.size() && !(styles_[found] == style)) ++found;
  if (found == styles_.size()) styles_.push_back(style);
  lastStyle_ = static_cast<std::uint32_t>(found);
  return lastStyle_;
}

bool DrawLog::extendsPolyline(const DrawEntry& entry, std::uint32_t style) const {
  if (entry.shape != Shape::kLine || runs_.empty()) return false;
  const Run& last = runs_.back();
  return last.shape == Shape::kLine && !last.whole && last.style == style &&
         points_.back() == entry.from;
}

void DrawLog::append(const DrawEntry& entry) {
  const std::size_t index = size_.load(std::memory_order_relaxed);
  appendParts(entry, index);
  size_.store(index + 1, std::memory_order_release);
}

void DrawLog::appendParts(const DrawEntry& entry, std::size_t index) {
  if (!isPlain(entry)) {
    whole_.push_back(entry);
    runs_.push_back({index, points_.size(), 0, static_cast<std::uint32_t>(whole_.size() - 1),
                     entry.shape, true});
    return;
  }
  const std::uint32_t style = styleIndex(entry);
  if (extendsPolyline(entry, style)) {
    points_.push_back(entry.to);
    return;
  }
  Run run{index, points_.size(), style, 0, entry.shape, false};
  points_.push_back(entry.from);
  switch (entry.shape) {
    case Shape::kLine:
    case Shape::kBox:
    case Shape::kFilledBox:
    case Shape::kClip:
      points_.push_back(entry.to);
      break;
    case Shape::kCircle:
      points_.push_back({entry.radius, 0});
      break;
    case Shape::kText:
      run.extra = static_cast<std::uint32_t>(texts_.size());
      texts_.push_back(entry.text);
      break;
    case Shape::kDot:
      break;
  }
  runs_.push_back(run);
}

std::size_t DrawLog::runOf(std::size_t index) const {
  // The last run starting at or before `index`.
  std::size_t low = 0, high = runs_.size();
  while (high - low > 1) {
    const std::size_t middle = low + (high - low) / 2;
    if (runs_[middle].firstEntry <= index)
      low = middle;
    else
      high = middle;
  }
  return low;
}

DrawEntry DrawLog::at(std::size_t index, std::size_t run) const {
  const Run& r = runs_[run];
  if (r.whole) return whole_[r.extra];
  const Style& style = styles_[r.style];
  DrawEntry entry;
  entry.shape = r.shape;
  const std::size_t point = r.firstPoint + (index - r.firstEntry);
  entry.from = points_[point];
  switch (r.shape) {
    case Shape::kLine:
    case Shape::kBox:
    case Shape::kFilledBox:
    case Shape::kClip:
      entry.to = points_[point + 1];
      break;
    case Shape::kCircle:
      entry.radius = points_[point + 1].x;
      break;
    case Shape::kText:
      entry.text = texts_[r.extra];
      break;
    case Shape::kDot:
      break;
  }
  entry.color = style.color;
  entry.drawWidth = style.drawWidth;
  entry.drawStyle = style.drawStyle;
  entry.font = style.font;
  entry.persistent = style.persistent;
  return entry;
}

DrawEntries::const_iterator::const_iterator(const DrawLog* log, std::size_t index)
    : log_(log), index_(index), run_(log && index < log->size() ? log->runOf(index) : 0) {}

DrawEntry DrawEntries::const_iterator::operator*() const {
  return log_->at(index_, run_);
}

DrawEntries::const_iterator& DrawEntries::const_iterator::operator++() {
  ++index_;
  if (index_ < log_->size() && index_ >= log_->runEnd(run_)) ++run_;
  return *this;
}

DrawEntries::DrawEntries(std::initializer_list<DrawEntry> entries) {
  for (const DrawEntry& entry : entries) push_back(entry);
}

DrawEntry DrawEntries::operator[](std::size_t index) const {
  return log_->at(index, log_->runOf(index));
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

Color drawnColor(Color color) {
  if ((color & 0x80000000U) == 0) return color & 0xFFFFFFU;
  // Indexed as the platform numbers its system colours.
  static constexpr std::array<Color, 25> kSystem{
      0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
      0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
      0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF};
  const Color index = color & 0xFFU;
  return index < kSystem.size() ? kSystem[index] : 0x000000;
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

DisplayList::DisplayList(const TextMetrics& metrics)
    : metrics_(metrics), redrawMark_(newRedrawMark()) {}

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
  redrawMark_ = newRedrawMark();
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
  redrawMark_ = newRedrawMark();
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
