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
  PrintedDocument& doc = document();
  if (wouldPassBottom(text)) {
    doc.pages.emplace_back();
    current_.y = 0;
  }
  if (!text.empty()) doc.pages.back().runs.push_back({text, current_, font_});
  current_ = positionAfterPrint(current_, text, font_, end, metrics_);
}

void Printer::newPage() {
  checkOnLine();
  document().pages.emplace_back();
  current_ = {};
}

void Printer::endDoc() {
  checkOnLine();
  current_ = {};
  if (!open_) return;
  PrintedDocument doc = std::move(*open_);
  open_.reset();
  if (doc.pages.back().runs.empty()) doc.pages.pop_back();
  if (std::all_of(doc.pages.begin(), doc.pages.end(),
                  [](const PrintedPage& page) { return page.runs.empty(); }))
    return;
  keep(std::move(doc));
}

void Printer::killDoc() {
  current_ = {};
  open_.reset();
}

void Printer::printPicture(const Picture& picture) {
  checkOnLine();
  PrintedPage page;
  page.pictures.push_back({Point{}, picture});
  keep(PrintedDocument{{std::move(page)}});
}

// A finished document is kept for the tests and handed to the host, which prints it for real.
void Printer::keep(PrintedDocument document) {
  documents_.push_back(std::move(document));
  if (Runtime* rt = currentRuntime()) rt->host().documentPrinted(documents_.back());
}

const PrintedDocument* Printer::openDocument() const {
  return open_ ? &*open_ : nullptr;
}

void Printer::checkOnLine() const {
  if (failing_) throw RuntimeError(kPrinterError, "Printer error");
}

PrintedDocument& Printer::document() {
  if (!open_) open_ = PrintedDocument{{PrintedPage{}}};
  return *open_;
}

bool Printer::wouldPassBottom(std::u16string_view text) const {
  return current_.y > 0 && current_.y + textHeight(text) > scaleHeight();
}

}  // namespace platform::ui
