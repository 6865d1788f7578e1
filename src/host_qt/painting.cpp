/*
 * Turns the runtime's fonts, colours and display lists into Qt drawing, and writes pictures as BMP
 * and printed documents as PDF. paintPicture clips to the picture's area, fills it, paints the
 * background picture and passes the entries to paintEntries, where one EntryPainter carries the
 * pen and the waiting lines from entry to entry. savePicture and PdfPages use the same calls with
 * a painter set up so that coordinates stay in twips. QtTextMetrics measures with the same fonts
 * and line splitting that drawText draws with.
 */
#include "host_qt/painting.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "host_qt/qt_text.h"
#include "platform/error.h"

namespace platform::host {
namespace {

constexpr double kTwipsPerPoint = 20;

// The letter looked for is the full-width one; an ASCII "P" in a name does not count.
QString faceFor(const Text& name) {
  bool proportional = name.find(u'Ｐ') != Text::npos;
  if (name.find(u"明朝") != Text::npos) return proportional ? "IPAPMincho" : "IPAMincho";
  return proportional ? "IPAPGothic" : "IPAGothic";
}

// The pair "\r\n" is folded first, or it would count as two breaks. An empty text still gives one
// empty line, and "a\r\n" gives "a" and an empty line.
QStringList linesOf(std::u16string_view text) {
  QString all = qtText(text);
  all.replace("\r\n", "\n");
  all.replace('\r', '\n');
  return all.split('\n');
}

QPen penFor(const ui::DrawEntry& entry) {
  QPen pen(qtColor(entry.color));
  // A width of 2 pixels becomes 30 twips. A width of 0 stays 0, which Qt draws one device pixel
  // wide at any scale.
  pen.setWidthF(entry.drawWidth * kTwipsPerPixel);
  pen.setStyle(entry.drawStyle == ui::DrawStyle::kDash ? Qt::DashLine : Qt::SolidLine);
  return pen;
}

void drawText(QPainter& painter, const ui::Font& font, ui::Point at, std::u16string_view text) {
  QFont qfont = qtFont(font);
  QFontMetricsF metrics(qfont);
  painter.setFont(qfont);
  // `at` is the text's top left corner, while Qt places text by its baseline.
  double y = at.y + metrics.ascent();
  for (const QString& line : linesOf(text)) {
    painter.drawText(QPointF(at.x, y), line);
    y += metrics.lineSpacing();
  }
}

// Paints entries one after another, setting the pen only when an entry's differs from the one
// before and drawing a row of lines in one pen with one call: a trend graph of a million records
// is millions of lines, and a pen made and set and a call for each line took a quarter of the
// time of painting them. Lines drawn together are drawn as they would be one by one.
// A clip entry narrows the clip the painter came with, which is what the painter has again
// afterwards.
class EntryPainter {
 public:
  explicit EntryPainter(QPainter& painter) : painter_(painter) {
    painter_.save();
    startPainting();
  }
  ~EntryPainter() {
    // The waiting lines need the pen and clip that the restore takes away.
    drawLines();
    painter_.restore();
  }
  EntryPainter(const EntryPainter&) = delete;
  EntryPainter& operator=(const EntryPainter&) = delete;

  void paint(const ui::DrawEntry& entry) {
    // Comes before anything is drawn or added: on a change of pen it first draws the waiting lines
    // in the old one.
    usePen(entry);
    // Lines still waiting lie under this entry, so they have to be drawn before it.
    if (entry.shape != ui::Shape::kLine) drawLines();
    const QPointF from(entry.from.x, entry.from.y);
    const QPointF to(entry.to.x, entry.to.y);
    // The corners may come in either order.
    const QRectF box = QRectF(from, to).normalized();
    switch (entry.shape) {
      case ui::Shape::kLine:
        lines_.emplace_back(from, to);
        if (lines_.size() == kLinesPerCall) drawLines();
        break;
      case ui::Shape::kBox:
        painter_.drawRect(box);
        break;
      case ui::Shape::kFilledBox:
        painter_.fillRect(box, qtColor(entry.color));
        break;
      case ui::Shape::kCircle:
        painter_.drawEllipse(from, entry.radius, entry.radius);
        break;
      case ui::Shape::kDot:
        painter_.drawPoint(from);
        break;
      case ui::Shape::kText:
        drawText(painter_, entry.font, entry.from, entry.text);
        break;
      case ui::Shape::kClip:
        // Going back to the saved state drops the previous clip entry, so clips replace one
        // another instead of narrowing further. The new save keeps that state for the next clip
        // entry and for the destructor.
        painter_.restore();
        painter_.save();
        startPainting();
        painter_.setClipRect(box, Qt::IntersectClip);
        break;
    }
  }

 private:
  static constexpr std::size_t kLinesPerCall = 1024;
  // Holds the entry fields that penFor reads. If penFor comes to use another, it belongs here too,
  // or usePen would keep a pen that no longer fits.
  struct Pen {
    ui::Color color;
    int drawWidth;
    ui::DrawStyle drawStyle;
    bool operator==(const Pen&) const = default;
  };

  void startPainting() {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBrush(Qt::NoBrush);
    // A restore may have brought back another pen, so the next entry has to set its own.
    penSet_ = false;
  }
  void usePen(const ui::DrawEntry& entry) {
    const Pen pen{entry.color, entry.drawWidth, entry.drawStyle};
    if (penSet_ && pen_ == pen) return;
    drawLines();
    painter_.setPen(penFor(entry));
    pen_ = pen;
    penSet_ = true;
  }
  void drawLines() {
    if (lines_.empty()) return;
    painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
    lines_.clear();
  }

  QPainter& painter_;
  Pen pen_{};
  bool penSet_ = false;
  std::vector<QLineF> lines_;
};

}  // namespace

void writeInPlace(const std::filesystem::path& path,
                  const std::function<bool(const QString&)>& write) {
  std::filesystem::path work = path;
  // "a.pdf" is written as "a.pdf.work" in the same directory, so the rename stays within one file
  // system and the target keeps its old content until then.
  work += ".work";
  std::error_code ignored;
  if (!write(QString::fromStdString(work.string()))) {
    std::filesystem::remove(work, ignored);
    throw RuntimeError(err::kPathFileAccess, "Path/File access error");
  }
  std::error_code error;
  std::filesystem::rename(work, path, error);
  if (error) {
    std::filesystem::remove(work, ignored);
    throw RuntimeError(err::kPathFileAccess, "Path/File access error");
  }
}

QFont qtFont(const ui::Font& font) {
  QFont qfont(faceFor(font.name));
  // A size of 9 points becomes 180 units. Qt refuses a pixel size of 0 or less, hence the lower
  // bound of 1.
  qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * kTwipsPerPoint))));
  qfont.setBold(font.bold);
  return qfont;
}

QColor qtColor(ui::Color color) {
  const ui::Color drawn = ui::drawnColor(color);
  // Red is the lowest byte: a drawn colour of 0xFF8000 has red 0, green 128 and blue 255.
  return QColor(drawn & 0xFF, (drawn >> 8) & 0xFF, (drawn >> 16) & 0xFF);
}

// Only one font is remembered, and the character widths go with it. The reference holds until
// another font is asked for, and since const calls change this state, one object must not be used
// by two threads at once.
const QFontMetricsF& QtTextMetrics::metricsOf(const ui::Font& font) const {
  if (font_ != font) {
    font_ = font;
    metrics_.emplace(qtFont(font));
    characterWidths_.clear();
  }
  return *metrics_;
}

double QtTextMetrics::width(std::u16string_view text, const ui::Font& font) const {
  const QFontMetricsF& metrics = metricsOf(font);
  const auto widestLine = [&] {
    double widest = 0;
    for (const QString& line : linesOf(text))
      widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
  };
  if (text.size() != 1) return widestLine();
  // `added` is true only at the character's first measuring in this font; later calls find the
  // stored width.
  auto [at, added] = characterWidths_.try_emplace(text[0]);
  if (added) at->second = widestLine();
  return at->second;
}

double QtTextMetrics::height(std::u16string_view text, const ui::Font& font) const {
  return linesOf(text).size() * metricsOf(font).lineSpacing();
}

void paintEntries(QPainter& painter, const ui::DrawEntries& entries, std::size_t first,
                  std::size_t end) {
  EntryPainter entryPainter(painter);
  const auto last = entries.iteratorAt(std::min(end, entries.size()));
  // The loop ends on equality alone, so `first` must not lie past `last`.
  for (auto at = entries.iteratorAt(first); at != last; ++at) entryPainter.paint(*at);
}

void paintPicture(QPainter& painter, const ui::Picture& picture) {
  const QRectF area(0, 0, picture.width, picture.height);
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  painter.fillRect(area, qtColor(picture.backColor));
  // The background is clipped to its own area and to this one, as both clips intersect.
  if (picture.background) paintPicture(painter, *picture.background);
  paintEntries(painter, picture.entries);
  painter.restore();
}

// Painted in 32 bits a pixel: there Qt fills an opaque pen's spans in place, where in 24 bits it
// hands every tall line's spans to its thread pool and waits for them, which made a picture of
// many lines take seconds. The BMP is written in 24 bits from either.
void savePicture(const ui::Picture& picture, const std::filesystem::path& path) {
  // 4800 twips make 320 pixels; a picture without extent still gets one pixel.
  QImage image(std::max(1, static_cast<int>(std::lround(picture.width / kTwipsPerPixel))),
               std::max(1, static_cast<int>(std::lround(picture.height / kTwipsPerPixel))),
               QImage::Format_RGB32);
  {
    // The block ends the painter before the image is saved.
    QPainter painter(&image);
    painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    paintPicture(painter, picture);
  }
  writeInPlace(path, [&image](const QString& work) { return image.save(work, "BMP"); });
}

PdfPages::PdfPages(const QString& file) : writer_(file) {
  writer_.setResolution(1440);  // a device unit is a twip
  // No margins here, because add() moves the drawing in by kPaperMargin itself.
  writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

void PdfPages::add(const ui::PrintedPage& page) {
  // Beginning the painter opens the first page, so newPage is only for those after it. Pages are
  // counted even when begin failed, so that it is not tried again.
  if (pages_ == 0) {
    begun_ = painter_.begin(&writer_);
  } else if (begun_) {
    writer_.newPage();
  }
  ++pages_;
  if (!begun_) return;
  painter_.save();
  // Moved before it is scaled, so that the margin keeps its full size on paper.
  painter_.translate(kPaperMargin, kPaperMargin);
  painter_.scale(kPrintScale, kPrintScale);
  for (const ui::PlacedPicture& placed : page.pictures) {
    painter_.save();
    painter_.translate(placed.at.x, placed.at.y);
    paintPicture(painter_, placed.picture);
    painter_.restore();
  }
  painter_.setPen(Qt::black);
  for (const ui::TextRun& run : page.runs) drawText(painter_, run.font, run.at, run.text);
  painter_.restore();
}

bool PdfPages::finish() {
  // A document without pages still becomes a PDF, with one blank page.
  if (pages_ == 0) begun_ = painter_.begin(&writer_);
  return begun_ && painter_.end();
}

void renderPdf(const ui::PrintedDocument& document, const std::filesystem::path& path) {
  writeInPlace(path, [&document](const QString& work) {
    // Lives only inside this call, so the writer is gone before the file is renamed.
    PdfPages pdf(work);
    for (const ui::PrintedPage& page : document.pages) pdf.add(page);
    return pdf.finish();
  });
}

}  // namespace platform::host
