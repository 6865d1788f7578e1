// Rules: each runtime holds one printer and one serial port for the whole program; the printer
// records finished documents page by page with fonts and positions, the serial port records
// what is sent, and each has the switch that makes it fail.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/host/session.h"
#include "platform/ui/devices.h"

namespace platform::ui {
namespace {

// Drives the printer and serial port of a running session through the free functions printer() and
// serialPort(), then reads back what the recording devices hold. Text and page breaks build up one
// open document, which joins documents() only at endDoc, while finished pages can also go to a
// spool that the host supplies. The free functions and s.runtime().devices() reach the same
// devices, so a test may act through one and check through the other. A host::Session must be
// alive throughout, because the devices belong to its runtime.
TEST(Devices, TheProgramsPrinterKeepsADocumentOfTwoPages) {
  host::Session s;
  printer().setFontName(u"ＭＳ 明朝");
  printer().setFontSize(12);
  printer().print(u"表題");
  // A font change applies to later text only; the title already printed keeps its 12 points.
  printer().setFontSize(9.6);
  // Moves sideways only: the line stays at 240, just below the 12-point title (12 * 20 = 240).
  printer().setCurrentX(1000);
  // kSameLine leaves the position right after the text. Three half-width characters at 9.6 points
  // take 3 * 96 = 288, so "1" starts at 1000 + 288 = 1288.
  printer().print(u"No.", PrintEnd::kSameLine);
  printer().print(u"1");
  printer().newPage();
  printer().setFontName(u"ＭＳ ゴシック");
  printer().print(u"二頁");
  // Two pages exist by now, but the document is not listed until endDoc.
  EXPECT_TRUE(s.runtime().devices().printer().documents().empty());
  printer().endDoc();

  const std::vector<PrintedDocument>& docs = s.runtime().devices().printer().documents();
  ASSERT_EQ(docs.size(), 1u);
  ASSERT_EQ(docs[0].pages.size(), 2u);
  const Font mincho12{u"ＭＳ 明朝", 12}, mincho96{u"ＭＳ 明朝", 9.6},
      gothic96{u"ＭＳ ゴシック", 9.6};
  EXPECT_EQ(docs[0].pages[0].runs, (std::vector<TextRun>{{u"表題", {0, 0}, mincho12},
                                                         {u"No.", {1000, 240}, mincho96},
                                                         {u"1", {1288, 240}, mincho96}}));
  // The new page starts again at {0, 0}. Only the font name was set since, so the size is still
  // 9.6.
  EXPECT_EQ(docs[0].pages[1].runs, (std::vector<TextRun>{{u"二頁", {0, 0}, gothic96}}));
}

TEST(Devices, AFailingPrinterRaisesAndRecordsNothing) {
  host::Session s;
  printer().setFailing(true);
  // Each entry point is tried alone, since each must raise the error by itself.
  for (auto job : std::vector<std::function<void()>>{[] { printer().print(u"x"); },
                                                     [] { printer().newPage(); },
                                                     [] { printer().endDoc(); }}) {
    try {
      job();
      ADD_FAILURE() << "printed while failing";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kPrinterError);
    }
  }
  // The refused calls left no half-begun document that the next print would continue.
  EXPECT_EQ(printer().openDocument(), nullptr);
  printer().setFailing(false);
  printer().print(u"x");
  printer().endDoc();
  // Exactly one document: the failed endDoc did not record an empty one.
  EXPECT_EQ(printer().documents().size(), 1u);
}

// A page as "page" and its texts joined by "|".
std::string pageEvent(const PrintedPage& page) {
  // Two runs "a" and "b" give "page a|b"; a page without runs gives just "page".
  std::string event = "page";
  for (size_t i = 0; i < page.runs.size(); ++i)
    event += (i == 0 ? " " : "|") + toUtf8(page.runs[i].text);
  return event;
}

// What a host's spool is given: "start", each page (pageEvent), then "finish", or "dropped" for a
// spool that goes unfinished.
class RecordingSpool : public PrintSpool {
 public:
  explicit RecordingSpool(std::vector<std::string>& events) : events_(events) {
    events_.push_back("start");
  }
  ~RecordingSpool() override {
    // Runs for finished spools too, so the flag keeps "dropped" out of a list that already ends in
    // "finish".
    if (!finished_) events_.push_back("dropped");
  }
  void addPage(const PrintedPage& page) override { events_.push_back(pageEvent(page)); }
  void finish() override {
    finished_ = true;
    events_.push_back("finish");
  }

 private:
  // Borrowed from the test: it must outlive an unfinished spool, whose destructor still writes to
  // it.
  std::vector<std::string>& events_;
  bool finished_ = false;
};

// Pages go to the host's spool as they are finished, blank ones only before a page with text, and
// a document of blank pages never starts one; a program's printer then holds only the page being
// printed, and a document it kept would have the pages the spool was given.
TEST(Devices, PagesReachTheHostsSpoolAsEachIsFinished) {
  struct Case {
    const char* what;
    std::function<void()> print;
    std::vector<std::string> events;
  } cases[] = {
      {"a blank page between two",
       [] {
         printer().print(u"a");
         printer().print(u"b");
         printer().newPage();
         // Ends a page that has no text, which must still reach the spool to keep "c" on the third
         // page.
         printer().newPage();
         printer().print(u"c");
         printer().endDoc();
       },
       {"start", "page a|b", "page", "page c", "finish"}},
      {"a blank first page",
       [] {
         printer().newPage();
         printer().print(u"a");
         printer().endDoc();
       },
       {"start", "page", "page a", "finish"}},
      {"NewPage right before EndDoc",
       [] {
         printer().print(u"a");
         // Opens a page that is still empty at endDoc, and that last page is not sent.
         printer().newPage();
         printer().endDoc();
       },
       {"start", "page a", "finish"}},
      {"two NewPages before EndDoc",
       [] {
         printer().print(u"a");
         printer().newPage();
         // Finishes the blank second page, so it is sent; the third, still open and empty at
         // endDoc, is not.
         printer().newPage();
         printer().endDoc();
       },
       {"start", "page a", "page", "finish"}},
      {"an automatic new page",
       [] {
         printer().setCurrentY(printer().scaleHeight() - 300);  // room for one line
         printer().print(u"a");
         // Does not fit below "a", so the printer starts the second page without a newPage call.
         printer().print(u"b");
         printer().endDoc();
       },
       {"start", "page a", "page b", "finish"}},
      {"only blank pages",
       [] {
         // An empty text does not count as text: the spool is never created, so not even "start"
         // is recorded.
         printer().print(u"");
         printer().newPage();
         printer().endDoc();
       },
       {}},
      {"killed after a page",
       [] {
         printer().print(u"a");
         printer().newPage();
         printer().print(u"b");
         printer().killDoc();
         // After killDoc there is nothing to end, so no second "start" or "finish" follows.
         printer().endDoc();
       },
       {"start", "page a", "dropped"}},
      {"killed before any page was finished",
       [] {
         // Still on the open page when killed, so no spool had been started that could be dropped.
         printer().print(u"a");
         printer().killDoc();
       },
       {}},
  };
  // What the spool receives must not depend on whether the printer also keeps its documents.
  for (bool keeps : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      host::Session s;
      std::vector<std::string> events;
      // The printer calls this when it needs a spool, so "start" marks the moment a job really
      // begins.
      s.host().setSpooler([&events] { return std::make_unique<RecordingSpool>(events); });
      printer().setKeepsDocuments(keeps);
      c.print();
      EXPECT_EQ(events, c.events) << "keeping documents: " << keeps;
      std::vector<std::string> kept;
      // Writes the kept documents in the spool's own notation, so that the two lists can be
      // compared directly.
      for (const PrintedDocument& doc : printer().documents()) {
        kept.push_back("start");
        for (const PrintedPage& page : doc.pages) kept.push_back(pageEvent(page));
        kept.push_back("finish");
      }
      // A killed job ends in "dropped" and a blank one has no events; neither may leave a kept
      // document.
      const bool printed = !events.empty() && events.back() == "finish";
      EXPECT_EQ(kept, keeps && printed ? events : std::vector<std::string>{});
    }
  }
}

TEST(Devices, AProgramsPrinterHoldsOnlyThePageBeingPrinted) {
  host::Session s;
  printer().setKeepsDocuments(false);
  // Enough lines to fill several pages, so finished pages would pile up if the printer held on to
  // them.
  for (int line = 0; line < 500; ++line) printer().print(u"line");
  ASSERT_NE(printer().openDocument(), nullptr);
  ASSERT_EQ(printer().openDocument()->pages.size(), 1u);
  // Fewer than 100 of the 500 lines remain: those of the page still open.
  EXPECT_LT(printer().openDocument()->pages[0].runs.size(), 100u);
  printer().endDoc();
  EXPECT_TRUE(printer().documents().empty());
}

TEST(Devices, TheSerialPortRecordsByDefaultAndCanRefuseToOpen) {
  host::Session s;
  // Not null as long as the runtime's port is the recording one; serialPort() acts on this same
  // object.
  RecordingSerialPort* port = s.runtime().devices().recordingSerialPort();
  ASSERT_NE(port, nullptr);
  serialPort().open(2);
  serialPort().write("ATDT123\r");
  serialPort().close();
  using Action = RecordingSerialPort::Action;
  // Write and close are given no port number; the recorder notes the one from open, here 2.
  EXPECT_EQ(
      port->events(),
      (std::vector<RecordingSerialPort::Event>{
          {Action::kOpen, 2, {}}, {Action::kWrite, 2, "ATDT123\r"}, {Action::kClose, 2, {}}}));

  port->setOpenFails(true);
  try {
    serialPort().open(1);
    ADD_FAILURE() << "opened";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kSerialInvalidPort);
  }
  // A refused open must leave the port closed, not half open.
  EXPECT_FALSE(serialPort().isOpen());
}

TEST(Devices, EveryRuntimeStartsWithFreshDevicesAndNoneOutsideOne) {
  {
    host::Session s;
    printer().print(u"x");
    printer().endDoc();
    // Swaps the recorder for a device port, so that the next session can show the change does not
    // carry over.
    s.runtime().devices().setSerialPort(
        std::make_unique<DeviceSerialPort>(withSystemSerialDevices({})));
    EXPECT_EQ(s.runtime().devices().recordingSerialPort(), nullptr);
  }
  {
    host::Session s;
    EXPECT_TRUE(printer().documents().empty());
    EXPECT_NE(s.runtime().devices().recordingSerialPort(), nullptr);
  }
  // Both sessions are gone, so there is no runtime whose printer could be returned.
  EXPECT_THROW(printer(), std::logic_error);
}

}  // namespace
}  // namespace platform::ui
