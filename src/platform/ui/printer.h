#pragma once
// The runtime's Printer object. A document opens with the first Print or NewPage and is closed
// by EndDoc. Each page is a list of text runs, each with the font and the position (twips from
// the top left of the printable area) it was printed at. Every page goes, as it is finished, to
// the spool the host gives for the document (a real host draws it into a PDF or for a printer),
// and EndDoc completes the spool; KillDoc drops it. Finished documents are also kept in
// documents() for a test to read, unless the program's run switches that off: then the printer
// holds no more than the page being printed, however long the document.
//
// The page is A4 portrait (11906 x 16838 twips) less a printer margin of 240 twips (1/6 inch)
// on every side, so ScaleWidth x ScaleHeight is 11426 x 16358 (the window host draws that page
// reduced, inside wider margins on the paper). A Print whose line would pass
// the bottom of the page starts a new page first, unless it already stands at the top. EndDoc
// drops a trailing page that holds nothing (as after NewPage), and a document without any
// text is not kept (its pages reach a spool only once a page with text follows them, and a
// document without text starts none).
//
// While failing is switched on, Print, NewPage, EndDoc and printPicture raise
// platform::RuntimeError(kPrinterError) and change nothing; settings, measuring and KillDoc
// still work.

#include <filesystem>
#include <memory>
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

// Where the pages of one document go as the printer finishes them, in order. A spool dropped
// before finish() drops its document unprinted.
class PrintSpool {
 public:
  virtual ~PrintSpool() = default;
  virtual void addPage(const PrintedPage& page) = 0;
  // The document is complete: the host prints it. Raises platform::RuntimeError when it cannot.
  virtual void finish() = 0;
  // After finish(): the file the document was kept in because no print queue took it; nothing
  // when it was printed.
  virtual std::optional<std::filesystem::path> keptFile() const { return std::nullopt; }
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
  // The file the document endDoc() last closed was kept in for want of a print queue; nothing
  // when it was printed, or when it held nothing to print.
  const std::optional<std::filesystem::path>& keptFile() const { return keptFile_; }
  // Drops the open document unprinted, as after a printer fault, and puts the position back to
  // 0, 0; never fails.
  void killDoc();
  // A document of its own holding one page with the picture at its top left (form printing);
  // an open document stays open.
  void printPicture(const Picture& picture);

  // The printer off line: a test switches this on to reach the error paths.
  void setFailing(bool failing) { failing_ = failing; }

  // Whether finished documents are kept in documents(); on by default.
  void setKeepsDocuments(bool keeps) { keepsDocuments_ = keeps; }

  // The document being printed (nullptr when none is open): every page so far while documents
  // are kept, else only the page being printed. The finished documents, in order.
  const PrintedDocument* openDocument() const;
  const std::vector<PrintedDocument>& documents() const { return documents_; }

 private:
  void checkOnLine() const;
  PrintedDocument& document();
  bool wouldPassBottom(std::u16string_view text) const;
  std::unique_ptr<PrintSpool> startSpool();
  void turnPage();
  void handOn(const PrintedPage& page);
  void handOnBlankPages();
  void endOutput();

  const TextMetrics& metrics_;
  Font font_{u"ＭＳ 明朝", 10};
  Point current_;
  bool failing_ = false;
  bool keepsDocuments_ = true;
  std::optional<PrintedDocument> open_;
  // The open document's output: whether a page with text was handed on, the spool it went to
  // (none without a host that prints) and the blank pages held back until a page with text.
  bool handedOn_ = false;
  std::optional<std::filesystem::path> keptFile_;
  std::unique_ptr<PrintSpool> spool_;
  int blankPagesWaiting_ = 0;
  std::vector<PrintedDocument> documents_;
};

}  // namespace platform::ui
