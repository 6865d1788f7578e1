#pragma once
// Fonts, text metrics and drawing in real fonts. Every drawing here works in twips: a font's size
// is given in twips (20 a point) so that a painter whose unit is a twip draws it at its size.
// The forms' Japanese face names map to the installed IPA faces: names with 明朝 to IPA Mincho,
// everything else to IPA Gothic; a "Ｐ" in the name picks the proportional face.
//
// savePicture and renderPdf write a work file beside the target and rename it into place when it
// is complete; they throw platform::RuntimeError(75) when the file cannot be written.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <unordered_map>

#include "platform/ui/display_list.h"
#include "platform/ui/printer.h"

namespace platform::host {

constexpr double kTwipsPerPixel = 15;

QFont qtFont(const ui::Font& font);
QColor qtColor(ui::Color color);

// Measures with the real faces; a text of no line is as high as one line.
class QtTextMetrics : public ui::TextMetrics {
 public:
  double width(std::u16string_view text, const ui::Font& font) const override;
  double height(std::u16string_view text, const ui::Font& font) const override;

 private:
  // The metrics of the font measured last, and the widths of its characters measured alone:
  // a wrapped label measures its caption a character at a time, at every change of it.
  const QFontMetricsF& metricsOf(const ui::Font& font) const;

  mutable std::optional<ui::Font> font_;
  mutable std::optional<QFontMetricsF> metrics_;
  mutable std::unordered_map<char16_t, double> characterWidths_;
};

// Draws in the painter's current unit, which must be a twip; the entries from `first` up to
// `end` (all that follow when it is past the last).
void paintEntries(QPainter& painter, const ui::DrawEntries& entries, std::size_t first = 0,
                  std::size_t end = SIZE_MAX);
// The back colour over its area, its background picture, then its entries, all inside its area.
void paintPicture(QPainter& painter, const ui::Picture& picture);

// A Windows BMP of the picture at 15 twips a pixel.
void savePicture(const ui::Picture& picture, const std::filesystem::path& path);
// Writes `path` through a work file beside it, renamed into place once `write` (given the work
// file's name) returns true; throws platform::RuntimeError(75) otherwise.
void writeInPlace(const std::filesystem::path& path,
                  const std::function<bool(const QString&)>& write);

// The paper keeps 10 mm clear on every side, more than common printers leave unprinted (4 to
// 6.35 mm): the runtime's page, with what ran past it up to the paper's edge, is drawn reduced by
// kPrintScale from kPaperMargin in. Every line and column that reached the paper at the runtime's
// own margin still does, on the same page.
constexpr double kPaperMargin = 567;  // twips: 10 mm
constexpr double kPrintScale =
    (ui::kPageWidth - 2 * kPaperMargin) / (ui::kPageWidth - ui::kPrinterMargin);
static_assert(kPrintScale * (ui::kPageHeight - ui::kPrinterMargin) <=
              ui::kPageHeight - 2 * kPaperMargin);

// An A4 PDF drawn page by page as the pages come: one page a printed page, the text at its
// positions on the runtime's page, placed on the paper as above.
class PdfPages {
 public:
  explicit PdfPages(const QString& file);
  PdfPages(const PdfPages&) = delete;
  PdfPages& operator=(const PdfPages&) = delete;

  void add(const ui::PrintedPage& page);
  // Completes the file; false when it could not be written.
  bool finish();

 private:
  QPdfWriter writer_;
  QPainter painter_;
  int pages_ = 0;
  bool begun_ = false;
};

// The document as an A4 PDF (PdfPages) at `path`.
void renderPdf(const ui::PrintedDocument& document, const std::filesystem::path& path);

}  // namespace platform::host
