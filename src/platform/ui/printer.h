#pragma once
// The runtime's Printer object, recording what is printed. A document opens with the first
// Print or NewPage and is closed by EndDoc, which keeps it in documents() for a test to read
// and for a real host to send to PDF or a printer. Each page is a list of text runs, each with
// the font and the position (twips from the top left of the printable area) it was printed at.
//
// The page is A4 portrait (11906 x 16838 twips) less a printer margin of 240 twips (1/6 inch)
// on every side, so ScaleWidth x ScaleHeight is 11426 x 16358. A Print whose line would pass
// the bottom of the page starts a new page first, unless it already stands at the top. EndDoc
// drops a trailing page that holds nothing (as after NewPage), and a document without any
// text is not kept.
//
// While failing is switched on, Print, NewPage, EndDoc and printPicture raise
// platform::RuntimeError(kPrinterError) and change nothing; settings, measuring and KillDoc
// still work.

#include <optional>
#include <vector>

#include "platform/ui/display_list.h"

namespace platform::ui {

// The runtime's "Printer error".
constexpr int kPrinterError = 482;

constexpr double kPageWidth = 11906;
constexpr double kPageHeight = 16838;
constexpr double kPrinterMargin = 240;

struct TextRun {
  Text text;
  Point at;  // top left of the text
  Font font;
  bool operator==(const TextRun&) const = default;
};

// A picture placed on the page, as a form printing puts the form's image.
struct PlacedPicture {
  Point at;  // top left
  Picture picture;
};

struct PrintedPage {
  std::vector<TextRun> runs;
  std::vector<PlacedPicture> pictures;
};

struct PrintedDocument {
  std::vector<PrintedPage> pages;
};

// A page as lines of text: the runs printed at one height joined in the order of their x, the
// lines in the order of their height.
std::vector<Text> pageLines(const PrintedPage& page);

class Printer {
 public:
  explicit Printer(const TextMetrics& metrics = headlessMetrics());

  const Font& font() const { return font_; }
  void setFontName(const Text& name) { font_.name = name; }
  // Raises err::kInvalidPropertyValue for a size not above 0.
  void setFontSize(double size);
  double currentX() const { return current_.x; }
  double currentY() const { return current_.y; }
  void setCurrentX(double x) { current_.x = x; }
  void setCurrentY(double y) { current_.y = y; }
  double scaleWidth() const { return kPageWidth - 2 * kPrinterMargin; }
  double scaleHeight() const { return kPageHeight - 2 * kPrinterMargin; }
  double textWidth(std::u16string_view text) const;
  double textHeight(std::u16string_view text) const;

  void print(const Text& text, PrintEnd end = PrintEnd::kNextLine);
  // Starts the next page with the position at 0, 0.
  void newPage();
  // Closes the open document, if any, and puts the position back to 0, 0.
  void endDoc();
  // Drops the open document unprinted, as after a printer fault, and puts the position back to
  // 0, 0; never fails.
  void killDoc();
  // A document of its own holding one page with the picture at its top left (form printing);
  // an open document stays open.
  void printPicture(const Picture& picture);

  // The printer off line: a test switches this on to reach the error paths.
  void setFailing(bool failing) { failing_ = failing; }

  // The document being printed (nullptr when none is open) and the finished ones, in order.
  const PrintedDocument* openDocument() const;
  const std::vector<PrintedDocument>& documents() const { return documents_; }

 private:
  void checkOnLine() const;
  void keep(PrintedDocument document);
  PrintedDocument& document();
  bool wouldPassBottom(std::u16string_view text) const;

  const TextMetrics& metrics_;
  Font font_{u"ＭＳ 明朝", 10};
  Point current_;
  bool failing_ = false;
  std::optional<PrintedDocument> open_;
  std::vector<PrintedDocument> documents_;
};

}  // namespace platform::ui
