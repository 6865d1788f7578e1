/*
 * Gathers printed text into pages and passes finished pages to a spool. print() and newPage() open
 * the document on demand, turnPage() closes a page through handOn(), and endDoc() deals with the
 * last page and finishes the spool. spool_, handedOn_ and blankPagesWaiting_ belong to the open
 * document and are cleared together by endOutput().
 */
#include "platform/ui/printer.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/ui/runtime.h"

namespace platform::ui {

std::vector<Text> pageLines(const PrintedPage& page) {
  std::vector<const TextRun*> runs;
  runs.reserve(page.runs.size());
  for (const TextRun& run : page.runs) runs.push_back(&run);
  std::stable_sort(runs.begin(), runs.end(), [](const TextRun* a, const TextRun* b) {
    return a->at.y != b->at.y ? a->at.y < b->at.y : a->at.x < b->at.x;
  });
  std::vector<Text> lines;
  for (size_t i = 0; i < runs.size(); ++i) {
    // Heights are compared exactly: runs at 200 and 200.5 make two lines.
    if (i == 0 || runs[i]->at.y != runs[i - 1]->at.y) lines.emplace_back();
    lines.back() += runs[i]->text;
  }
  return lines;
}

Printer::Printer(const TextMetrics& metrics) : metrics_(metrics) {}

void Printer::setFontSize(double size) {
  font_.size = checkedFontSize(size);
}

double Printer::textWidth(std::u16string_view text) const {
  return metrics_.width(text, font_);
}

double Printer::textHeight(std::u16string_view text) const {
  return metrics_.height(text, font_);
}

void Printer::print(const Text& text, PrintEnd end) {
  checkOnLine();
  document();
  if (wouldPassBottom(text)) {
    turnPage();
    // Only y is reset, so text continuing a line keeps its x; newPage() resets both.
    current_.y = 0;
  }
  // Empty text leaves the page blank but still moves the position.
  if (!text.empty()) open_->pages.back().runs.push_back({text, current_, font_});
  current_ = positionAfterPrint(current_, text, font_, end, metrics_);
}

void Printer::newPage() {
  checkOnLine();
  document();
  turnPage();
  current_ = {};
}

void Printer::endDoc() {
  checkOnLine();
  current_ = {};
  keptFile_.reset();
  if (!open_) return;
  const PrintedPage& last = open_->pages.back();
  if (!last.runs.empty()) {
    handOn(last);
  } else if (handedOn_) {
    // After text and two newPage() calls, the blank second page is printed and the empty third is
    // not.
    handOnBlankPages();
  }
  // The members are cleared before finish(), which may raise, so that the printer can then start a
  // new document.
  std::optional<PrintedDocument> doc = std::move(open_);
  open_.reset();
  const bool printed = handedOn_;
  std::unique_ptr<PrintSpool> spool = std::move(spool_);
  endOutput();
  if (!printed) return;
  if (keepsDocuments_) {
    if (doc->pages.back().runs.empty()) doc->pages.pop_back();
    documents_.push_back(std::move(*doc));
  }
  if (!spool) return;
  spool->finish();
  keptFile_ = spool->keptFile();
}

void Printer::killDoc() {
  current_ = {};
  open_.reset();
  endOutput();
}

void Printer::printPicture(const Picture& picture) {
  checkOnLine();
  PrintedPage page;
  page.pictures.push_back({Point{}, picture});
  if (keepsDocuments_) documents_.push_back(PrintedDocument{{page}});
  // A local spool, so that an open document's spool_ is untouched.
  if (std::unique_ptr<PrintSpool> spool = startSpool()) {
    spool->addPage(page);
    spool->finish();
  }
}

// The page being printed is finished: it goes on, and the next one starts.
void Printer::turnPage() {
  // Before the clear below, as handOn() reads the page by reference.
  handOn(open_->pages.back());
  if (!keepsDocuments_) open_->pages.clear();
  open_->pages.emplace_back();
}

// A page with text goes to the document's spool at once, after the blank pages before it; a
// blank page waits, as it is printed only when a page with text follows it.
void Printer::handOn(const PrintedPage& page) {
  if (page.runs.empty()) {
    ++blankPagesWaiting_;
    return;
  }
  // handedOn_ is kept apart from spool_, which may be null; the host is thus asked once per
  // document.
  if (!handedOn_) {
    spool_ = startSpool();
    handedOn_ = true;
  }
  handOnBlankPages();
  if (spool_) spool_->addPage(page);
}

void Printer::handOnBlankPages() {
  for (; blankPagesWaiting_ > 0; --blankPagesWaiting_)
    if (spool_) spool_->addPage(PrintedPage{});
}

// Forgets the open document's output; a spool not finished drops its document.
void Printer::endOutput() {
  spool_.reset();
  handedOn_ = false;
  blankPagesWaiting_ = 0;
}

const PrintedDocument* Printer::openDocument() const {
  return open_ ? &*open_ : nullptr;
}

void Printer::checkOnLine() const {
  if (failing_) throw RuntimeError(kPrinterError, "Printer error");
}

std::unique_ptr<PrintSpool> Printer::startSpool() {
  Runtime* rt = currentRuntime();
  return rt ? rt->host().startDocument() : nullptr;
}

PrintedDocument& Printer::document() {
  if (!open_) open_ = PrintedDocument{{PrintedPage{}}};
  return *open_;
}

bool Printer::wouldPassBottom(std::u16string_view text) const {
  return current_.y > 0 && current_.y + textHeight(text) > scaleHeight();
}

}  // namespace platform::ui
